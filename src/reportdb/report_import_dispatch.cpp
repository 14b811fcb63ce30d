// The report window's import dispatch: which scanner files lie beside the program,
// the polished import of the working export by its shape, the weight check and the
// end hook, then the rough planning or recut import.

#include "common/app_state.h"
#include "common/profile_readers.h"
#include "forms/forms.h"
#include "forms/windows/report_form.h"
#include "forms/windows/splash_screen.h"
#include "input/stone_entries.h"
#include "platform/db/recordset.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/hooks.h"
#include "platform/program_end.h"
#include "platform/text_case.h"
#include "program.h"
#include "reportdb/plan_files.h"
#include "reportdb/polish_data_load.h"
#include "reportdb/record_writers.h"
#include "reportdb/report_window_import.h"
#include "vb/failure_trace.h"
#include "vb/number.h"
#include "vb/step.h"

#include <string>

namespace facetrix {
namespace {

// A plan's import runs under the wait window. On a grader's road (the window opened by
// "New Reports") the window goes with its work and the run stays the grader's: no later
// progress brings it back over the window whose keys the grader uses.
class PlanImportWait {
public:
    explicit PlanImportWait(Program& program) : program_(program), unattended_(program.app.HiddenRun == 1) {
        program.app.HiddenRun = 1;
        program.forms.made<Splash_Screen>().Show();
    }
    ~PlanImportWait() {
        if (unattended_) return;
        program_.app.HiddenRun = 0;
        vb::step([&] { program_.forms.made<Splash_Screen>().Hide(); });
    }
    PlanImportWait(const PlanImportWait&) = delete;
    PlanImportWait& operator=(const PlanImportWait&) = delete;

private:
    Program& program_;
    bool unattended_;
};

// The dispatch stops at its first failure and reacts by the failure's kind.
void handleDispatchFailure(Program& program, const vb::Failure& failure) {
    switch (failure.number()) {
        case vb::ErrorNumber::FileNotFound:
        case vb::ErrorNumber::TypeMismatch:
            return;
        case vb::ErrorNumber::DatabaseError: {
            platform::MessageRequest message;
            message.prompt = "YOUR DATABASE FILE NOT EXIST.";
            message.icon = platform::MsgBoxIcon::Information;
            message.title = "ALERT";
            program.dialogs().msgBox(message);
            endProgram();
        }
        default:
            if (failure.description() == "Division by zero")
                vb::step([&] { program.folder.deleteIfPresent("Roughvalues.TXT"); });
            return;
    }
}

}  // namespace

void PolishMain(ReportForm& form) {
    Program& program = form.program();
    const auto& folder = program.folder;
    try {
        if (folder.present("TEST.TXT")) {
            LoadPolishData(form);
            if (folder.present("ROUGH_RECUT.TXT")) {
                const PlanImportWait wait(program);
                SemiMainRough(form);
            } else if (folder.present("POLISH_RECUT.TXT")) {
                const PlanImportWait wait(program);
                SemiMainRecut(form);
            }
        } else if (folder.present("ROUGHVALUES.TXT")) {
            planImported(program, "RoughValues.txt", true);
            platform::runHook(folder, "Reports.bat");
        }
    } catch (const vb::Failure& failure) {
        vb::noteCaught(failure);
        handleDispatchFailure(program, failure);
    } catch (const std::exception& failure) {
        // Any other failure ends the dispatch quietly.
        vb::noteCaught(failure);
    }
}

void LoadPolishData(ReportForm& form) {
    Program& program = form.program();
    if (!polishExportPresent(program)) return;

    // The shape: the export's CUTTING_TYPE as every reader takes it.
    for (const auto& entry : stoneEntries(program))
        if (platform::equalsIgnoreCase(entry.key, "CUTTING_TYPE")) {
            form.GradeShape = entry.value;
            break;
        }

    loadShapeTables(form, form.GradeShape);
    // Every shape's reports read the extra fields of this stone, not the previous one's.
    vb::step([&] {
        db::Recordset rec;
        fillExtraFields(program, form.OwnReportConnection, rec);
    });

    double weight = 0;
    vb::step([&] { weight = vb::Val(xProfileString::ReadNumericalParameter(program, "WEIGHT_4_CT")); });
    if (weight == 0) {
        platform::MessageRequest message;
        message.prompt = "Data not proper...Re-Run the program...Exiting";
        message.icon = platform::MsgBoxIcon::Information;
        program.dialogs().msgBox(message);
        endProgram();
    }
    endAtDataEndHook(program);
}

}  // namespace facetrix
