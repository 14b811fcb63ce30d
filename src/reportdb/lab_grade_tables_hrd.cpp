// The per-laboratory grade tables of HRD Hearts & Arrows, HRD 2009, IGI and the user
// laboratory: the engines' class names, and the rule-table classes of the IGI and
// user-laboratory runs, with the LGM value and deviation of the user laboratory.

#include "common/classifier_state.h"
#include "common/common_state.h"
#include "common/lab_result.h"
#include "common/laboratory.h"
#include "common/symmetry_state.h"
#include "grading/lab_results.h"
#include "input/input_state.h"
#include "program.h"
#include "reportdb/lab_grade_tables.h"
#include "vb/text.h"

namespace facetrix {

namespace {
// A column and the sub-grade whose class name it holds.
struct ClassColumn {
    // GradeTableRow::set puts the row's prefix in front of this, so it starts with the underscore:
    // with the prefix "A", "_TABLE" names the column "A_TABLE".
    const char* suffix;
    gradeItem::Item item;
};
}  // namespace

// Writes the four tables one after another through the caller's single recordset, which works
// because each row's update closes it when open before opening it on its own table. The two HRD
// tables are written with or without a loaded stone, the IGI and user-laboratory tables only with
// one. XCap has to outlive the rows, since each keeps a reference to it.
void exportHrdIgiUserLabClasses(Program& program, db::Recordset& rs, const std::string& XCap) {
    auto& con = program.common.ReportConnection;
    {
        using namespace gradeItem;
        const LabResult& ha = shownResult(program, lab::HRDHeartsArrows);
        GradeTableRow row(con, rs, "YK08_HA", XCap);
        // Each lambda runs at once, inside its own step, so capturing locals by reference is fine
        // here. A value that fails is not added to the row: its column is left out of the write
        // and keeps what the table held, while the other columns are still written.
        row.set("_TPC", [&] { return ha[Proportions].name; });
        row.set("_LOWER_HALVES", [&] { return ha[LowerHalf].name; });
        // The engine grades no star; the column is cleared at every write.
        row.set("_STAR", [] { return std::string(); });
        row.set("_GIRDLE_BEZEL", [&] { return ha[GirdleBezel].name; });
        row.set("_GIRDLE_NARROW", [&] { return ha[GirdleNarrow].name; });
        row.set("_GIRDLE_BEZEL_DESCRIPTION", [&] { return ha[GirdleBezel].word; });
        row.set("_GIRDLE_NARROW_DESCRIPTION", [&] { return ha[GirdleNarrow].word; });
        row.set("_CULET", [&] { return ha[Culet].name; });
        // The culet word is the only description stored in capitals; the girdle words above go in
        // as the result holds them.
        row.set("_CULET_DESCRIPTION", [&] { return vb::UCase(ha[Culet].word); });
        row.set("_OVERALL", [&] { return ha.grade; });
        // The database is touched only here: update writes the columns collected so far, so a set
        // placed after it would be lost.
        row.update();
    }
    {
        using namespace gradeItem;
        const LabResult& r = shownResult(program, lab::HRD2009);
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
        // The bone columns read an item of their own, unlike the narrow pair below, which reads
        // the bezel item.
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
        // Without a loaded stone this column is not collected, so an existing row keeps its
        // earlier overall class while the columns above are replaced.
        if (program.input.StoneLoaded) row.set("_OVERALL", [&] { return r.grade; });
        row.update();
    }
    // From here on nothing is opened or edited without a loaded stone, so the IGI and
    // user-laboratory rows stay as their last write left them.
    if (!program.input.StoneLoaded) return;
    {
        const LabResult& igi = shownResult(program, lab::IGI);
        GradeTableRow row(con, rs, "YK08_IGI", XCap);
        using namespace gradeItem;
        // The order of the pairs only sets the order in which the columns are selected and
        // written; each value is stored by its column name. A further class column needs just one
        // more pair here, as long as the table has that column.
        const ClassColumn columns[] = {{"_CROWN_ANGLE", CrownAngle},       {"_CROWN_HEIGHT", CrownHeight},
                                       {"_PAVILION_ANGLE", PavilionAngle}, {"_PAVILION_DEPTH", PavilionDepth},
                                       {"_GIRDLE_BEZEL", GirdleBezel},     {"_TABLE", Table},
                                       {"_TOTAL_DEPTH", TotalDepth}};
        // The pair c is captured by reference and read before the loop moves on, because set calls
        // the lambda immediately.
        for (const ClassColumn& c : columns) row.set(c.suffix, [&] { return igi[c.item].name; });
        row.set("_OVERALL", [&] { return igi.grade; });
        row.update();
    }
    {
        const LabResult& user = shownResult(program, lab::UserLab);
        GradeTableRow row(con, rs, "YK08_USERLAB", XCap);
        using namespace gradeItem;
        // The seven columns of the IGI list and five more: bone, narrow, culet, lower halves and
        // star.
        const ClassColumn columns[] = {{"_CROWN_ANGLE", CrownAngle},       {"_CROWN_HEIGHT", CrownHeight},
                                       {"_PAVILION_ANGLE", PavilionAngle}, {"_PAVILION_DEPTH", PavilionDepth},
                                       {"_GIRDLE_BEZEL", GirdleBezel},     {"_GIRDLE_BONE", GirdleBone},
                                       {"_GIRDLE_NARROW", GirdleNarrow},   {"_TABLE", Table},
                                       {"_TOTAL_DEPTH", TotalDepth},       {"_CULET", Culet},
                                       {"_LOWER_HALVES", LowerHalf},       {"_STAR", Star}};
        for (const ClassColumn& c : columns) row.set(c.suffix, [&] { return user[c.item].name; });
        // This and the deviation below are stored as the program's state holds them, not as class
        // names from the laboratory's result.
        row.set("_LGM", [&] { return program.input.LgmValue; });
        // The lookup runs inside the step of set, so a read that fails leaves only this column
        // unwritten.
        row.set("_LGM_DEV", [&] { return program.symmetry.SymmetryDetails.at(symmetryDetailIndex(kLgmDevRow, 1)); });
        // The laboratory's own class of the LGM; it grades no LGM deviation of its own and
        // takes the LGM's class for it too.
        row.set("_LGM_Class", [&] { return user[SumAB].name; });
        row.set("_LGM_DEV_Class", [&] { return user[SumAB].name; });
        // The third column filled from the SumAB item, after the two LGM classes above; a change
        // to that item's class name shows in all three.
        row.set("_SUMAB", [&] { return user[SumAB].name; });
        // These four take the class names of the computed proportions; the computed values
        // themselves go to the Calc_ columns of Round5, in storeRoundProportions.
        row.set("_Calc_Crn", [&] { return user[CalcCrownAngle].name; });
        row.set("_Calc_Pav", [&] { return user[CalcPavilionAngle].name; });
        row.set("_Calc_Tbl", [&] { return user[CalcTable].name; });
        row.set("_Calc_Grd", [&] { return user[CalcGirdle].name; });
        row.set("_OVERALL", [&] { return user.grade; });
        row.update();
    }
}

}  // namespace facetrix
