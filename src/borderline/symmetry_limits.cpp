// The GIA symmetry border check: the marking of each row and the check itself, which
// grades nothing but compares the grades the last GIA symmetry calculation left in
// SymDetailTable.

#include "borderline/symmetry_limits.h"

#include "borderline/border_check.h"
#include "borderline/border_report_tables.h"
#include "common/border_buttons.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/main_api.h"
#include "common/symmetry_state.h"
#include "engines/engine_state.h"
#include "engines/grading_databases.h"
#include "forms/forms.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "program.h"
#include "symmetry/gia_symmetry_step.h"
#include "symmetry/symmetry_border_grid.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <string>

namespace facetrix {

namespace {

// The higher grade number is the worse class: a shifted grade above the current one is coloured as
// a degrade, one below it as an upgrade. The same two colours are handed to the main window's
// button.
constexpr forms::Color kDegrade = forms::rgb(255, 205, 201);
constexpr forms::Color kUpgrade = forms::rgb(180, 255, 211);
constexpr forms::Color kUnchanged = forms::rgb(220, 220, 220);
constexpr forms::Color kAtValue = forms::rgb(192, 192, 192);
constexpr forms::Color kBlack = forms::rgb(0, 0, 0);

frmlimit_sym& symmetryViewer(Program& program) { return program.forms.get<frmlimit_sym>(program); }

// Works on the row the grid has selected, so setRow must come first, and it leaves the grid's
// current column at col.
void colourCell(forms::Grid& grid, int col, forms::Color back) {
    grid.setCol(col);
    grid.setCellBackColor(back);
    grid.setCellForeColor(kBlack);
}

}  // namespace

// Clears the last symmetry marking, names the chosen laboratory, then runs the GIA check directly
// under the GIA tab or, under another tab, with that tab's state put aside. A show of -1, the old
// Basic True, opens the viewer, but not under another tab.
void CheckSymBorder(Program& program, int16_t show) {
    auto& state = program.borderline;
    resetSymmetryBorder(program);
    const int16_t chosen = program.grading.CutLabIndex;
    switch (chosen) {
        case lab::AGS:
            state.LabDisplayName = "AGS";
            state.LabRegKey.clear();
            break;
        case lab::AGSGold:
            state.LabDisplayName = "AGS GOLD";
            state.LabRegKey = "AGSGOLD";
            break;
        case lab::GIA:
            state.LabDisplayName = "GIA";
            state.LabRegKey.clear();
            break;
        // Another laboratory keeps the names that stood before the call.
        default:
            break;
    }
    // The symmetry border is GIA's symmetry's: its marks, its report table and the button
    // are GIA's whichever tab is chosen, while GIA's symmetry is graded. Under another tab
    // the check leaves that tab's names, allowances and graded set as they were.
    if (chosen == lab::GIA) {
        LimitGridLayout_sym::LayoutSymGrid(program);
        LimitGridLayout_sym::CheckSymBorderGIA(program);
    } else if (giaSymmetryGraded(program)) {
        // These are copies, not references, because the GIA run below writes to all three.
        const std::string name = state.LabDisplayName, key = state.LabRegKey;
        const ParamArray graded = program.input.GradedParams;
        state.LabDisplayName = "GIA";
        state.LabRegKey.clear();
        // Layout and check share one step: a failing layout skips the check, but the error stops
        // here, so the tab's values below are still put back.
        vb::step([&] {
            LimitGridLayout_sym::LayoutSymGrid(program);
            LimitGridLayout_sym::CheckSymBorderGIA(program);
        });
        state.LabDisplayName = name;
        state.LabRegKey = key;
        program.input.GradedParams = graded;
    }
    if (chosen == lab::GIA && show == -1) symmetryViewer(program).Show();
}

namespace LimitGridLayout_sym {

// Compares the grade numbers and writes the outcome to the viewer, the two mark lists and the
// button. With current 2, minus 3 and plus 2 the row gets "-d", columns 2 and 5 in the degrade
// colour and column 4 in grey.
void MarkSymBorderRow(Program& program, float current, float minus, float plus, float row) {
    auto& state = program.borderline;
    auto& MSF = symmetryViewer(program).MSF;
    MainFNC& fnc = program.engines.GradeTables();
    db::Connection& con = program.engines.databases().labConnection(lab::GIA);
    // CInt rounds the row and the grades for the name lookup, while the comparisons further down
    // use the grades as they came.
    const int r = vb::CInt(static_cast<double>(row));
    MSF.setTextMatrix(r, 2, fnc.eClassName(vb::CInt(static_cast<double>(minus)), con));
    MSF.setTextMatrix(r, 3, fnc.eClassName(vb::CInt(static_cast<double>(current)), con));
    MSF.setTextMatrix(r, 4, fnc.eClassName(vb::CInt(static_cast<double>(plus)), con));
    // Viewer rows start at 2, so row 2 is mark 0, row 18 is mark 16 and the overall row 20 is mark
    // 18. A row outside the lists throws at the lookups below.
    const auto index = static_cast<std::size_t>(r - 2);
    std::string& minusMark = state.SymBorderMarksMinus.at(index);
    std::string& plusMark = state.SymBorderMarksPlus.at(index);

    MSF.setRow(r);
    MSF.setCol(2);
    MSF.setCellFontBold(true);
    // The minus side goes first and sets column 5 in each of its three branches, which wipes the
    // colour of an earlier check.
    if (minus > current) {
        minusMark = "-d";
        colourCell(MSF, 2, kDegrade);
        colourCell(MSF, 5, kDegrade);
        markSymmetryBorder(program, BorderShift::Degrades, kDegrade);
    } else if (minus < current) {
        minusMark = "-u";
        colourCell(MSF, 2, kUpgrade);
        colourCell(MSF, 5, kUpgrade);
        markSymmetryBorder(program, BorderShift::Upgrades, kUpgrade);
    } else {
        // The mark is emptied so that one from an earlier check does not stay.
        minusMark.clear();
        colourCell(MSF, 2, kUnchanged);
        colourCell(MSF, 5, kUnchanged);
    }

    MSF.setCol(3);
    MSF.setCellFontBold(true);
    MSF.setCellBackColor(kAtValue);
    MSF.setCol(4);
    MSF.setCellFontBold(true);

    // A plus side that changes the class takes column 5 over from the minus side. With current 2,
    // minus 3 and plus 1 the column ends in the upgrade colour, though both marks are kept.
    if (plus > current) {
        markSymmetryBorder(program, BorderShift::Degrades, kDegrade);
        plusMark = "+d";
        colourCell(MSF, 4, kDegrade);
        colourCell(MSF, 5, kDegrade);
    } else if (plus < current) {
        plusMark = "+u";
        markSymmetryBorder(program, BorderShift::Upgrades, kUpgrade);
        colourCell(MSF, 4, kUpgrade);
        colourCell(MSF, 5, kUpgrade);
    } else {
        // Column 5 is left alone here, so a change found on the minus side stays visible.
        plusMark.clear();
        colourCell(MSF, 4, kUnchanged);
    }
}

void CheckSymBorderGIA(Program& program) { MarkSymBorderAll(program); }

// Runs each part as its own step, so a failure in one row or one value does not keep the rest from
// being marked and written.
void MarkSymBorderAll(Program& program) {
    using vb::step;
    auto& state = program.borderline;
    auto& input = program.input;
    const auto& table = program.symmetry.SymDetailTable;

    // The symmetry marking keeps its own safe set: the cut check's set stays for the removal.
    step([&] { state.SymBorderSafeParams = input.StoneParams; });
    // Starts from the stone's own values, which stay in place for an entry whose rounded value
    // fails below. The grades compared come from SymDetailTable, not from this set.
    step([&] { input.GradedParams = input.StoneParams; });
    if (input.ScanValuesMode && input.GiaSetsOfStone) {
        for (const int entry : {stone::Star, stone::LowerHalf, stone::Table, stone::PavilionAngle, stone::CrownAngle,
                                stone::GirdleBezel, stone::TotalDepth})
            step([&] {
                input.GradedParams.at(static_cast<std::size_t>(entry)) =
                    giaRoundedValue(input.GiaRoundedParams, entry).toText();
            });
    }
    // Must come before the first row, as MarkSymBorderRow takes its class names from this
    // connection and does not open it.
    step([&] { program.engines.GradeTables().OpenConnection(lab::GIA); });
    // The rows name a handful of classes again and again: each is looked up once.
    const KeptClassNames names(program.engines.databases());

    // A row whose grades are not all numbers is skipped whole.
    auto markRow = [&](std::size_t r, int viewerRow) {
        step([&] {
            // Cells 9, 10 and 11 hold the grade at the value, at minus and at plus allowance. All
            // three are converted before anything is written, so a bad cell leaves the viewer row
            // and its marks untouched.
            const auto& cells = table[r];
            const float current = vb::CSng(std::string_view(cells[9]));
            const float minus = vb::CSng(std::string_view(cells[10]));
            const float plus = vb::CSng(std::string_view(cells[11]));
            MarkSymBorderRow(program, current, minus, plus, static_cast<float>(viewerRow));
        });
    };
    // Table row r goes to viewer row r + 2: row 0 to 2, row 16 to 18.
    for (std::size_t r = 0; r <= 16; ++r) markRow(r, static_cast<int>(r) + 2);
    // The button follows the overall grade alone.
    step([&] { resetSymmetryBorder(program); });
    // The rows above may each have set the button, hence the reset before this one. Table row 22
    // is the overall grade, shown in viewer row 20.
    markRow(22, 20);
    // Written last, when the marks of the rows are complete.
    step([&] { SaveBorderLineData_Sym(program); });
}

}  // namespace LimitGridLayout_sym
}  // namespace facetrix
