// Whether a main-window command may read the working export, and the new stone it takes.

#include "app/commands_on_stone_shown.h"

#include "app/scan_export_open.h"
#include "common/app_state.h"
#include "forms/forms.h"
#include "forms/windows/main_window_controls.h"
#include "forms/windows/report_form.h"
#include "input/input_state.h"
#include "input/shown_stone_identity.h"
#include "input/stone_params.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "program.h"
#include "reportdb/export_refusal.h"
#include "vb/number.h"
#include "vb/step.h"

namespace facetrix {

namespace {

// Builds one message from up to three parts; the middle one, which sends the grader to the report
// window, is added only when the stone shown is on that road.
void tellNoStone(Program& program, const std::string& command) {
    const auto& shown = program.input.ShownIdentity;
    platform::MessageRequest message;
    message.prompt =
        "The main window shows no stone: " + command + " needs one, so nothing was graded, stored or changed.";
    if (shown.road == StoneRoad::ReportWindow)
        message.prompt +=
            " The stone " + (shown.id.empty() ? std::string() : shown.id + " ") +
            "is graded on the report window (New Reports shows it): its MULTIGRADE and Load Reports grade it.";
    message.prompt += "\r\nFile > Open Vuvide Polish Data (Ctrl+H) opens a round brilliant here.";
    message.buttons = platform::MsgBoxButtons::OKOnly;
    message.icon = platform::MsgBoxIcon::Exclamation;
    vb::step([&] { program.dialogs().msgBox(message); });
}

}  // namespace

bool mainWindowHasStone(const Program& program) {
    const auto& input = program.input;
    // Asked first, because the report window's stone must not count here even when StoneLoaded is
    // set or a diameter is held.
    if (input.ShownIdentity.road == StoneRoad::ReportWindow) return false;
    // A stone loaded, or the values of one that the window's boxes hold (its diameter).
    return input.StoneLoaded || vb::IsNumeric(input.StoneParams.at(stone::Diameter));
}

bool takeRoundRoad(Program& program, const std::string& cuttingType) {
    auto& app = program.app;
    // The flag makes this a single switch: a second call finds it cleared, changes nothing and
    // returns false, so the caller sets up the window's lists just once.
    if (!app.stoneOnReportWindow) return false;
    app.stoneOnReportWindow = false;
    app.ctype = cuttingType;
    app.CuttingType = cuttingType;
    // The flag and cutting types are already the round stone's when the report window unloads. A
    // report window that was not made or is not loaded is left alone.
    if (auto* report = program.forms.find<ReportForm>(); report && report->isLoaded())
        vb::step([&] { report->Unload(); });
    return true;
}

bool mainWindowStoneMissing(Program& program, const std::string& command) {
    if (mainWindowHasStone(program)) return false;
    tellNoStone(program, command);
    return true;
}

bool mainWindowCommandRefused(Program& program, const std::string& command) {
    // The stone is checked first; when it is missing, the export is not looked at and the grader
    // gets just the message about the stone.
    return mainWindowStoneMissing(program, command) || exportChangeRefused(program, command);
}

bool mainWindowImportRefused(Program& program, const std::string& command) {
    return mainWindowStoneMissing(program, command) || workingExportRefused(program, command);
}

NewStoneFromExport::NewStoneFromExport(Program& program, std::string command)
    : program_(program), command_(std::move(command)) {
    // An export the grading refuses is not opened: the refusal below names it with the change.
    if (mainWindowHasStone(program) && workingExportHolds(program) == ExportHolds::AnotherStone &&
        !scanExportRefusal(program, program.folder.find("Test.txt"))) {
        // Taken before the export is opened, since opening it replaces the shown identity; the
        // destructor needs the old id for its note.
        before_ = program.input.ShownIdentity.id;
        // Uses the member, as the parameter command was moved from in the initialiser list.
        const std::string change = exportChangeText(program) + " " + command_ + " was not run.";
        // A failed opening leaves goesOn_ and taken_ false: the command does not run and no note
        // is written.
        if (!openScanExport(program, program.folder.find("Test.txt").string(), change)) return;
        taken_ = true;
    }
    // Reached with or without a new stone. After an opening it checks the stone now shown, and
    // otherwise it is what refuses a missing stone or an unfit export.
    goesOn_ = !mainWindowImportRefused(program, command_);
}

// The note is written when the object goes out of scope, so the command has to keep it in a named
// variable until its work is done. Going from A-1 to B-2 gives "Test.txt: B-2 opened in place of
// A-1".
NewStoneFromExport::~NewStoneFromExport() {
    if (!taken_) return;
    const std::string now = program_.input.ShownIdentity.id;
    vb::step([&] {
        auto& label = program_.forms.made<MainWindowControls>().statusLabel;
        label.setCaption("Test.txt: " + (now.empty() ? std::string("a new stone") : now) + " opened in place of " +
                         (before_.empty() ? std::string("the stone shown") : before_));
        label.setVisible(true);
    });
    program_.app.newStoneNoted = true;
}

void endNewStoneNote(Program& program) {
    // On the timer road the flag stays set, so the note remains until the grader's next step.
    // Without the flag the status label is not touched, as its text may then be another one.
    if (!program.app.newStoneNoted || program.forms.inTimerRoad()) return;
    program.app.newStoneNoted = false;
    vb::step([&] { program.forms.made<MainWindowControls>().statusLabel.setVisible(false); });
}

}  // namespace facetrix
