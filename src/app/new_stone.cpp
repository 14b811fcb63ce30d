// What a newly loaded stone clears of the stone before.

#include "app/new_stone.h"

#include "app/scan_export_open.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/recut_state.h"
#include "common/result_panel.h"
#include "common/symmetry_state.h"
#include "engines/gia/gia_state.h"
#include "forms/forms.h"
#include "forms/windows/report_form.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "program.h"
#include "reportdb/stone_shown_tables.h"
#include "vb/step.h"

namespace facetrix {

namespace {

// As the run starts: no table, no grade, the recut target EX with its allowances.
void forgetSymmetry(Program& program) {
    auto& s = program.symmetry;
    s.SymDetailTable = {};
    s.RecutSymDetailTable = {};
    s.RecutSideKept.reset();
    clearRecutSymmetry(program);
    s.SymGrade = vb::Variant();
    s.SymGradeMinus = s.SymGradePlus = 0;
    s.SymGradeColor.clear();
    s.setRecutAim({});
    s.SymRecutRequested = false;
}

void forgetBorderLines(Program& program) {
    auto& b = program.borderline;
    b.newStone();
    b.BorderPass = 0;
    b.BorderScenario = 0;
    b.BorderSafeParams.reset();
    b.safeSetStone = {};
    b.SymBorderSafeParams.reset();
    b.SymBorderMarksMinus.fill({});
    b.SymBorderMarksPlus.fill({});
}

// The figures the FacetWare data entry worked out for the stone before: a stone the entry
// does not run for (a semi-polished one, a stone file) has none.
void forgetFacetWare(Program& program) {
    auto& gia = program.gia;
    gia.FacetWareTable = gia.FacetWareStar = gia.FacetWareLower = gia.FacetWarePavilionDepth = 0;
    gia.FacetWareTotalHeight = vb::Variant();
    // Nor has the data entry run for it.
    gia.FacetWareFormShown = false;
    gia.RecordedStoneFigures.reset();
    const ResultPanel asNew;
    for (const panelRow::Row row : {panelRow::FacetWareTotalHeight, panelRow::GiaGirdleThickness})
        vb::step([&] { mainwin::setPanelRow(program, row, asNew[row]); });
}

void forgetRecut(Program& program) {
    auto& r = program.recut;
    r.RecutCandidates = {};
    r.RecutTarget = 0;
    r.RecutStartClass = 0;
    vb::step([&] { mainwin::clearRecutPanel(program); });
}

// The report window is about the stone before: it closes, so that no report, print or
// export of it goes out under the new stone. "New Reports" opens it on the new stone.
void closeReportWindow(Program& program) {
    if (auto* report = program.forms.find<ReportForm>(); report && report->isLoaded())
        vb::step([&] { report->Unload(); });
}

}  // namespace

void forgetStoneBefore(Program& program, const std::string& cuttingType) {
    auto& app = program.app;
    app.ctype = cuttingType;
    app.CuttingType = cuttingType;
    closeReportWindow(program);
    app.StartGiaClass.clear();
    emptyStoneShownTables(program.common.ReportConnection);
    forgetSymmetry(program);
    forgetBorderLines(program);
    forgetFacetWare(program);
    forgetRecut(program);
    // Nothing is recorded of the new stone yet: no record of the stone before stands for it.
    program.input.ActualRecordParams.clear();
}

}  // namespace facetrix
