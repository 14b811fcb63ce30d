// The stone shown and the working export it was loaded with.

#include "input/shown_stone_identity.h"

#include "common/profile_readers.h"
#include "input/input_state.h"
#include "input/stone_entries.h"
#include "platform/fs.h"
#include "platform/ini.h"
#include "platform/plain_file.h"
#include "program.h"
#include "vb/failure.h"

#include <utility>

namespace facetrix {

namespace {

// Leaves one of three states: bytes set, a reason in unreadable, or neither of them when there is
// no file. workingExportHolds compares two such reads, so the states must stay distinct.
WorkingExportRead readWorkingExport(const Program& program) {
    WorkingExportRead now;
    platform::OpenedFile file(program.folder.find("Test.txt"), platform::kLargestTextFile);
    // Tested before ok(), so that absence leaves both members empty, which is what missing() looks
    // for.
    if (file.missing()) return now;
    if (!file.ok()) {
        now.unreadable = file.refusal();
        return now;
    }
    try {
        now.bytes = file.readAll();
    } catch (const vb::Failure& failure) {
        // The throw comes before the assignment, so bytes stays unset and only the reason is kept.
        now.unreadable = failure.what();
    }
    return now;
}

// The export as it stands now, and its reading for the grading of the stone shown.
void keepWorkingExport(ShownStoneIdentity& shown, WorkingExportRead now) {
    // Must run before the move on the next line, which takes the text out of now. Without bytes
    // the reading is null, and shownStoneExport then falls back to the file.
    shown.exportReading = now.bytes ? platform::profileOfText(*now.bytes) : nullptr;
    shown.exportAtLoad = std::move(now);
}

}  // namespace

void takeShownStone(Program& program, StoneRoad road, std::string id) {
    auto& shown = program.input.ShownIdentity;
    shown.id = std::move(id);
    shown.road = road;
    keepWorkingExport(shown, readWorkingExport(program));
}

void exportWrittenForShownStone(Program& program) {
    auto& shown = program.input.ShownIdentity;
    // Only the kept export is renewed; id and road stay. Without this, the program's own write
    // would compare as AnotherStone.
    if (shown.road != StoneRoad::None) keepWorkingExport(shown, readWorkingExport(program));
}

std::shared_ptr<const platform::ParsedProfile> shownStoneExport(const Program& program) {
    const auto& shown = program.input.ShownIdentity;
    if (shown.road != StoneRoad::None && shown.exportReading) return shown.exportReading;
    return platform::profileReading(program.folder.find("Test.txt"));
}

WorkingExportRead shownStoneExportText(const Program& program) {
    const auto& shown = program.input.ShownIdentity;
    // Decided by the road alone: a stone loaded without an export gets that missing state back,
    // not a file that appeared later.
    return shown.road == StoneRoad::None ? readWorkingExport(program) : shown.exportAtLoad;
}

// Drops only the parsed reading. The id, road and exportAtLoad stay until takeShownStone, so
// workingExportHolds still compares with the previous load.
void forgetShownExport(Program& program) { program.input.ShownIdentity.exportReading.reset(); }

ExportHolds workingExportHolds(const Program& program) {
    const auto& shown = program.input.ShownIdentity;
    if (shown.road == StoneRoad::None) return ExportHolds::NoStoneShown;
    const WorkingExportRead now = readWorkingExport(program);
    // Compared before the missing test: an export absent at the load and still absent is equal,
    // hence StoneShown, not NoExport.
    if (now == shown.exportAtLoad) return ExportHolds::StoneShown;
    return now.missing() ? ExportHolds::NoExport : ExportHolds::AnotherStone;
}

std::string workingExportStoneId(const Program& program) {
    const WorkingExportRead now = readWorkingExport(program);
    if (!now.bytes) return {};
    const std::string id =
        xProfileString::ReadProfileString("NumericalParameters", "STONE_ID", platform::profileOfText(*now.bytes).get());
    // An id of "0" counts as none.
    return id == "0" ? std::string() : id;
}

std::string shownStoneFileId(Program& program, StoneIdReader reader) {
    if (!stoneHasScanExport(program.input)) return StoneKeyValues(program)("Stone_ID");
    const bool mainReader = reader == StoneIdReader::MainWindow;
    const auto& shown = program.input.ShownIdentity;
    if (shown.road == StoneRoad::None) {
        // No stone taken yet: the export as it stands is the one being loaded.
        return mainReader ? StoneKeyValues(program)("Stone_ID")
                          : xProfileString::ReadNumericalParameter(program, "Stone_ID");
    }
    // The local pointer keeps the reading alive while the readers below use its raw address.
    const auto loaded = shownStoneExport(program);
    return mainReader ? GetString("NumericalParameters", "Stone_ID", loaded.get())
                      : xProfileString::ReadNumericalParameter(loaded.get(), "Stone_ID");
}

std::string exportChangeText(const Program& program) {
    const auto& shown = program.input.ShownIdentity;
    // With id "A1" this gives "the stone shown, A1"; without one the comma goes too.
    const std::string stone = "the stone shown" + (shown.id.empty() ? std::string() : ", " + shown.id);
    switch (workingExportHolds(program)) {
        case ExportHolds::AnotherStone: {
            const std::string now = workingExportStoneId(program);
            return "The scan export Test.txt no longer holds " + stone + ": another export was written over it" +
                   (now.empty() ? std::string() : " (stone " + now + ")") + ".";
        }
        case ExportHolds::NoExport:
            return "The scan export Test.txt of " + stone + " is no longer beside the program.";
        default:
            return {};
    }
}

}  // namespace facetrix
