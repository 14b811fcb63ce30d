// An export opened from the main window's menu passes the check of the start-up road: a
// bad one is refused with the reason, and the stone shown, its working copies and its
// records stay as they were.
#include "common/grading_state.h"
#include "common/recut_state.h"
#include "common/result_panel.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "support/database_dump.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

// What the operator sees of the stone and what the program keeps of it.
struct Shown {
    // Both parameter arrays are copied whole, so a change in a single element makes two snapshots
    // differ.
    std::vector<std::string> stone, actual;
    std::vector<std::string> captions;
    // Holds the contents of the working copies, not their names, so a rewrite that alters a byte
    // shows.
    std::vector<std::string> files;
    std::string records;

    // Everything is copied by value, so a snapshot keeps the old state while the program goes on
    // changing.
    static Shown of(GradedHome& t) {
        Shown s;
        const auto& in = t.program.input;
        s.stone.assign(std::begin(in.StoneParams), std::end(in.StoneParams));
        s.actual.assign(std::begin(in.ActualParams), std::end(in.ActualParams));
        s.captions = {mainwin::stoneIdCaption(t.program),
                      mainwin::windowCaption(t.program),
                      t.program.recut.panel.loadedWeight(),
                      t.program.recut.panel.loadedGrade(),
                      t.program.grading.panel[panelRow::Overall],
                      in.CurrentStoneFile,
                      in.StoneIdWithCounter};
        // Cells 0 to 15 follow the seven texts above, which makes 23 captions in a fixed order;
        // equality compares them position by position.
        for (int i = 0; i <= 15; ++i) s.captions.push_back(t.program.recut.panel.cell(i));
        for (const char* name : {"Test.txt", "Test_sym.txt", "DMC_Original.txt", "DMC_Recut.txt"})
            s.files.push_back(t.read(name));
        s.records = facetrix::testing::dumpDatabase(t.home() / "Reports.mdb").rows;
        return s;
    }
    // The comparison covers each field of the struct, but a field added later says nothing until
    // of() fills it: left empty, it is equal in both snapshots.
    bool operator==(const Shown&) const = default;
};

// The sample with a key's value replaced.
std::string withValue(std::string text, const std::string& key, const std::string& value) {
    // The line break before the key and the "=" after it make the match exact: TABLE_PC does not
    // hit TABLE_PC_DEV. A key on the very first line is not found, as no line break precedes it.
    const auto at = text.find("\n" + key + "=");
    // An absent key gives the text back unchanged, so a case built on one would carry the plain
    // sample.
    if (at == std::string::npos) return text;
    // The 2 counts the line break and the "=": for TABLE_PC, 8 characters long, the value starts
    // 10 past the match.
    const auto from = at + key.size() + 2;
    // Replacing stops before the "\r", so the line ending survives and an empty value leaves
    // "KEY=".
    return text.replace(from, text.find('\r', from) - from, value);
}

}  // namespace

// One program runs through all the cases and each is compared with the same first snapshot, so a
// trace left by one refusal also fails the cases after it.
TEST(MenuExportCheck, ABadExportIsRefusedAndTheStoneShownStays) {
    GradedHome t("older_generation.txt");
    t.road();
    // Without a loaded stone, the check that the stone shown stays would prove little.
    ASSERT_TRUE(t.program.input.StoneLoaded);
    const std::string sample = t.read("Test.txt");
    struct Case {
        const char* name;
        std::string text;
        // A fragment looked for anywhere in the prompt, not its full text.
        const char* message;
    };
    // Each text is the sample with one alteration. The oversized one gains a line of more than
    // 1,048,576 characters.
    const std::vector<Case> cases = {
        {"a repeated key", sample + "TABLE_PC=150\r\n", "gives the key TABLE_PC more than once"},
        {"a value that is no number", withValue(sample, "CROWN_ANGLE_DEG", "NaN"), "not a number: CROWN_ANGLE_DEG=NaN"},
        {"an unphysical value", withValue(sample, "PAVILION_ANGLE_DEG", "89"),
         "impossible value: PAVILION_ANGLE_DEG=89"},
        {"a deviation that is no number", withValue(sample, "TABLE_PC_DEV", "NaN"), "not a number: TABLE_PC_DEV=NaN"},
        {"a pavilion angle no diamond has", withValue(sample, "PAVILION_ANGLE_DEG", "60"),
         "impossible value: PAVILION_ANGLE_DEG=60 (a polished diamond's PAVILION_ANGLE_DEG lies from 25 to 55)"},
        {"no table", withValue(sample, "TABLE_PC", ""), "has no readable TABLE_PC"},
        {"a table its facets contradict", withValue(sample, "TABLE_PC", "73"), "gives TABLE_PC=73 where"},
        {"an unknown cutting type", withValue(sample, "CUTTING_TYPE", "Tarvo"), "does not know: CUTTING_TYPE=Tarvo"},
        {"no cutting type", withValue(sample, "CUTTING_TYPE", ""), "names no CUTTING_TYPE"},
        {"too large", sample + ";" + std::string(1 << 20, 'x') + "\r\n", "is too large"},
        {"not text", std::string("\xFF\xFE", 2) + sample, "is not readable text"},
        {"an oval", withValue(sample, "CUTTING_TYPE", "Oval"),
         "is of cutting type Oval: the main window grades polished round brilliants only"},
        {"a princess", withValue(sample, "CUTTING_TYPE", "Princess"),
         "Princess: the main window grades polished round brilliants only. A stone of that cutting type is graded on "
         "the report window"},
        {"a rough stone", withValue(sample, "CUTTING_TYPE", "Rough"),
         "Rough: the main window grades polished round brilliants only. The program grades no stone"},
    };
    // The export lies apart from "Test.txt", whose contents are part of the snapshot: writing the
    // bad text there would itself break the comparison.
    const fs::path chosen = t.home() / "Archive" / "BAD_1-.txt";
    fs::create_directories(chosen.parent_path());
    const Shown before = Shown::of(t);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.root.write(fs::relative(chosen, t.root.path()), c.text);
        // Prompts pile up from case to case, so the count before the click is kept and exactly one
        // more is expected.
        const auto prompts = t.dialogs.prompts().size();
        // The answer is set before the click, which asks for the file.
        t.dialogs.answerOpenFile(chosen.string());
        t.window().MnuLoadHPData.click();
        const auto shown = t.dialogs.prompts();
        // Stops the test here, since back() below needs at least one prompt.
        ASSERT_EQ(shown.size(), prompts + 1);
        EXPECT_NE(shown.back().find(c.message), std::string::npos) << shown.back();
        EXPECT_NE(shown.back().find("BAD_1-.txt"), std::string::npos) << shown.back();
        EXPECT_NE(shown.back().find("The export was not opened"), std::string::npos) << shown.back();
        EXPECT_TRUE(Shown::of(t) == before) << "the stone shown, its files and its records stay";
    }

    // The same road opens a good export, its table within a scanner's agreement with its
    // facets, written with blanks and quotes, and shows it.
    t.root.write(fs::relative(chosen, t.root.path()), withValue(sample, "TABLE_PC", " \"56.80\" "));
    t.dialogs.answerOpenFile(chosen.string());
    t.window().MnuLoadHPData.click();
    // The value written as " "56.80" " arrives without blanks, quotes and the trailing zero.
    EXPECT_EQ(t.program.input.StoneParams[stone::Table], "56.8");
    // Shows that the snapshot does notice an opened export, so the equalities above are not empty.
    EXPECT_FALSE(Shown::of(t) == before);
}
