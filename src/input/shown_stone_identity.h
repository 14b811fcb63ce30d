// Which stone the windows show, kept in one place: its id, the working export
// "Test.txt" as it was when the stone was loaded, and the road the stone is on (the main
// window's round brilliant, or a shape graded on the report window). A stone newly loaded
// replaces it whole. The scanner writes the next stone's export over "Test.txt" while the
// windows still show the last one: every command that reads the working export again asks
// here first whether it still holds the stone shown.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace facetrix {

struct Program;
namespace platform {
struct ParsedProfile;
}

enum class StoneRoad { None, MainWindow, ReportWindow };

// The working export as read at one moment: its bytes, or why it could not be read as a
// plain file; neither when it was missing.
struct WorkingExportRead {
    std::optional<std::string> bytes;
    std::string unreadable;
    bool missing() const { return !bytes && unreadable.empty(); }
    bool operator==(const WorkingExportRead&) const = default;
};

struct ShownStoneIdentity {
    std::string id;
    // The working export as it was at the load (kept whole: it is a few kilobytes, and
    // comparing it costs less than digesting it).
    WorkingExportRead exportAtLoad;
    StoneRoad road = StoneRoad::None;
    // The same read as the readers take it: what grading the stone shown reads,
    // whatever the scanner writes over the file later. None while a stone is being loaded.
    std::shared_ptr<const platform::ParsedProfile> exportReading;
};

// What the working export holds against the stone shown.
enum class ExportHolds {
    StoneShown,    // the export the stone was loaded with (or still none, as then)
    NoStoneShown,  // no stone is shown: nothing to compare with
    AnotherStone,  // another export was written in its place
    NoExport,      // the export the stone was loaded with is gone
};

// The stone loaded now, on its road and under its id, with the working export as it stands.
void takeShownStone(Program& program, StoneRoad road, std::string id);
// The program wrote to the working export itself (the stone-data export's grade lines): the
// export as it now stands still holds the stone shown.
void exportWrittenForShownStone(Program& program);
ExportHolds workingExportHolds(const Program& program);
// The change named for the grader, for an export that holds no longer the stone shown:
// "The scan export Test.txt no longer holds the stone shown, SAMPLE-001: the scanner wrote
// stone SAMPLE-POOR over it." ("" while it holds it).
std::string exportChangeText(const Program& program);
// The stone id the working export now names ("" without one).
std::string workingExportStoneId(const Program& program);

// The scan export of the stone shown, for its grading: the working export as it was at the
// load, or while a stone is being loaded (none is kept yet) the working export as it stands.
std::shared_ptr<const platform::ParsedProfile> shownStoneExport(const Program& program);
// The same export as it was written: its bytes at the load, or why there are none (the
// stone was loaded without one beside the program, or it could not be read then). With no
// stone shown, the working export as it stands.
WorkingExportRead shownStoneExportText(const Program& program);
// A stone is being loaded from the working export: its grading reads the export as it stands
// until the stone is taken (takeShownStone).
void forgetShownExport(Program& program);
// Which window's reader takes the stone id: the main window's (and the print's) gives "-" for
// a missing key, the report window's export the untouched buffer.
enum class StoneIdReader { MainWindow, ReportWindow };
// The stone id that names a printed or exported file of the stone shown: its Stone_ID in the
// working export as the stone was loaded with it, never in one the scanner wrote since; for
// a stone opened from a stone file, the file's own id.
std::string shownStoneFileId(Program& program, StoneIdReader reader);

}  // namespace facetrix
