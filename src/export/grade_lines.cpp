// Grade lines: KEY=value lines and the lines of the AGS, AGS Gold, HRD Hearts & Arrows,
// HRD 2009 and GIA engines.

#include "export/grade_lines.h"

#include "common/lab_result.h"
#include "engines/ags_engines.h"
#include "engines/gia/gia_engine.h"
#include "engines/hearts_arrows_engine.h"
#include "engines/hrd2009_engine.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

namespace facetrix::gradelines {

// The value goes into a local string before the stream is touched, so a value that throws inside
// the step leaves the stream as it was. The key must bring its own "=": key "GIA_STAR=" with value
// "2" gives "GIA_STAR=2". An empty value still gives a line.
void line(std::ostream& out, const std::string& key, const std::function<std::string()>& value) {
    vb::step([&] {
        const std::string v = value();
        // The CR LF is spelled out, so the stream must not translate line ends: a Windows stream
        // in text mode would turn it into CR CR LF.
        out << key << v << "\r\n";
    });
}

// Unlike line, this has no step of its own: an exception from the stream reaches the caller, so a
// caller that must go on wraps the call, as GetCutClass does.
void text(std::ostream& out, const std::string& line) { out << line << "\r\n"; }

// Serves both AGS engines through their common base; the prefix ("AGS_" or "AGSGOLD_") keeps their
// keys apart. It grades nothing itself, so FindGrade has to run first. The lambdas capture by
// reference, which holds because line calls them before it returns.
void agsLines(std::ostream& out, const std::string& prefix, AgsEngineCore& e, const std::string& overall) {
    using namespace gradeItem;
    const LabResult& r = e.result;
    // One result entry feeds several kinds of line: value for the measured figures here, name for
    // the grades below, word for descriptions.
    line(out, prefix + "TABLE_PC=", [&] { return r[Table].value; });
    line(out, prefix + "CROWN_DEG=", [&] { return r[CrownAngle].value; });
    line(out, prefix + "PAVILION_DEG=", [&] { return r[PavilionAngle].value; });
    // The lower-half and star percentages are numbers kept on the engine itself, not in its
    // result, hence the conversion to text.
    line(out, prefix + "LOWER_HALVES_PC=", [&] { return vb::CStr(e.LowerFacetValue); });
    line(out, prefix + "STAR_PC=", [&] { return vb::CStr(e.StarFacetValue); });
    line(out, prefix + "TPC=", [&] { return r[Proportions].name; });
    line(out, prefix + "LOWER_HALVES=", [&] { return r[LowerHalf].name; });
    line(out, prefix + "STAR=", [&] { return r[Star].name; });
    line(out, prefix + "GIRDLE_BEZEL_MAX=", [&] { return r[GirdleBezel].name; });
    line(out, prefix + "GIRDLE_BONE_MAX=", [&] { return r[GirdleBone].name; });
    line(out, prefix + "GIRDLE_NARROW_MIN=", [&] { return r[GirdleNarrow].name; });
    line(out, prefix + "CULET=", [&] { return r[Culet].name; });
    line(out, prefix + "CULET_DESCRIPTION=", [&] { return vb::UCase(r[Culet].word); });
    // The deduction is read from the Spread entry; there is no entry of its own for it.
    line(out, prefix + "DEDUCTION=", [&] { return r[Spread].name; });
    // When the caller's grading step failed, overall is still empty and the line ends right after
    // "=".
    line(out, prefix + "OVERALL=", [&] { return overall; });
}

// Same pattern as agsLines, with the prefix written into each key because one engine uses it. The
// girdle is reported by a bezel and a narrow grade, without minimum or maximum.
void hrdHaLines(std::ostream& out, MainHA& e, const std::string& overall) {
    using namespace gradeItem;
    const LabResult& r = e.result;
    line(out, "HRDHA_TABLE_PC=", [&] { return r[Table].value; });
    line(out, "HRDHA_CROWN_DEG=", [&] { return r[CrownAngle].value; });
    line(out, "HRDHA_PAVILION_DEG=", [&] { return r[PavilionAngle].value; });
    line(out, "HRDHA_LOWER_HALVES_PC=", [&] { return vb::CStr(e.LowerFacetValue); });
    line(out, "HRDHA_STAR_PC=", [&] { return vb::CStr(e.StarFacetValue); });
    line(out, "HRDHA_TPC=", [&] { return r[Proportions].name; });
    line(out, "HRDHA_LOWER_HALVES=", [&] { return r[LowerHalf].name; });
    line(out, "HRDHA_STAR=", [] { return std::string(); });  // the engine grades no star
    line(out, "HRDHA_GIRDLE_BEZEL=", [&] { return r[GirdleBezel].name; });
    line(out, "HRDHA_GIRDLE_NARROW=", [&] { return r[GirdleNarrow].name; });
    line(out, "HRDHA_GIRDLE_BEZEL_DESCRIPTION=", [&] { return r[GirdleBezel].word; });
    line(out, "HRDHA_GIRDLE_NARROW_DESCRIPTION=", [&] { return r[GirdleNarrow].word; });
    line(out, "HRDHA_CULET=", [&] { return r[Culet].name; });
    // The culet word is put in upper case, while the girdle words above go out as the engine wrote
    // them.
    line(out, "HRDHA_CULET_DESCRIPTION=", [&] { return vb::UCase(r[Culet].word); });
    line(out, "HRDHA_OVERALL=", [&] { return overall; });
}

// Takes no overall grade, because the engine is asked for it at the end. This block holds grades
// and descriptions but no measured figures: the table and angle lines use name here, where the AGS
// and Hearts & Arrows blocks use value.
void hrd2009Lines(std::ostream& out, MainHRD2009& e) {
    using namespace gradeItem;
    const LabResult& r = e.result;
    line(out, "HRD2009_TABLE=", [&] { return r[Table].name; });
    line(out, "HRD2009_PAVILION_DEPTH=", [&] { return r[PavilionDepth].name; });
    line(out, "HRD2009_PAVILION_ANGLE=", [&] { return r[PavilionAngle].name; });
    line(out, "HRD2009_CROWN_HEIGHT=", [&] { return r[CrownHeight].name; });
    line(out, "HRD2009_CROWN_ANGLE=", [&] { return r[CrownAngle].name; });
    line(out, "HRD2009_LOWER_HALVES=", [&] { return r[LowerHalf].name; });
    line(out, "HRD2009_STAR=", [&] { return r[Star].name; });
    line(out, "HRD2009_GIRDLE_BEZEL=", [&] { return r[GirdleBezel].name; });
    line(out, "HRD2009_GIRDLE_BEZEL_DESCRIPTION=", [&] { return r[GirdleBezel].word; });
    line(out, "HRD2009_GIRDLE_BONE=", [&] { return r[GirdleBone].name; });
    line(out, "HRD2009_GIRDLE_BONE_DESCRIPTION=", [&] { return r[GirdleBone].word; });
    line(out, "HRD2009_TOTAL_DEPTH=", [&] { return r[TotalDepth].name; });
    line(out, "HRD2009_CULET=", [&] { return r[Culet].name; });
    line(out, "HRD2009_CULET_DESCRIPTION=", [&] { return vb::UCase(r[Culet].word); });
    line(out, "HRD2009_FISHEYE=", [&] { return r[FishEye].name; });
    line(out, "HRD2009_KOZIBE=", [&] { return r[Kozibe].name; });
    line(out, "HRD2009_SUM_AB=", [&] { return r[SumAB].name; });
    // The class is worked out at this moment from the graded engine, so FindGrade must have run
    // before. The call sits inside the lambda, so a failure costs this line and not the block.
    line(out, "HRD2009_OVERALL=", [&] { return e.HRD09Class(); });
}

// The second part of the GIA block: DataGIA writes the measured figures before calling it. The
// engine's result is read through e each time, so the engine must already have graded.
void giaLines(std::ostream& out, MainGIA& e, const std::string& overall, const std::string& agsSerial) {
    line(out, "GIA_TPC=", [&] { return e.result[gradeItem::Proportions].name; });
    line(out, "GIA_LOWER_HALVES=", [&] { return e.result[gradeItem::LowerHalf].name; });
    line(out, "GIA_STAR=", [&] { return e.result[gradeItem::Star].name; });
    line(out, "GIA_GIRDLE_BEZEL_MAX=", [&] { return e.result[gradeItem::GirdleBezel].name; });
    line(out, "GIA_GIRDLE_BONE_MAX=", [&] { return e.result[gradeItem::GirdleBone].name; });
    line(out, "GIA_GIRDLE_NARROW_MIN=", [&] { return e.result[gradeItem::GirdleNarrow].name; });
    // The girdle array holds minimum and maximum side by side for bezel, bone and narrow, in that
    // order: index = 2 * position + (0 for minimum, 1 for maximum). The bone maximum is 2 * 1 + 1
    // = 3. Changing the order in the engine would silently swap these descriptions.
    line(out, "GIA_GIRDLE_BEZEL_MIN_DESCRIPTION=", [&] { return e.result.girdle[0].word; });
    line(out, "GIA_GIRDLE_BEZEL_MAX_DESCRIPTION=", [&] { return e.result.girdle[1].word; });
    line(out, "GIA_GIRDLE_BONE_MIN_DESCRIPTION=", [&] { return e.result.girdle[2].word; });
    line(out, "GIA_GIRDLE_BONE_MAX_DESCRIPTION=", [&] { return e.result.girdle[3].word; });
    line(out, "GIA_GIRDLE_NARROW_MIN_DESCRIPTION=", [&] { return e.result.girdle[4].word; });
    line(out, "GIA_GIRDLE_NARROW_MAX_DESCRIPTION=", [&] { return e.result.girdle[5].word; });
    line(out, "GIA_FINAL_GIRDLE=", [&] { return e.result[gradeItem::FinalGirdle].name; });
    line(out, "GIA_FINAL_GIRDLE_DESCRIPTION=", [&] { return e.result[gradeItem::FinalGirdle].word; });
    // The type's grade and its description come from two different entries, DigPaint for the name
    // and GirdleType for the word.
    line(out, "GIA_GIRDLE_TYPE=", [&] { return e.result[gradeItem::DigPaint].name; });
    line(out, "GIA_GIRDLE_TYPE_DESCRIPTION=", [&] { return e.result[gradeItem::GirdleType].word; });
    line(out, "GIA_TOTAL_DEPTH=", [&] { return e.result[gradeItem::TotalDepth].name; });
    line(out, "GIA_CULET=", [&] { return e.result[gradeItem::Culet].name; });
    line(out, "GIA_CULET_DESCRIPTION=", [&] { return vb::UCase(e.result[gradeItem::Culet].word); });
    line(out, "GIA_DEDUCTION=", [&] { return e.result[gradeItem::Spread].name; });
    line(out, "GIA_GIA_GIRDLE=", [&] { return e.result[gradeItem::GirdleThickness].name; });
    // A second total-depth grade, from its own entry; GIA_TOTAL_DEPTH above reads TotalDepth.
    line(out, "GIA_GIA_TOTALDEPTH=", [&] { return e.result[gradeItem::TotalDepthGia].name; });
    // Both serials are text and are converted inside the lambda, so a conversion that fails drops
    // this line while GIA_OVERALL still follows.
    line(out, "GIA_STRICT=", [&] {
        return e.Strict(vb::CSng(e.result[gradeItem::Proportions].serial), vb::CSng(agsSerial));
    });
    line(out, "GIA_OVERALL=", [&] { return overall; });
}

}  // namespace facetrix::gradelines
