// The File menu's commands that write the stone shown to a file the grader names: each writes
// that stone whole, whatever the scanner wrote over the working export since or with it gone,
// or says why it wrote nothing; a file it cannot write is named with the reason, and nothing
// of it is left half written.
#include "forms/windows/main_window_controls.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "support/database_dump.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace facetrix;
using facetrix::testing::fileBytes;
using facetrix::testing::GradedHome;
using facetrix::testing::kSamples;
namespace fs = std::filesystem;

namespace {

std::string allPrompts(GradedHome& t) {
    std::string text;
    for (const auto& p : t.dialogs.prompts()) text += p + "\n";
    return text;
}

struct FileCommand {
    const char* name;
    const char* file;  // the name the grader gives
    forms::Menu& (*entry)(frmgrading&);
    // What the file written holds of the stone shown, and never of the other stone.
    const char* holds;
};

const FileCommand kCommands[] = {
    {"Save...", "stone.ykd", [](frmgrading& w) -> forms::Menu& { return w.MnuSaveYKData; }, "6.450,56.3,"},
    {"Save As...", "copy.txt", [](frmgrading& w) -> forms::Menu& { return w.MnuSaveAsYKData; }, "STONE_ID=SAMPLE-001"},
    {"Export Data...", "data.txt", [](frmgrading& w) -> forms::Menu& { return w.MnuExpData; },
     "ACT_STONE_ID_label=Stone_ID= SAMPLE-001"},
    {"Export DMC Data", "dmc.txt", [](frmgrading& w) -> forms::Menu& { return w.MnuDMC; }, "Diameter,mm=6.450"},
};

}  // namespace

TEST(FileCommands, EachWritesTheStoneShownWhateverTheScannerDidToTheWorkingExport) {
    struct Change {
        const char* name;
        std::function<void(GradedHome&)> make;
    };
    const Change changes[] = {
        {"another stone's export written over it",
         [](GradedHome& t) {
             fs::copy_file(kSamples / "poor_stone.txt", t.home() / "Test.txt", fs::copy_options::overwrite_existing);
         }},
        {"the export gone", [](GradedHome& t) { fs::remove(t.home() / "Test.txt"); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        GradedHome t("older_generation.txt");
        t.road();
        ASSERT_TRUE(t.program.input.StoneLoaded);
        change.make(t);
        for (const FileCommand& command : kCommands) {
            SCOPED_TRACE(command.name);
            const fs::path file = t.home() / "out" / command.file;
            fs::create_directories(file.parent_path());
            t.program.input.CurrentStoneFile.clear();  // a first save: the name is asked for
            t.dialogs.clearCalls();
            t.dialogs.answerSaveFile(file.string());
            t.program.forms.runUserRoad([&] { command.entry(t.window()).click(); });
            EXPECT_EQ(allPrompts(t), "");
            ASSERT_TRUE(fs::exists(file));
            const std::string written = fileBytes(file);
            EXPECT_NE(written.find(command.holds), std::string::npos) << written;
            EXPECT_EQ(written.find("SAMPLE-POOR"), std::string::npos) << written;
        }
        // "Save As..." writes the export the stone was loaded with, byte for byte, and "Export
        // Data..." that export and the stone's records after it.
        const std::string loaded = fileBytes(kSamples / "older_generation.txt");
        EXPECT_EQ(fileBytes(t.home() / "out" / "copy.txt"), loaded);
        EXPECT_EQ(fileBytes(t.home() / "out" / "data.txt").substr(0, loaded.size()), loaded);
    }
}

TEST(FileCommands, AFileThatCannotBeWrittenIsNamedWithWhyAndNothingIsWritten) {
    GradedHome t("older_generation.txt");
    t.road();
    const fs::path gone = t.home() / "gone";
    for (const FileCommand& command : kCommands) {
        SCOPED_TRACE(command.name);
        const fs::path file = gone / command.file;
        t.program.input.CurrentStoneFile.clear();
        t.dialogs.clearCalls();
        t.dialogs.answerSaveFile(file.string());
        t.program.forms.runUserRoad([&] { command.entry(t.window()).click(); });
        const std::string said = allPrompts(t);
        ASSERT_EQ(t.dialogs.prompts().size(), 1u) << said;
        EXPECT_NE(said.find(file.string()), std::string::npos) << said;
        EXPECT_NE(said.find("does not exist"), std::string::npos) << said;
        EXPECT_FALSE(fs::exists(gone));
        EXPECT_TRUE(t.program.input.CurrentStoneFile.empty()) << "no file named as the stone's that was not written";
    }
}
