// A window road's records as one batch on the reports database.
#include "app/road_records.h"

#include "app/commands_on_stone_shown.h"
#include "app/report_commands.h"
#include "app/report_pictures_and_menus.h"
#include "common/app_state.h"
#include "engines/engine_state.h"
#include "engines/main_fnc.h"
#include "forms/forms.h"
#include "platform/db/write_batch.h"
#include "platform/dialogs.h"
#include "platform/file_stamp.h"
#include "platform/fs.h"
#include "platform/plain_file.h"
#include "platform/program_end.h"
#include "platform/settings.h"
#include "program.h"
#include "reportdb/plan_files.h"
#include "reportdb/reports_connection.h"
#include "reports/show_report.h"
#include "vb/failure.h"
#include "vb/step.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace facetrix {

namespace {

// Why the road's records did not reach the disk, nothing when they did: a writer that
// found no database to write refuses them all (the batch then rolls back unsaid), as does
// a database that lacks a table of the installation's, else the batch's commit decides.
// Without a batch a road wrote straight to the file, which took the stone's records unless
// the file could not be written at all.
struct NotKept {
    std::string why;
    bool lacksTable = false;  // the file is short of a table: writing again cannot mend it
};
std::optional<NotKept> notKept(Program& program, db::WriteBatch& writes) {
    if (!program.app.recordsRefused.empty()) return NotKept{program.app.recordsRefused};
    // A database that lacks a table of the installation's would keep a part of the stone.
    if (writes.active() && writes.holdsChanges())
        if (std::string lack = reportsDatabaseLack(program); !lack.empty()) return NotKept{lack, true};
    if (!writes.active() && program.app.wholeStoneWritten && !writes.problem().empty())
        return NotKept{writes.problem()};
    if (!writes.active()) return std::nullopt;
    if (auto failure = vb::firstFailureEnds([&] { writes.commit(); })) return NotKept{*failure};
    return std::nullopt;
}

// The grader's dialogs while a road runs: before each one waits for the grader, the
// road lets go of what it holds (beforeWait), so no other program waits for the grader too.
class DialogsLettingGo : public platform::ForwardingDialogs {
public:
    DialogsLettingGo(platform::Dialogs& dialogs, std::function<void()> beforeWait)
        : ForwardingDialogs(dialogs), beforeWait_(std::move(beforeWait)) {}

private:
    void beforeDialog() override { beforeWait_(); }
    std::function<void()> beforeWait_;
};

// Puts the program's dialogs, its step before a wait for the grader and its step after a
// grader's step back when the road ends, however it ends.
struct DialogsInUse {
    Program& program;
    platform::Dialogs& before;
    std::function<void()> beforeWait;
    std::function<void()> afterStep;
    ~DialogsInUse() {
        program.useDialogs(before);
        program.forms.setBeforeGraderWait(std::move(beforeWait));
        program.forms.setKeepGraderStep(std::move(afterStep));
    }
};

// The file holds the stone shown again: the records kept for it reached it, or a road
// wrote the stone whole.
void storedAgain(Program& program) {
    auto& app = program.app;
    app.refusedRecordsKept = false;
    app.userInformationNotStored = false;
    if (app.shownNotStored.empty()) return;
    app.shownNotStored.clear();
    followStoredState(program);
}

// programEnds: the road ends the program, so no next step stores what the file did not take.
void keep(Program& program, db::WriteBatch& writes, const std::filesystem::path& file, bool programEnds = false) {
    auto& app = program.app;
    const auto failure = notKept(program, writes);
    if (!failure) {
        plansStored(program, writes.storedKept());
        if (writes.storedKept() || app.wholeStoneWritten)
            storedAgain(program);
        else if (app.userInformationWritten)
            app.userInformationNotStored = false;
        return;
    }
    app.refusedRecordsKept = writes.keptForNext();
    plansNotStored(program, app.refusedRecordsKept);
    app.shownNotStored = file.string() + " did not take the records of this step. " + failure->why + ".";
    const char* once = failure->lacksTable ? kOnceTableBack : kOnceWritable;
    if (app.userInformationWritten) app.userInformationNotStored = true;
    followStoredState(program);
    platform::MessageRequest message;
    message.prompt =
        app.shownNotStored +
        (programEnds ? std::string("\r\nThe program ends without the records of this step: the file holds what it "
                                   "held before them.")
         : app.refusedRecordsKept
             ? std::string("\r\nThe stone is shown but not stored: the file holds what it held before this step, "
                           "and the records of this step are kept for it: the next step stores them once " +
                           std::string(once) + ".")
             : "\r\nThe stone is shown but not stored: nothing this step wrote was kept. " +
                   storeAgainText(program, once));
    if (app.userInformationNotStored)
        message.prompt +=
            "\r\nThe User Information typed is not stored either: the frame keeps it, and that step "
            "stores it too.";
    if (const std::string plans = plansWaitingText(program); !plans.empty()) message.prompt += "\r\n" + plans;
    message.buttons = platform::MsgBoxButtons::OKOnly;
    message.icon = platform::MsgBoxIcon::Exclamation;
    vb::step([&] { program.dialogs().msgBox(message); });
}

bool endingProgram(const std::exception_ptr& thrown) {
    try {
        std::rethrow_exception(thrown);
    } catch (const ProgramEnd&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The files the road could not read (a folder, pipe or device in a file's place, one this
// process may not read), each named with why: the road went on without them.
void tellWhatWasNotRead(Program& program) {
    const auto refused = platform::refusedFiles();
    if (refused.empty()) return;
    platform::forgetRefusedFiles();
    platform::MessageRequest message;
    for (const auto& refusal : refused) message.prompt += refusal + "\r\n";
    message.prompt += "The step went on without " + std::string(refused.size() == 1 ? "it." : "them.");
    message.buttons = platform::MsgBoxButtons::OKOnly;
    message.icon = platform::MsgBoxIcon::Exclamation;
    vb::step([&] { program.dialogs().msgBox(message); });
}

// The records of one batch of a road: the stone shown and the User Information that no
// road stored yet, where the batch records; then the batch kept, or the grader told why not.
void endBatch(Program& program, db::WriteBatch& writes, const std::filesystem::path& file) {
    // The records the file did not take are kept and written first by the batch; where
    // they could not be kept, a batch that records while the stone shown is not stored
    // records it whole, with the User Information typed meanwhile.
    auto& app = program.app;
    const bool storeWhole = !app.refusedRecordsKept && app.recordsRefused.empty() && writes.holdsChanges();
    if (storeWhole && !app.shownNotStored.empty() && !app.wholeStoneWritten) {
        vb::step([&] { storeShownStone(program); });
        app.wholeStoneWritten = true;
    }
    if (storeWhole && app.userInformationNotStored && !app.userInformationWritten) writeUserData(program);
    keep(program, writes, file);
    tellWhatWasNotRead(program);
    reportDamagedDatabases(program.engines.databases());
}

// A batch begun for the writes that follow.
void beginBatch(Program& program, std::optional<db::WriteBatch>& writes, const std::filesystem::path& file) {
    platform::forgetRefusedFiles();
    writes.emplace(file, db::WriteBatch::Lock::AtFirstWrite);
    // The records earlier roads could not store reached the file as this one began.
    if (writes->storedKept()) {
        storedAgain(program);
        plansStored(program, true);
    }
    program.app.wholeStoneWritten = false;
    program.app.userInformationWritten = false;
    program.app.recordsRefused.clear();
}

}  // namespace

void keepRoadRecords(Program& program, const std::function<void()>& road) {
    endNewStoneNote(program);
    // The road looks at each file's stamp once and writes the settings file once.
    const platform::StampPass onePass;
    const platform::SettingsStore::HeldWrites settingsOnce(program.settings);
    const auto file = program.folder.find("Reports.mdb");
    // Inside the start-up road's own batch: as it is.
    if (db::WriteBatch::lentFor(file)) return road();
    const RoadPlans plans(program);
    std::optional<db::WriteBatch> writes;
    beginBatch(program, writes, file);
    takeDatabasesBack(program);
    // The step writes the database at its path, gone or put back since the last step; the
    // clock's tick is no step of the grader's.
    if (!program.forms.inTimerRoad() && !program.app.databasesHandedOver) followReportsFile(program);
    {
        // While the grader is waited for, the batch lets go of the file and the settings the
        // road changed are written: a choice made in a window the road waits on (the optical
        // symmetry's background, say) is kept when the grader makes it, not when the window
        // closes. So is what each step the grader takes there writes (a value picked in a
        // list the window keeps open): its batch is kept as the step ends, and a new one
        // takes what follows, so no other program waits for the window to close.
        const auto beforeWait = [&program, &writes] {
            writes->letGo();
            program.settings.writeHeld();
        };
        const auto afterStep = [&program, &writes, &file] {
            endBatch(program, *writes, file);
            beginBatch(program, writes, file);
        };
        DialogsLettingGo lettingGo(program.dialogs(), beforeWait);
        DialogsInUse restore{program, program.dialogs(), program.forms.setBeforeGraderWait(beforeWait),
                             program.forms.setKeepGraderStep(afterStep)};
        program.useDialogs(lettingGo);
        try {
            road();
        } catch (...) {
            program.useDialogs(restore.before);
            keep(program, *writes, file, endingProgram(std::current_exception()));
            tellWhatWasNotRead(program);
            reportDamagedDatabases(program.engines.databases());
            throw;
        }
    }
    endBatch(program, *writes, file);
}

void tellRoadFailure(Program& program, const std::exception& failure) {
    std::string what = failure.what();
    if (const auto* runTime = dynamic_cast<const vb::Failure*>(&failure))
        what += " (run-time error " + std::to_string(static_cast<int>(runTime->number())) + ")";
    platform::MessageRequest message;
    message.prompt = "The step stopped at an error before its end: " + what + ".";
    message.buttons = platform::MsgBoxButtons::OKOnly;
    message.icon = platform::MsgBoxIcon::Critical;
    program.dialogs().msgBox(message);
}

}  // namespace facetrix
