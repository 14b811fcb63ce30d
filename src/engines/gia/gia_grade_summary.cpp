// The GIA and IIDGR grades of the stone as the main window's last grading left them, as
// the unattended run prints them.

#include "engines/gia/gia_grade_summary.h"

#include <iomanip>
#include <string>

#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "program.h"
#include "vb/number.h"

namespace facetrix {

namespace {

// Prints one block for GIA and then one for IIDGR from results already held in the program and its
// engines. No grading is started here, so it must have run before. An empty final class prints "no
// grade" and skips that block's rows; otherwise the rows both engines have come from one shared
// routine, and each row goes through the same column layout.
void line(std::ostream& out, const std::string& what, const std::string& value, const std::string& grade) {
    // setw pads but never cuts, and it holds for one output only, so each column sets its own
    // width.
    out << "  " << std::left << std::setw(22) << what << std::setw(16) << value << grade << "\n";
}

void common(std::ostream& out, GiaFamilyEngine& e) {
    line(out, "star", e.Star, e.StarClass);
    line(out, "lower halves", e.Lower, e.LowerClass);
    line(out, "culet", e.Culet, e.CuletClass + " (" + e.CuletDesc + ")");
    line(out, "girdle description", e.FinalGrdDesc, e.FinalGrdClass);
    line(out, "painting crown", e.DIG_PAINT_CRN, e.DIG_PAINT_CRNClass);
    line(out, "painting pavilion", e.DIG_PAINT_PAV, e.DIG_PAINT_PAVClass);
}

}  // namespace

void printGiaGrades(Program& program, std::ostream& out) {
    MainGIA& gia = program.gia.GIAEngine(program);
    const std::string& giaClass = program.gia.igClass;
    out << "GIA: " << (giaClass.empty() ? "no grade" : giaClass) << "\n";
    if (!giaClass.empty()) {
        line(out, "proportions (grid)", gia.Table + "/" + gia.Crown + "/" + gia.Pavilion, gia.TBCClass);
        line(out, "total depth", gia.TotalDepth, gia.otalDepthClass);
        common(out, gia);
        // The symmetry grade comes from the program's state, not from the engine; an empty one
        // counts as 0.
        const double sym = program.symmetry.SymGrade.isEmpty() ? 0 : program.symmetry.SymGrade.toNumber();
        const char* const symmetry[] = {"Excellent", "Very Good", "Good", "Fair", "Poor"};
        // The cast drops any fraction before the name is picked: 2 gives Good.
        line(out, "symmetry", vb::CStr(sym), symmetry[static_cast<int>(sym) % 5]);
    }

    MainIIDGR& iidgr = program.gia.IIDGREngine(program);
    const std::string& iidgrClass = program.grading.iidgrClass;
    out << "IIDGR: " << (iidgrClass.empty() ? "no grade" : iidgrClass) << "\n";
    if (!iidgrClass.empty()) {
        // The empty value is still padded to its column, so these classes line up with those of
        // the other rows.
        line(out, "table", "", iidgr.TableClass);
        line(out, "crown angle", "", iidgr.CrownAngleClass);
        line(out, "crown height", "", iidgr.CrownHeightClass);
        line(out, "pavilion angle", "", iidgr.PavlionAngleClass);
        line(out, "total depth", "", iidgr.TotalDepthClass);
        line(out, "girdle bone", iidgr.BoneDesc, iidgr.BoneClass);
        common(out, iidgr);
    }
}

}  // namespace facetrix
