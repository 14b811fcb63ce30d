// The makers of the windows that lower folders use, the main window's status texts, result
// views, report presentation and its boxes, tabs and marks.
#include "app/window_makers.h"

#include "app/frmgrading.h"
#include "app/main_window_reports.h"
#include "app/main_window_results.h"
#include "app/main_window_status.h"
#include "app/main_window_views.h"
#include "app/report_commands.h"
#include "common/app_state.h"
#include "common/grading_state.h"
#include "forms/windows/border_viewers.h"
#include "forms/windows/lab_combination_dialog.h"
#include "forms/windows/report_form.h"
#include "forms/windows/small_windows.h"
#include "forms/windows/splash_screen.h"
#include "program.h"

#include <memory>

namespace facetrix {

void provideWindows(Program& program) {
    forms::Forms& forms = program.forms;
    forms.provide<frmgrading>([&program] { return std::make_unique<frmgrading>(program); });
    forms.provide<MainWindowControls, frmgrading>([&program] { return std::make_unique<frmgrading>(program); });
    forms.provide<Splash_Screen>([] { return std::make_unique<Splash_Screen>(); });
    forms.provide<frmImage>([] { return std::make_unique<frmImage>(); });
    forms.provide<FrmLabCombi>([&program] { return std::make_unique<FrmLabCombi>(program); });
    forms.provide<ReportForm>([&program] { return std::make_unique<ReportForm>(program); });
    forms.provide<frmlimit_sym>([&program] { return std::make_unique<frmlimit_sym>(program); });
    program.app.statusViews = mainWindowStatus(program);
    program.grading.resultViews = mainWindowResults(program);
    program.app.reportPresentation = mainWindowReports(program);
    program.app.windowViews = mainWindowViews(program);
    // An edit of the stone on the main window brings its reports up to the edited stone.
    program.grading.ShowEditedStone = [](Program& p) { showEditedStone(p); };
}

}  // namespace facetrix
