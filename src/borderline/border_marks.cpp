// The marking of one cut viewer row, shared by the AGS and GIA checks, and the AGS
// border check. Neither traps errors; the lookups they call ignore their own.

#include "borderline/border_marks.h"

#include "borderline/border_viewer.h"
#include "common/border_buttons.h"
#include "common/laboratory.h"
#include "engines/engine_state.h"
#include "forms/forms.h"
#include "grading/lab_results.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "program.h"
#include "vb/number.h"

#include <string>

namespace facetrix::LimitGridLayout {

namespace {

// Background of a minus or plus cell whose shift leaves the grade as it is; kAtValue is for the
// middle cell, the unshifted value.
constexpr forms::Color kUnchanged = forms::rgb(220, 220, 220);
constexpr forms::Color kAtValue = forms::rgb(192, 192, 192);
constexpr forms::Color kBlack = forms::rgb(0, 0, 0);

// A colour component divided by the pass, rounded with ties to the even integer.
int divided(int component, int16_t pass) { return vb::CInt(static_cast<double>(component) / pass); }

}  // namespace

// Compares the grade serials found below and above a value with the serial at the value itself. A
// larger serial is the worse grade, so it counts as degrading. The row gets three class names, a
// colour for each side and a mark text for each side; a side that changes the grade also marks the
// main window's cut border button.
void MarkBorderRow(Program& program, float current, float minus, float plus, float row, int labDatabase) {
    auto& state = program.borderline;
    const int s = state.BorderScenario;
    // Must be set before the call and not be 0, since the colour components are divided by it.
    const int16_t k = state.BorderPass;
    auto& MSF = program.forms.get<FrmLimit>(program).MSF;
    MainFNC& fnc = program.engines.GradeTables();

    fnc.OpenConnection(static_cast<float>(labDatabase));
    db::Connection& con = program.engines.databases().labConnection(labDatabase);
    const int r = vb::CInt(static_cast<double>(row));
    // Each scenario has its own three columns, minus, at value, plus: scenario 0 fills columns 2
    // to 4, scenario 1 fills 5 to 7.
    MSF.setTextMatrix(r, 2 + 3 * s, fnc.eClassName(vb::CInt(static_cast<double>(minus)), con));
    MSF.setTextMatrix(r, 3 + 3 * s, fnc.eClassName(vb::CInt(static_cast<double>(current)), con));
    MSF.setTextMatrix(r, 4 + 3 * s, fnc.eClassName(vb::CInt(static_cast<double>(plus)), con));
    // Ten slots per scenario, starting at viewer row 2: row 3 of scenario 0 is slot 1, row 10 is
    // slot 8, and row 3 of scenario 1 is slot 11. A slot outside the mark lists throws from at().
    const auto index = static_cast<std::size_t>(vb::CInt(static_cast<double>(row) + 10.0 * s - 2));
    std::string& minusMark = state.BorderMarksMinus.at(index);
    std::string& plusMark = state.BorderMarksPlus.at(index);

    // Row and column select the cell that the setCell calls below work on, so they have to be set
    // before them.
    MSF.setRow(r);
    MSF.setCol(2 + 3 * s);
    MSF.setCellFontBold(true);
    if (minus > current) {
        minusMark = k == 1 ? "-d" : "-dd";
        // A later pass gives a darker shade: in pass 2, 205 / 2 = 102.5 becomes 102 and 201 / 2 =
        // 100.5 becomes 100, both ties going to the even number.
        MSF.setCellBackColor(forms::rgb(255, divided(205, k), divided(201, k)));
        MSF.setCellForeColor(kBlack);
        markCutBorder(program, BorderShift::Degrades, forms::rgb(255, 205, divided(201, k)));
    } else if (minus == current) {
        // Cleared, not skipped, so that a mark left in this slot by a former check does not
        // survive.
        minusMark.clear();
        MSF.setCellBackColor(kUnchanged);
        MSF.setCellForeColor(kBlack);
    } else {
        minusMark = k == 1 ? "-u" : "-uu";
        MSF.setCellBackColor(forms::rgb(divided(180, k), 255, divided(211, k)));
        MSF.setCellForeColor(kBlack);
        markCutBorder(program, BorderShift::Upgrades, forms::rgb(180, 255, divided(211, k)));
    }

    MSF.setCol(3 + 3 * s);
    MSF.setCellFontBold(true);
    MSF.setCellBackColor(kAtValue);

    MSF.setCol(4 + 3 * s);
    MSF.setCellFontBold(true);
    // The plus side follows the same rule as the minus side: a larger serial degrades, an equal
    // one clears the mark, a smaller one upgrades.
    if (plus > current) {
        markCutBorder(program, BorderShift::Degrades, forms::rgb(255, divided(205, k), divided(201, k)));
        plusMark = k == 1 ? "+d" : "+dd";
        MSF.setCellBackColor(forms::rgb(255, divided(205, k), divided(201, k)));
    } else if (plus == current) {
        plusMark.clear();
        MSF.setCellBackColor(kUnchanged);
    } else {
        plusMark = k == 1 ? "+u" : "+uu";
        const forms::Color upgrade = forms::rgb(divided(180, k), 255, divided(211, k));
        markCutBorder(program, BorderShift::Upgrades, upgrade);
        MSF.setCellBackColor(upgrade);
    }
    MSF.setCellForeColor(kBlack);
}

// Moves one value at a time down and up by its allowance, grades both results and hands them to
// MarkBorderRow with the serial of the shown AGS result. Rows 3 and 4 are graded through the joint
// proportion class, rows 5 to 10 through a table of their own. BorderScenario is used as it
// stands, and the viewer's rows must have been laid out before.
void CheckBorderAGS(Program& program) {
    auto& state = program.borderline;
    MainFNC& fnc = program.engines.GradeTables();
    fnc.OpenConnection(lab::AGS);
    db::Connection& con = program.engines.databases().labConnection(lab::AGS);
    // Gives the single-letter marks and the undivided colours, whatever pass a former check left
    // behind.
    state.BorderPass = 1;

    const auto& G = program.input.GradedParams;
    auto value = [&](int index) { return vb::Val(G.at(static_cast<std::size_t>(index))); };
    const double table = value(stone::Table), pavilion = value(stone::PavilionAngle), crown = value(stone::CrownAngle);
    const auto& L = state.BorderLimits;
    MainAGS& ags = program.engines.AGSEngine();
    const LabResult& graded = shownResult(program, lab::AGS);
    auto mark = [&](const std::string& serial, double minus, double plus, int row) {
        MarkBorderRow(program, static_cast<float>(vb::Val(serial)), static_cast<float>(minus), static_cast<float>(plus),
                      static_cast<float>(row), 0);
    };
    // The proportion class with the pavilion or the crown moved; both angles snapped
    // to the AGS steps.
    auto proportionClass = [&](double pav, double crn) {
        // Snapping comes after the move, so a shift that lands on the same step as the unmoved
        // angle yields the same class.
        const double p = fnc.FormatPavilion(vb::CStr(pav), lab::AGS);
        const double c = fnc.FormatCrown(vb::CStr(crn), lab::AGS);
        return vb::Val(ags.AGSGClass(table, vb::CStr(p), vb::CStr(c)));
    };

    {
        // The crown stays at its own value while the pavilion moves, and the reverse below. Both
        // rows compare with the same proportions serial, because the class depends on table,
        // pavilion and crown together.
        const double minus = proportionClass(pavilion - L[1], crown);
        const double plus = proportionClass(pavilion + L[1], crown);
        mark(graded[gradeItem::Proportions].serial, minus, plus, 3);
    }
    {
        const double minus = proportionClass(pavilion, crown - L[2]);
        const double plus = proportionClass(pavilion, crown + L[2]);
        mark(graded[gradeItem::Proportions].serial, minus, plus, 4);
    }

    struct RangeRow {
        int row;
        int index;  // of GradedParams
        const char* table;
        // Refers into the graded result and copies nothing, so the rows must not outlive it.
        const std::string& serial;
    };
    const RangeRow rows[] = {
        {5, 11, "Star", graded[gradeItem::Star].serial},
        {6, 43, "LOWERFACET", graded[gradeItem::LowerHalf].serial},
        {7, 16, "GIRDLE_BEZEL", graded[gradeItem::GirdleBezel].serial},
        {8, 22, "GIRDLE_BONE", graded[gradeItem::GirdleBone].serial},
        {9, 26, "GIRDLE_NARROW", graded[gradeItem::GirdleNarrow].serial},
        {10, 34, "CULET", graded[gradeItem::Culet].serial},
    };
    for (const RangeRow& r : rows) {
        // Allowances are numbered two below the viewer row, as with L[1] for row 3 above: row 5
        // takes L[3] and row 10 takes L[8].
        const float allowance = L.at(static_cast<std::size_t>(r.row - 2));
        const double v = value(r.index);
        const int16_t minus = fnc.eGetData(v - allowance, r.table, con);
        const int16_t plus = fnc.eGetData(v + allowance, r.table, con);
        mark(r.serial, minus, plus, r.row);
    }
}

}  // namespace facetrix::LimitGridLayout
