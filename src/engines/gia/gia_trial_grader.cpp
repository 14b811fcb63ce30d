// The GIA engine's sub-grade serials by field name, for the grading-database services.

#include "engines/gia/gia_trial_grader.h"

#include <utility>

namespace facetrix {

std::string GiaEngineTrials::SubGradeSerial(const std::string& field) const {
    const MainGIA& e = engine_;
    const std::pair<const char*, const std::string*> fields[] = {
        {"BezelSerial", &e.BezelSerial},
        {"BoneSerial", &e.BoneSerial},
        {"NarrowSerial", &e.NarrowSerial},
        {"StarSerial", &e.StarSerial},
        {"LowerSerial", &e.LowerSerial},
        {"CuletSerial", &e.CuletSerial},
        {"SpreadSerial", &e.SpreadSerial},
        {"TotalDepthSerial", &e.TotalDepthSerial},
        {"GrdThkSerial", &e.GrdThkSerial},
        {"TotalDepth_GIASerial", &e.TotalDepth_GIASerial},
        {"GIRDLE_WAVYSerial", &e.GIRDLE_WAVYSerial},
        {"DIG_PAINT_CRNSerial", &e.DIG_PAINT_CRNSerial},
        {"DIG_PAINT_PAVSerial", &e.DIG_PAINT_PAVSerial},
        {"DIG_PAINT_SUMSerial", &e.DIG_PAINT_SUMSerial},
        {"DigPaintSerial", &e.DigPaintSerial},
        {"FinalGrdDescID", &e.FinalGrdDescID},
    };
    for (const auto& [name, value] : fields)
        if (field == name) return *value;
    return "";
}

}  // namespace facetrix
