// The per-laboratory grade tables of HRD Hearts & Arrows, HRD 2009, IGI and the user
// laboratory: the engines' class names, and the rule-table classes of the IGI and
// user-laboratory runs, with the LGM value and deviation of the user laboratory.

#include "common/classifier_state.h"
#include "common/common_state.h"
#include "common/grading_state.h"
#include "common/lab_result.h"
#include "common/laboratory.h"
#include "common/result_panel.h"
#include "common/symmetry_state.h"
#include "engines/engine_state.h"
#include "grading/lab_results.h"
#include "input/input_state.h"
#include "program.h"
#include "reportdb/lab_grade_tables.h"
#include "vb/text.h"

namespace facetrix {

namespace {
// Column 3 (the class name) of a classifier matrix row.
std::string className(const ClassMatrix& matrix, int row) { return matrix.at(row).at(3); }
}  // namespace

void exportHrdIgiUserLabClasses(Program& program, db::Recordset& rs, const std::string& XCap) {
    auto& con = program.common.ReportConnection;
    const auto& grading = program.grading;
    {
        using namespace gradeItem;
        const LabResult& ha = shownResult(program, lab::HRDHeartsArrows);
        GradeTableRow row(con, rs, "YK08_HA", XCap);
        row.set("_TPC", [&] { return ha[Proportions].name; });
        row.set("_LOWER_HALVES", [&] { return ha[LowerHalf].name; });
        // The engine grades no star; the column is cleared at every write.
        row.set("_STAR", [] { return std::string(); });
        row.set("_GIRDLE_BEZEL", [&] { return ha[GirdleBezel].name; });
        row.set("_GIRDLE_NARROW", [&] { return ha[GirdleNarrow].name; });
        row.set("_GIRDLE_BEZEL_DESCRIPTION", [&] { return ha[GirdleBezel].word; });
        row.set("_GIRDLE_NARROW_DESCRIPTION", [&] { return ha[GirdleNarrow].word; });
        row.set("_CULET", [&] { return ha[Culet].name; });
        row.set("_CULET_DESCRIPTION", [&] { return vb::UCase(ha[Culet].word); });
        row.set("_OVERALL", [&] { return grading.haClass; });
        row.update();
    }
    {
        using namespace gradeItem;
        MainHRD2009& hrd = program.engines.HRD2009Engine();
        const LabResult& r = hrd.result;
        GradeTableRow row(con, rs, "YK08_HRD09", XCap);
        row.set("_TABLE", [&] { return r[Table].name; });
        row.set("_PAVILION_DEPTH", [&] { return r[PavilionDepth].name; });
        row.set("_PAVILION_ANGLE", [&] { return r[PavilionAngle].name; });
        row.set("_CROWN_HEIGHT", [&] { return r[CrownHeight].name; });
        row.set("_CROWN_ANGLE", [&] { return r[CrownAngle].name; });
        row.set("_LOWER_HALVES", [&] { return r[LowerHalf].name; });
        row.set("_STAR", [&] { return r[Star].name; });
        // One girdle grade: the bezel and narrow columns both carry it.
        row.set("_GIRDLE_BEZEL", [&] { return r[GirdleBezel].name; });
        row.set("_GIRDLE_BEZEL_DESCRIPTION", [&] { return r[GirdleBezel].word; });
        row.set("_GIRDLE_BONE", [&] { return r[GirdleBone].name; });
        row.set("_GIRDLE_BONE_DESCRIPTION", [&] { return r[GirdleBone].word; });
        row.set("_GIRDLE_NARROW", [&] { return r[GirdleBezel].name; });
        row.set("_GIRDLE_NARROW_DESCRIPTION", [&] { return r[GirdleBezel].word; });
        row.set("_TOTAL_DEPTH", [&] { return r[TotalDepth].name; });
        row.set("_CULET", [&] { return r[Culet].name; });
        row.set("_CULET_DESCRIPTION", [&] { return vb::UCase(r[Culet].word); });
        row.set("_FISHEYE", [&] { return r[FishEye].name; });
        row.set("_KOZIBE", [&] { return r[Kozibe].name; });
        row.set("_SUM_AB", [&] { return r[SumAB].name; });
        // The overall class is worked out afresh from the values the engine holds.
        if (program.input.StoneLoaded) row.set("_OVERALL", [&] { return hrd.HRD09Class(); });
        row.update();
    }
    if (!program.input.StoneLoaded) return;
    {
        const ClassMatrix& m = program.classifier.IgiClassMatrix;
        GradeTableRow row(con, rs, "YK08_IGI", XCap);
        const char* suffixes[] = {"_CROWN_ANGLE",  "_CROWN_HEIGHT", "_PAVILION_ANGLE", "_PAVILION_DEPTH",
                                  "_GIRDLE_BEZEL", "_TABLE",        "_TOTAL_DEPTH"};
        for (int r = 0; r < 7; ++r) row.set(suffixes[r], [&] { return className(m, r); });
        row.set("_OVERALL", [&] { return program.classifier.cnvClass1; });
        row.update();
    }
    {
        const ClassMatrix& m = program.classifier.UserLabClassMatrix;
        GradeTableRow row(con, rs, "YK08_USERLAB", XCap);
        const char* suffixes[] = {"_CROWN_ANGLE",  "_CROWN_HEIGHT", "_PAVILION_ANGLE", "_PAVILION_DEPTH",
                                  "_GIRDLE_BEZEL", "_GIRDLE_BONE",  "_GIRDLE_NARROW",  "_TABLE",
                                  "_TOTAL_DEPTH",  "_CULET",        "_LOWER_HALVES",   "_STAR"};
        for (int r = 0; r < 12; ++r) row.set(suffixes[r], [&] { return className(m, r); });
        row.set("_LGM", [&] { return program.input.LgmValue; });
        row.set("_LGM_DEV", [&] { return program.symmetry.SymmetryDetails.at(27 + 28 * 1); });
        row.set("_LGM_Class", [&] { return program.grading.panel[panelRow::Girdle]; });
        // The matrix has no row for the LGM deviation: it takes the LGM row's class.
        row.set("_LGM_DEV_Class", [&] { return className(m, 12); });
        row.set("_SUMAB", [&] { return className(m, 12); });
        row.set("_Calc_Crn", [&] { return className(m, 13); });
        row.set("_Calc_Pav", [&] { return className(m, 14); });
        row.set("_Calc_Tbl", [&] { return className(m, 15); });
        row.set("_Calc_Grd", [&] { return className(m, 16); });
        row.set("_OVERALL", [&] { return program.classifier.cnvClass2; });
        row.update();
    }
}

}  // namespace facetrix
