// The entry of the cut border check: the main window's border buttons back at rest,
// the selected laboratory's viewer rows and allowances, and its check.

#include "borderline/border_check.h"

#include "borderline/border_marks.h"
#include "borderline/border_viewer.h"
#include "borderline/cut_limits.h"
#include "borderline/gia_border_check.h"
#include "common/app_state.h"
#include "common/border_buttons.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/report_presentation.h"
#include "forms/forms.h"
#include "grading/cut_verdict_shown.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "program.h"
#include "reportdb/reports_connection.h"
#include "vb/step.h"

#include <string>

namespace facetrix::LimitGridLayout {

void CheckCutBorder(Program& program, int16_t show) {
    auto& state = program.borderline;
    if (state.BorderChecked == 1 || program.app.OptBorderlineChecking != "1") return;
    // A GIA check that lets window events through is not started again from one of them.
    if (state.giaCheckRunning) return;

    resetCutBorder(program);

    auto lab = [&](const char* name, const char* key) {
        state.LabDisplayName = name;
        state.LabRegKey = key;
    };
    switch (program.grading.CutLabIndex) {
        case lab::AGS:
            lab("AGS", "");
            LayoutGridAGS(program);
            CheckBorderAGS(program);
            break;
        case lab::AGSGold:
            lab("AGS GOLD", "AGSGOLD");
            LayoutGridAGS(program);
            CheckBorderAGS(program);
            break;
        case lab::GIA:
            lab("GIA", "");
            LayoutGridGIA(program);
            CheckBorderGIA(program);
            break;
        case lab::HRDHeartsArrows:
            lab("H & A", "HA");
            LayoutGridHA(program);
            break;
        case lab::HRD2009:
            lab("HRD 09", "HRD09");
            LayoutGridHRD09(program);
            break;
        case lab::IGI:
            lab("USER 1", "U1");
            LayoutGridUser1(program);
            break;
        case lab::UserLab:
            lab("USER 2", "U2");
            LayoutGridUser2(program);
            break;
        default:
            break;  // IIDGR: nothing beyond the reset
    }
    state.checkedCutBorder = cutBorderShown(program);
    if (show == -1) program.forms.get<FrmLimit>(program).Show();
}

}  // namespace facetrix::LimitGridLayout

namespace facetrix {

bool checkCutBorderOfStoneShown(Program& program, int16_t show) {
    auto& state = program.borderline;
    if (state.giaCheckRunning) return false;
    if (cutVerdictOfAnotherStone(program)) {
        // The stone as loaded edited since, or the values GIA grades moved (manual entry, the
        // GIA value switch): the stone shown is checked again. A recut proposal is not: the
        // check's table and the prints keep the stone it was made from, and the proposal
        // shows and stores no verdict.
        if (!program.input.ProposalShown) {
            checkCutBorderAgain(program, show);
            return true;
        }
        // The marks of a proposal checked before (the extensive command on it) are that
        // proposal's alone: they leave the table with its verdict.
        if (state.checkedProposal) {
            state.checkedProposal = false;
            vb::step([&] { reportConnection(program).execute("Delete from BorderLine"); });
        }
        showCutVerdictOfStoneShown(program);
        return true;
    }
    const bool runs = state.BorderChecked != 1 && program.app.OptBorderlineChecking == "1";
    LimitGridLayout::CheckCutBorder(program, show);
    return runs;
}

void checkCutBorderAgain(Program& program, int16_t show) {
    auto& state = program.borderline;
    if (state.giaCheckRunning) return;
    const bool extensive = state.safeSetStone.extensive;
    state.newStone();
    resetCutBorder(program);
    vb::step([&] { reportConnection(program).execute("Delete from BorderLine"); });
    checkCutBorderOfKind(program, show, extensive);
}

void checkCutBorderOfKind(Program& program, int16_t show, bool extensive) {
    auto& app = program.app;
    const std::string option = app.OptExtensiveBorderline;
    app.OptExtensiveBorderline = std::string(1, extensive ? '1' : '0');
    try {
        LimitGridLayout::CheckCutBorder(program, show);
    } catch (...) {
        app.OptExtensiveBorderline = option;
        throw;
    }
    app.OptExtensiveBorderline = option;
}

void storeCheckedBorder(Program& program) {
    if (program.input.StoneLoaded) program.app.reportPresentation->refresh();
}

}  // namespace facetrix
