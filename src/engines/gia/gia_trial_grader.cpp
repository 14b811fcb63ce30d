// The GIA engine's sub-grade serials by field name, for the grading-database services.

#include "engines/gia/gia_trial_grader.h"

#include <utility>

namespace facetrix {

// Finds a sub-grade serial by its field name in a small table of name and pointer pairs, and
// returns a copy of the text. The table is built at each call from the engine's current result, so
// a regrade is seen at the next lookup.
std::string GiaEngineTrials::SubGradeSerial(const std::string& field) const {
    const MainGIA& e = engine_;
    // Holding pointers means that only the matching serial is copied; they need to last no longer
    // than this call.
    const std::pair<const char*, const std::string*> fields[] = {
        {"BezelSerial", &e.result[gradeItem::GirdleBezel].serial},
        {"BoneSerial", &e.result[gradeItem::GirdleBone].serial},
        {"NarrowSerial", &e.result[gradeItem::GirdleNarrow].serial},
        {"StarSerial", &e.result[gradeItem::Star].serial},
        {"LowerSerial", &e.result[gradeItem::LowerHalf].serial},
        {"CuletSerial", &e.result[gradeItem::Culet].serial},
        {"SpreadSerial", &e.result[gradeItem::Spread].serial},
        {"TotalDepthSerial", &e.result[gradeItem::TotalDepth].serial},
        {"GrdThkSerial", &e.result[gradeItem::GirdleThickness].serial},
        {"TotalDepth_GIASerial", &e.result[gradeItem::TotalDepthGia].serial},
        {"GIRDLE_WAVYSerial", &e.result[gradeItem::GirdleWavy].serial},
        {"DIG_PAINT_CRNSerial", &e.result[gradeItem::PaintCrown].serial},
        {"DIG_PAINT_PAVSerial", &e.result[gradeItem::PaintPavilion].serial},
        {"DIG_PAINT_SUMSerial", &e.result[gradeItem::PaintSum].serial},
        {"DigPaintSerial", &e.result[gradeItem::DigPaint].serial},
        {"FinalGrdDescID", &e.result[gradeItem::FinalGirdle].serial},
    };
    // The match is exact, including case: "CuletSerial" is found, "culetserial" is not.
    for (const auto& [name, value] : fields)
        if (field == name) return *value;
    // An unknown name gives the same empty text as a serial not yet filled in, so callers cannot
    // tell the two apart.
    return "";
}

}  // namespace facetrix
