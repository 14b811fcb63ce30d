// A stone opened from a stone file after another stone's scan export is the one stone of
// the window, its records, the stone tables, the result table and the reports: its own
// values and the grades they give, and "-" for what needs the scan's facet measurements,
// which a stone file does not hold; never a value of the export graded before.
#include "app/frmgrading.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/recut_state.h"
#include "common/result_panel.h"
#include "common/scan_export_entries.h"
#include "common/symmetry_state.h"
#include "export/stone_data_window.h"
#include "forms/forms.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "input/stone_entries.h"
#include "reportdb/stone_record.h"
#include "support/main_window_load.h"
#include "vb/number.h"
#include "vb/text.h"

#include <array>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::GradedHome;
using facetrix::testing::kSamples;

namespace {

// What a road stored of the stone graded, by laboratory: the window's tabs, each pair's cut
// grade in the result table and each laboratory's overall grade in its table.
struct Grades {
    std::array<std::string, kLabCount> tabs;
    std::map<std::string, std::string> pairs;
    std::map<std::string, std::string> labs;
};

void expectSame(const Grades& g, const Grades& expected) {
    EXPECT_EQ(g.tabs, expected.tabs);
    EXPECT_EQ(g.pairs, expected.pairs);
    EXPECT_EQ(g.labs, expected.labs);
}

Grades gradesOf(GradedHome& t) {
    Grades g;
    g.tabs = t.program.grading.tabTexts;
    for (auto& row : t.reportRows("Select CUT_LAB, SYM_LAB, CUT_OVER from RoundCutSym"))
        g.pairs[row["CUT_LAB"] + "/" + row["SYM_LAB"]] = row["CUT_OVER"];
    for (const char* table :
         {"YK08_AGS", "YK08_AGSGOLD", "YK08_GIA", "YK08_HA", "YK08_HRD09", "YK08_IGI", "YK08_USERLAB", "YK08_IIDGR"})
        g.labs[table] = t.reportRow(table)["A_OVERALL"];
    return g;
}

// The poor stone graded from its scan and saved as "poor.ykd", then the sample stone's
// export opened from the menu and graded: the working export is the sample's.
void savePoorThenGradeTheSample(GradedHome& t) {
    t.road();
    auto& w = t.window();
    t.dialogs.answerSaveFile((t.home() / "poor.ykd").string());
    w.MnuSaveYKData.click();
    t.dialogs.answerOpenFile((kSamples / "older_generation.txt").string());
    w.MnuLoadHPData.click();
}

void openPoor(GradedHome& t) {
    t.dialogs.answerOpenFile((t.home() / "poor.ykd").string());
    t.window().MnuOpen.click();
}

bool isSymmetryCell(const std::string& column) {
    const std::string upper = vb::UCase(column);
    return upper.rfind("SYM_", 0) == 0 && upper != "SYM_LAB";
}

}  // namespace

TEST(StoneFileRoad, TheOpenedStoneIsTheOneStoneOfEveryRecordTableAndReport) {
    // The poor stone graded from its own scan: its symmetry lowers none of its cut grades,
    // so they are the grades its proportions give.
    GradedHome scanned("poor_stone.txt");
    scanned.road();
    const Grades poor = gradesOf(scanned);
    ASSERT_EQ(poor.pairs.at("GIA/GIA"), "GIA-F");

    GradedHome t("poor_stone.txt");
    savePoorThenGradeTheSample(t);
    auto& w = t.window();
    ASSERT_EQ(gradesOf(t).pairs.at("GIA/GIA"), "GIA-E") << "the sample is graded next";
    // The keys of the sample's export: none the stone file lacks may hold a value now.
    std::set<std::string> sampleKeys;
    for (const auto& entry : scanExportEntries(t.home() / "Test.txt")) sampleKeys.insert(vb::UCase(entry.key));

    t.dialogs.clearCalls();
    openPoor(t);
    const auto told = t.dialogs.prompts();
    EXPECT_EQ(told.size(), 1u);
    EXPECT_TRUE(!told.empty() && told[0].find("its symmetry is not graded") != std::string::npos);
    ASSERT_EQ(vb::Val(t.program.input.StoneParams[stone::Table]), 68);

    std::map<std::string, std::string> own;
    for (const auto& entry : stoneOwnEntries(t.program.input)) own[vb::UCase(entry.key)] = entry.value;
    ASSERT_EQ(own.at("TABLE_PC"), "68");

    struct Road {
        const char* name;
        void (*press)(frmgrading&);
    };
    const Road roads[] = {
        {"the open", [](frmgrading&) {}},
        {"Load Reports", [](frmgrading& w) { w.loadReportsButton.click(); }},
        {"Load Reports again", [](frmgrading& w) { w.loadReportsButton.click(); }},
        {"Refresh Reports", [](frmgrading& w) { w.refreshReportsButton.click(); }},
        {"New Reports", [](frmgrading& w) { w.ToolBar.userClick(w.ToolBar.Buttons("NewReports").Index()); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        road.press(w);
        expectSame(gradesOf(t), poor);
        EXPECT_EQ(t.program.grading.panel[panelRow::StoneName], "Stone_ID= poor");
        EXPECT_EQ(w.aSYM.Text(), "-");

        const auto actual = t.reportRow("YK08_ACTUAL");
        EXPECT_EQ(vb::Val(actual.at("ACT_TABLE_PC")), 68);
        EXPECT_EQ(actual.at("ACT_STONE_ID"), "poor");
        EXPECT_EQ(actual.at("ACT_GIA_OVERALL_GRADE"), poor.pairs.at("GIA/GIA"));

        // The result table: no symmetry graded, in any pair.
        for (const auto& row : t.reportRows("Select * from RoundCutSym")) {
            for (const auto& [column, value] : row) {
                if (!isSymmetryCell(column)) continue;
                EXPECT_TRUE(value == "-" || value.empty()) << row.at("CUT_LAB") << " " << column << "=" << value;
            }
        }
        // The GIA symmetry record: every row and the overall grade "-".
        for (const auto& [column, value] : t.reportRow("GIA_Facetware_SYM")) {
            if (column.size() <= 2 || column.substr(column.size() - 2) != "_4") continue;
            EXPECT_EQ(value, "-") << column;
        }

        // The stone tables hold the opened stone's values, and no other key of the sample's.
        for (int n = 1; n <= 7; ++n)
            for (const auto& [column, value] : t.reportRow("Round" + std::to_string(n))) {
                const std::string key = vb::UCase(column);
                if (!sampleKeys.contains(key)) continue;
                if (own.contains(key))
                    EXPECT_EQ(value, own.at(key)) << "Round" << n << "." << column;
                else
                    EXPECT_EQ(value, "") << "Round" << n << "." << column;
            }
        // The main window's import computes the stone's figures; the report window's none.
        const std::string calculated = t.reportRow("Round5").at("Calc_Tbl");
        EXPECT_TRUE(calculated.empty() || vb::Val(calculated) == 68) << calculated;
        // The extra fields, which any report may print, and the id the printed file takes.
        for (const auto& [column, value] : t.reportRow("extra_Fields")) {
            const std::string key = vb::UCase(column);
            if (!sampleKeys.contains(key)) continue;
            EXPECT_EQ(value, own.contains(key) ? own.at(key) : "-") << column;
        }
        EXPECT_EQ(StoneKeyValues(t.program)("Stone_ID"), "poor");
    }
    t.program.forms.closeDown();
}

// The recut commands start again from the stone as loaded: for a stone opened from a stone
// file that is the file's stone as loaded, never the working export, another stone's.
TEST(StoneFileRoad, ARecutStartsFromTheOpenedStoneAsLoaded) {
    GradedHome t("poor_stone.txt");
    savePoorThenGradeTheSample(t);
    openPoor(t);
    auto& w = t.window();
    const ParamArray asLoaded = t.program.input.ActualParams;
    ASSERT_EQ(vb::Val(asLoaded[stone::Table]), 68);

    w.recutGradeSymButtons[0].click();
    // The values the search started from, as the command took them before its search (its
    // completion derives them again: the table from the rounded crown height, say).
    for (int k : {stone::Diameter, stone::Table, stone::CrownAngle, stone::PavilionAngle, stone::TotalDepth})
        EXPECT_NEAR(vb::Val(t.program.input.ParamSnapshot.at(static_cast<std::size_t>(k))), vb::Val(asLoaded.at(k)),
                    0.05)
            << "entry " << k;
    // The actual record keeps the opened stone.
    EXPECT_EQ(vb::Val(t.reportRow("YK08_ACTUAL").at("ACT_TABLE_PC")), 68);
    t.program.forms.closeDown();
}

// The commands that write the working export as the stone's ("Save As...", "Export
// Data...", the stone-data export) would write another stone's for a stone opened from a
// stone file: each says so and writes nothing, the working export included.
TEST(StoneFileRoad, TheCommandsThatWriteTheScanExportWriteNoneOfAnotherStone) {
    GradedHome t("poor_stone.txt");
    savePoorThenGradeTheSample(t);
    openPoor(t);
    auto& w = t.window();
    const std::string workingExport = t.read("Test.txt");
    struct Command {
        const char* name;
        forms::Menu& entry;
    };
    const Command commands[] = {
        {"\"Save As...\"", w.MnuSaveAsYKData},
        {"\"Export Data...\"", w.MnuExpData},
        {"\"Vuvide Data Export...\"", w.MnuStoneDataExport},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        for (int press = 1; press <= 2; ++press) {
            t.dialogs.clearCalls();
            t.dialogs.answerSaveFile((t.home() / "written.txt").string());
            c.entry.click();
            const auto told = t.dialogs.prompts();
            ASSERT_EQ(told.size(), 1u);
            EXPECT_NE(told[0].find(std::string("which holds no scan export: ") + c.name), std::string::npos) << told[0];
            EXPECT_FALSE(std::filesystem::exists(t.home() / "written.txt"));
            EXPECT_EQ(t.read("Test.txt"), workingExport);
            EXPECT_FALSE(t.program.forms.find<FrmStoneID>() && t.program.forms.find<FrmStoneID>()->Visible());
        }
    }
    t.program.forms.closeDown();
}

// A stone loaded from its export (Ctrl+H) and saved with no edit: the file's "as loaded"
// line holds the stone as loaded, entry for entry what the actual record stored and the
// stone shown, for an export of either generation (the newer one's GIA-rounded values
// stay out of it).
TEST(StoneFileRoad, TheAsLoadedLineOfASavedStoneHoldsTheValuesAsLoaded) {
    for (const char* sample : {"newer_generation.txt", "older_generation.txt"}) {
        SCOPED_TRACE(sample);
        GradedHome t(sample);
        t.road();
        auto& w = t.window();
        t.dialogs.answerOpenFile((t.home() / "Test.txt").string());
        w.MnuLoadHPData.click();
        t.dialogs.answerSaveFile((t.home() / "saved.ykd").string());
        w.MnuSaveYKData.click();
        std::vector<std::string> lines;
        for (const std::string& line : vb::Split(t.read("saved.ykd"), "\r\n"))
            if (!line.empty()) lines.push_back(line);
        ASSERT_EQ(lines.size(), 3u);
        const auto asLoaded = vb::Split(lines[0], ","), shown = vb::Split(lines[2], ",");
        ASSERT_EQ(asLoaded.size(), 54u);
        EXPECT_EQ(asLoaded, shown);
        const auto actual = t.reportRow("YK08_ACTUAL");
        for (const StoneColumn& column : kStoneColumns)
            EXPECT_DOUBLE_EQ(vb::Val(asLoaded.at(static_cast<std::size_t>(column.index))),
                             vb::Val(actual.at(std::string("ACT_") + column.name)))
                << column.name;
        t.program.forms.closeDown();
    }
}

namespace {

// The sample stone graded and saved as "whole.ykd": its three lines.
std::vector<std::string> savedSampleLines(GradedHome& t) {
    t.road();
    t.dialogs.answerSaveFile((t.home() / "whole.ykd").string());
    t.window().MnuSaveYKData.click();
    return vb::Split(t.read("whole.ykd"), "\r\n");
}

// A stone file to open and the words its refusal holds.
struct RefusedFile {
    const char* name;
    std::optional<std::string> text;  // none: the file is missing
    const char* why;
};

// Each file is refused by name with its reason: the stone shown, its stone as loaded, its
// grades and every record stay as they were.
void expectEachRefused(GradedHome& t, const std::vector<RefusedFile>& files) {
    auto& w = t.window();
    const auto recorded = t.storedRecords();
    const ParamArray shown = t.program.input.StoneParams, asLoaded = t.program.input.ActualParams;
    const auto tabs = t.program.grading.tabTexts;
    for (const RefusedFile& c : files) {
        SCOPED_TRACE(c.name);
        const auto file = t.home() / (std::string(c.name) + ".ykd");
        if (c.text) t.write(file.filename().string(), *c.text);
        t.dialogs.clearCalls();
        t.dialogs.answerOpenFile(file.string());
        w.MnuOpen.click();
        const auto told = t.dialogs.prompts();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find(file.string()), std::string::npos) << told[0];
        EXPECT_NE(told[0].find(c.why), std::string::npos) << told[0];
        EXPECT_NE(told[0].find("The stone shown stays as it was."), std::string::npos) << told[0];
        EXPECT_EQ(t.program.input.StoneParams, shown);
        EXPECT_EQ(t.program.input.ActualParams, asLoaded);
        EXPECT_EQ(t.program.grading.tabTexts, tabs);
        EXPECT_EQ(t.storedRecords(), recorded);
    }
}

}  // namespace

// A stone file that does not hold a stone whole (missing, empty, cut short, a "#" missing or
// doubled, a value too many, a letter in a number) is refused by name: the stone shown, its
// stone as loaded and every record stay as they were.
TEST(StoneFileRoad, AStoneFileNotWholeIsRefusedByNameAndChangesNothing) {
    GradedHome t("older_generation.txt");
    const auto lines = savedSampleLines(t);
    ASSERT_GE(lines.size(), 3u);
    const auto values = vb::Split(lines[2], ",");
    ASSERT_EQ(values.size(), 54u);
    std::string first20;
    for (int i = 0; i < 20; ++i) first20 += (i ? "," : "") + values[static_cast<std::size_t>(i)];
    std::string letter = lines[2];
    letter.replace(letter.find(",40.80,"), 7, ",4O.80,");
    expectEachRefused(
        t, {
               {"missing", std::nullopt, "(File not found"},
               {"empty", "", "holds no \"#\""},
               {"cut short", lines[0] + "\r\n#\r\n" + first20 + "\r\n", "Its stone as edited holds 20 values, not 54"},
               {"no divider", lines[0] + "\r\n", "holds no \"#\""},
               {"two dividers", lines[0] + "\r\n#\r\n" + lines[2] + "\r\n#\r\n", "holds 2 \"#\", not one"},
               {"a value too many", lines[0] + ",1\r\n#\r\n" + lines[2] + "\r\n",
                "Its stone as loaded holds 55 values, not 54"},
               {"a letter in a number", lines[0] + "\r\n#\r\n" + letter + "\r\n",
                "Value 5 of its stone as edited (PAVILION_ANGLE_DEG) is no number: \"4O.80\""},
           });
    t.program.forms.closeDown();
}

// A stone file whose values no polished round diamond has is refused whole by name before
// anything changes: a value outside the range a typed one keeps (checked as the file holds
// it, not as the opening's defaults would replace it: a table of 99 was graded as 60), in
// either block, a value the defaults work out from the others out of its range, a measure's
// extremes out of order, a stone as edited wider than its stone as loaded, a stone of
// another cutting type (an oval was graded on the round road). The stone shown, its stone
// as loaded and every record stay. (Each was taken, graded and stored; a negative diameter
// said AGS2006.mdb was damaged.)
TEST(StoneFileRoad, AStoneFileWithValuesNoDiamondHasIsRefusedWholeAndChangesNothing) {
    GradedHome t("older_generation.txt");
    const auto lines = savedSampleLines(t);
    ASSERT_GE(lines.size(), 3u);
    const auto loaded = vb::Split(lines[0], ","), edited = vb::Split(lines[2], ",");
    ASSERT_EQ(edited.size(), 54u);
    using Values = std::map<int, std::string>;
    const auto file = [&](const Values& asLoaded, const Values& asEdited) {
        auto a = loaded, e = edited;
        for (const auto& [i, v] : asLoaded) a[static_cast<std::size_t>(i)] = v;
        for (const auto& [i, v] : asEdited) e[static_cast<std::size_t>(i)] = v;
        return vb::Join(a, ",") + "\r\n#\r\n" + vb::Join(e, ",") + "\r\n";
    };
    expectEachRefused(
        t,
        {
            {"pavilion angle of 70", file({}, {{stone::PavilionAngle, "70"}}),
             "Its stone as edited holds PAVILION_ANGLE_DEG=70 (a polished diamond's PAVILION_ANGLE_DEG lies from 25 to "
             "55)"},
            {"negative diameter", file({}, {{stone::Diameter, "-6.450"}}),
             "Its stone as edited holds DIAMETER_MM=-6.450"},
            {"table of 99", file({}, {{stone::Table, "99"}}), "Its stone as edited holds TABLE_PC=99"},
            {"as loaded out of range", file({{stone::CrownAngle, "75"}}, {}),
             "Its stone as loaded holds CROWN_ANGLE_DEG=75"},
            {"a girdle worked out from a missing total depth",
             file({}, {{stone::TotalDepth, "-"}, {stone::GirdleBoneMin, "-"}}),
             "Its stone as edited leaves TOTAL_DEPTH_PC out (\"-\"), and nothing fills it with a value"},
            {"narrow minimum over its maximum",
             file({}, {{stone::GirdleNarrowMin, "2.95"}, {stone::GirdleNarrowMax, "2.04"}}),
             "Its stone as edited holds GIRDLE_NARROW_MIN=2.95 above GIRDLE_NARROW_MAX=2.04"},
            {"edited wider than as loaded", file({}, {{stone::Diameter, "6.500"}, {stone::DiameterMax, "6.510"}}),
             "Its stone as edited is wider than its stone as loaded: DIAMETER_MM=6.500 above 6.450"},
            {"an oval", file({{stone::CuttingType, "Oval"}}, {{stone::CuttingType, "Oval"}}),
             "Its stone as loaded is of cutting type Oval: the main window grades polished round brilliants only"},
        });
    // The whole file is opened.
    t.dialogs.clearCalls();
    t.dialogs.answerOpenFile((t.home() / "whole.ykd").string());
    t.window().MnuOpen.click();
    EXPECT_EQ(t.program.input.CurrentStoneFile, (t.home() / "whole.ykd").string());
    t.program.forms.closeDown();
}

namespace {

// What the records say of a stone and its edit: the stone columns of the actual and the
// recut record (the weight too), the fields the edit moved with their values as loaded,
// and the grade and weight shown as loaded.
struct EditRecords {
    std::map<std::string, std::string> actual, recut, edits;
    std::string gradeAsLoaded, weightAsLoaded;
    bool operator==(const EditRecords&) const = default;
};

EditRecords editRecordsOf(GradedHome& t) {
    EditRecords r;
    const auto actual = t.reportRow("YK08_ACTUAL"), recut = t.reportRow("YK08_RECUT");
    r.actual["Weight"] = actual.at("ACT_Weight");
    r.recut["Weight"] = recut.at("RCT_Weight");
    for (const StoneColumn& column : kStoneColumns) {
        r.actual[column.name] = actual.at(std::string("ACT_") + column.name);
        r.recut[column.name] = recut.at(std::string("RCT_") + column.name);
    }
    for (auto& row : t.reportRows("Select FIELD, LOADED from YK08_ACTUAL_EDITS")) r.edits[row["FIELD"]] = row["LOADED"];
    r.gradeAsLoaded = t.program.recut.panel.loadedGrade();
    r.weightAsLoaded = t.program.recut.panel.loadedWeight();
    return r;
}

std::ostream& operator<<(std::ostream& out, const EditRecords& r) {
    const auto map = [&](const char* name, const std::map<std::string, std::string>& m) {
        out << name << ":";
        for (const auto& [k, v] : m) out << " " << k << "=" << v;
        out << "\n";
    };
    map("actual", r.actual);
    map("recut", r.recut);
    map("edits", r.edits);
    return out << "as loaded: " << r.gradeAsLoaded << " " << r.weightAsLoaded << "\n";
}

void saveAs(GradedHome& t, const std::string& name) {
    t.dialogs.answerSaveFile((t.home() / name).string());
    t.window().MnuSaveYKData.click();
}

void openExport(GradedHome& t, const char* sample) {
    t.dialogs.answerOpenFile((kSamples / sample).string());
    t.window().MnuLoadHPData.click();
}

void openStoneFile(GradedHome& t, const std::string& name) {
    t.dialogs.answerOpenFile((t.home() / name).string());
    t.window().MnuOpen.click();
}

}  // namespace

// A stone file holds a stone as loaded and an edit of it: opened after another stone, the
// records say what they said when the edit was typed on the stone loaded from its scan (the
// edit in both records, the fields it moved with their values as loaded, the grade and
// weight as loaded), never the edit as a stone loaded so (the edit's grade as loaded, no
// field named edited).
TEST(StoneFileRoad, ASavedEditOpensAsItsStoneAsLoadedWithThatEditTyped) {
    GradedHome t("poor_stone.txt");
    t.road();
    typeIntoBox(t.window(), stone::Table, "62");
    const EditRecords typed = editRecordsOf(t);
    ASSERT_EQ(vb::Val(typed.actual.at("TABLE_PC")), 62);
    ASSERT_EQ(vb::Val(typed.edits.at("TABLE_PC")), 68);
    saveAs(t, "edited.ykd");
    openExport(t, "older_generation.txt");
    openStoneFile(t, "edited.ykd");
    EXPECT_EQ(editRecordsOf(t), typed);
    t.program.forms.closeDown();
}

// A recut proposal saved and opened again is that edit of its stone as loaded: the records
// name the fields the recut moved with their values as loaded, the grade as loaded is the
// stone's own, and RELOAD gives back the stone as loaded with no field named edited.
TEST(StoneFileRoad, ASavedRecutOpensAsAnEditOfItsStoneAsLoaded) {
    GradedHome t("poor_stone.txt");
    t.road();
    auto& w = t.window();
    const std::string gradeAsLoaded = t.program.recut.panel.loadedGrade();
    w.recutGradeSymButtons[0].click();
    const ParamArray asLoaded = t.program.input.ActualParams, proposal = t.program.input.StoneParams;
    ASSERT_NE(vb::Val(proposal[stone::Table]), vb::Val(asLoaded[stone::Table]));
    saveAs(t, "recut.ykd");
    openExport(t, "older_generation.txt");
    openStoneFile(t, "recut.ykd");

    const EditRecords opened = editRecordsOf(t);
    EXPECT_EQ(vb::Val(opened.actual.at("TABLE_PC")), vb::Val(proposal[stone::Table]));
    EXPECT_EQ(vb::Val(opened.actual.at("DIAMETER_1")), vb::Val(proposal[stone::Diameter]));
    ASSERT_TRUE(opened.edits.contains("TABLE_PC")) << opened;
    EXPECT_EQ(vb::Val(opened.edits.at("TABLE_PC")), vb::Val(asLoaded[stone::Table]));
    ASSERT_TRUE(opened.edits.contains("DIAMETER_1")) << opened;
    EXPECT_EQ(vb::Val(opened.edits.at("DIAMETER_1")), vb::Val(asLoaded[stone::Diameter]));
    EXPECT_EQ(opened.gradeAsLoaded, gradeAsLoaded);

    w.reloadActualButton.click();
    const EditRecords reloaded = editRecordsOf(t);
    EXPECT_EQ(vb::Val(reloaded.actual.at("TABLE_PC")), vb::Val(asLoaded[stone::Table]));
    EXPECT_EQ(vb::Val(reloaded.actual.at("DIAMETER_1")), vb::Val(asLoaded[stone::Diameter]));
    EXPECT_TRUE(reloaded.edits.empty()) << reloaded;
    EXPECT_EQ(reloaded.gradeAsLoaded, gradeAsLoaded);
    t.program.forms.closeDown();
}

// The recut-in-symmetry buttons of a stone file follow its own first GIA grade, whatever
// stone was shown before it: a GIA-E stone whose symmetry is not graded enables none, as
// after the sample stone, also after the poor stone (which left "Recut in [EX] Sym"
// enabled, and its press changed the opened stone).
TEST(StoneFileRoad, TheSymmetryRecutButtonsFollowTheOpenedStonesOwnGrade) {
    const auto buttons = [](frmgrading& w) {
        std::array<bool, 5> enabled{};
        for (int i = 0; i < 4; ++i) enabled[static_cast<std::size_t>(i)] = w.recutGradeSymButtons[i].Enabled();
        enabled[4] = w.recutOriginalSymButton.Enabled();
        return enabled;
    };
    GradedHome t("older_generation.txt");
    t.road();
    ASSERT_EQ(t.tabClass(2), "GIA-E");
    saveAs(t, "sample.ykd");
    auto& w = t.window();
    for (const char* before : {"older_generation.txt", "poor_stone.txt", "older_generation.txt"}) {
        SCOPED_TRACE(before);
        openExport(t, before);
        openStoneFile(t, "sample.ykd");
        EXPECT_EQ(buttons(w), (std::array<bool, 5>{})) << "no button for a GIA-E stone not graded in symmetry";
    }
    t.program.forms.closeDown();
}

// Every stone the window shows, saved, opens again as that stone: the values a command left
// follow from one another as the opening works them out, so none is refused or moved, and
// the grader's edit records what it recorded before the save. (After the star's arrow of five went past
// 100 %, the file saved was refused as no stone file.)
TEST(StoneFileRoad, EveryStoneTheWindowShowsSavesAndOpensAgainAsItself) {
    struct Command {
        const char* name;
        std::function<void(frmgrading&)> run;
    };
    const auto presses = [](frmgrading& w, int arrow, bool up, int times) {
        for (int i = 0; i < times; ++i) w.UpDown[arrow].userStep(up);
    };
    const Command commands[] = {
        {"a typed table", [](frmgrading& w) { typeIntoBox(w, stone::Table, "62"); }},
        {"a typed diameter", [](frmgrading& w) { typeIntoBox(w, stone::Diameter, "6.3"); }},
        {"a typed pavilion angle", [](frmgrading& w) { typeIntoBox(w, stone::PavilionAngle, "41.6"); }},
        {"a typed total depth", [](frmgrading& w) { typeIntoBox(w, stone::TotalDepth, "59"); }},
        {"a typed culet", [](frmgrading& w) { typeIntoBox(w, stone::Culet, "3"); }},
        {"a star of 52.5", [](frmgrading& w) { typeIntoBox(w, stone::Star, "52.5"); }},
        {"the star's arrow of five, twelve times up", [presses](frmgrading& w) { presses(w, 47, true, 12); }},
        {"the lower half's arrow of five, twenty times down", [presses](frmgrading& w) { presses(w, 48, false, 20); }},
        {"the table's arrow, three times down", [presses](frmgrading& w) { presses(w, stone::Table, false, 3); }},
        {"Recut in [EX] Sym", [](frmgrading& w) { w.recutGradeSymButtons[0].click(); }},
        {"Recut in [VG] Sym", [](frmgrading& w) { w.recutGradeSymButtons[1].click(); }},
        {"key U",
         [](frmgrading& w) {
             int key = 85;
             w.Form_KeyDown(key, 0);
         }},
        {"the tool bar's recut", [](frmgrading& w) { w.ToolBar.userClick(w.ToolBar.Buttons("AutoGRD").Index()); }},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        GradedHome t("poor_stone.txt");
        t.road();
        c.run(t.window());
        const ParamArray shown = t.program.input.StoneParams;
        // A recut proposal opens as an edit of its stone as loaded (the test above); the
        // grader's own edit opens as it was recorded.
        const bool proposal = t.program.input.ProposalShown;
        const EditRecords records = editRecordsOf(t);
        saveAs(t, "shown.ykd");
        openExport(t, "older_generation.txt");
        t.dialogs.clearCalls();
        openStoneFile(t, "shown.ykd");
        const auto told = t.dialogs.prompts();
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.back().find("This is not a stone file"), std::string::npos) << told.back();
        EXPECT_EQ(told.back().find(" were filled in: "), std::string::npos) << told.back();
        for (const StoneColumn& column : kStoneColumns)
            EXPECT_EQ(vb::Val(t.program.input.StoneParams.at(static_cast<std::size_t>(column.index))),
                      vb::Val(shown.at(static_cast<std::size_t>(column.index))))
                << column.name;
        if (!proposal) {
            EXPECT_EQ(editRecordsOf(t), records);
        }
        t.program.forms.closeDown();
    }
}

// A stone file is taken whole only where each value its edit changes is one its box takes
// typed, at and beside each range (a 0 where a 0 stands for no value is none); a value it
// leaves out ("-") is filled by the opening's defaults, or worked out from the others, and
// the opening names it; a value nothing fills, or one that disagrees with the values it
// follows from, refuses the file by name. (A table of 91 to 95 became 60, a lower-girdle
// depth or a girdle extreme of 0 a default, a crown height or weight of 0 was graded, a
// diameter left out was graded as none, a millimetre value was replaced, all without a word.)
TEST(StoneFileRoad, AStoneFileTakesWhatTheTypedBoxesTakeAndNamesWhatItFills) {
    GradedHome t("older_generation.txt");
    const auto lines = savedSampleLines(t);
    ASSERT_GE(lines.size(), 3u);
    const auto loaded = vb::Split(lines[0], ","), edited = vb::Split(lines[2], ",");
    ASSERT_EQ(edited.size(), 54u);
    enum class Outcome { Taken, Filled, Refused };
    struct Case {
        bool asLoaded;  // the value goes into the stone as loaded, else into the edit
        int entry;
        const char* value;
        Outcome outcome;
        const char* says;   // a refusal's words, or the value named as filled
        int worksOut = -1;  // the millimetre entry that follows from the value, left out ("-")
    };
    using O = Outcome;
    const Case cases[] = {
        {false, stone::Table, "19.99", O::Refused, "TABLE_PC=19.99 (a polished diamond's TABLE_PC lies from 20 to 95)"},
        {false, stone::Table, "20", O::Taken, "", stone::TableMm},
        {false, stone::Table, "91", O::Taken, "", stone::TableMm},
        {false, stone::Table, "95", O::Taken, "", stone::TableMm},
        {false, stone::Table, "95.01", O::Refused, "TABLE_PC=95.01"},
        {false, stone::Table, "-", O::Filled, "TABLE_PC=60"},
        {false, stone::PavilionAngle, "24.99", O::Refused, "PAVILION_ANGLE_DEG=24.99"},
        {false, stone::PavilionAngle, "55", O::Refused,
         "PAVILION_DEPTH_PC=43.07 where PAVILION_ANGLE_DEG=55.00 with CULET_PC=0.20 gives 71.26 to 71.41"},
        {false, stone::PavilionAngle, "55.01", O::Refused, "PAVILION_ANGLE_DEG=55.01"},
        {false, stone::CrownHeight, "0", O::Refused,
         "CROWN_HEIGHT_PC=0 (a polished diamond's CROWN_HEIGHT_PC lies from 0 "
         "to 60; a 0 in this box stands for no value)"},
        {false, stone::CrownHeight, "0.01", O::Refused,
         "TOTAL_DEPTH_PC=61.49 where CROWN_HEIGHT_PC=0.01, GIRDLE_WIDE_BEZEL=3.40 and PAVILION_DEPTH_PC=43.07 add up "
         "to 46.48",
         stone::CrownHeightMm},
        {false, stone::CrownHeight, "60.01", O::Refused, "CROWN_HEIGHT_PC=60.01"},
        {false, stone::LowerGirdleDepth, "0", O::Refused, "DEPTH_GIRDLE_FACET=0"},
        {false, stone::LowerGirdleDepth, "9.99", O::Refused, "DEPTH_GIRDLE_FACET=9.99"},
        {false, stone::LowerGirdleDepth, "100", O::Taken, ""},
        {false, stone::LowerGirdleDepth, "-", O::Filled, "DEPTH_GIRDLE_FACET=80"},
        {false, stone::Star, "-", O::Filled, "STAR_RATIO_PC=50"},
        {false, stone::GirdleBezelMin, "0", O::Refused, "GIRDLE_WIDE_BEZEL_MIN=0"},
        {false, stone::GirdleBezelMin, "0.01", O::Taken, "", stone::GirdleBezelMinMm},
        {false, stone::GirdleNarrowMax, "25", O::Taken, "", stone::GirdleNarrowMaxMm},
        {false, stone::GirdleNarrowMax, "25.01", O::Refused, "GIRDLE_NARROW_MAX=25.01"},
        {false, stone::Culet, "0", O::Taken, "", stone::CuletMm},
        {false, stone::Culet, "30.01", O::Refused, "CULET_PC=30.01"},
        {false, stone::Weight, "0", O::Refused, "CORRECTED_MASS=0"},
        {false, stone::Weight, "0.01", O::Taken, ""},
        {false, stone::Weight, "10000.01", O::Refused, "CORRECTED_MASS=10000.01"},
        {false, stone::DiameterDeviation, "0", O::Refused, "DIAMETER_DEV_PC=0"},
        {false, stone::Diameter, "-", O::Refused, "leaves DIAMETER_MM out (\"-\"), and nothing fills it"},
        {false, stone::PavilionDepth, "-", O::Refused, "leaves PAVILION_DEPTH_PC out"},
        {false, stone::TotalDepth, "-", O::Refused, "leaves TOTAL_DEPTH_PC out"},
        {false, stone::TableMm, "1.29", O::Refused,
         "holds TABLE_MM=1.29, which follows from its other values: they give 3.631"},
        {false, stone::TableMm, "-", O::Filled, "TABLE_MM=3.631"},
        {true, stone::Star, "-", O::Refused, "Its stone as loaded leaves STAR_RATIO_PC out"},
        {true, stone::Table, "95.01", O::Refused, "Its stone as loaded holds TABLE_PC=95.01"},
    };
    auto& w = t.window();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.asLoaded ? "as loaded " : "edit ") + std::to_string(c.entry) + "=" + c.value);
        auto a = loaded, e = edited;
        (c.asLoaded ? a : e)[static_cast<std::size_t>(c.entry)] = c.value;
        if (c.worksOut >= 0) e[static_cast<std::size_t>(c.worksOut)] = "-";
        t.write("case.ykd", vb::Join(a, ",") + "\r\n#\r\n" + vb::Join(e, ",") + "\r\n");
        t.dialogs.clearCalls();
        t.dialogs.answerOpenFile((t.home() / "case.ykd").string());
        const ParamArray before = t.program.input.StoneParams;
        w.MnuOpen.click();
        const auto told = t.dialogs.prompts();
        ASSERT_FALSE(told.empty());
        const std::string& said = told.back();
        const auto filledAt = said.find(" were filled in: ");
        switch (c.outcome) {
            case O::Refused:
                EXPECT_NE(said.find("This is not a stone file"), std::string::npos) << said;
                EXPECT_NE(said.find(c.says), std::string::npos) << said;
                EXPECT_EQ(t.program.input.StoneParams, before);
                break;
            case O::Taken:
                EXPECT_EQ(said.find("This is not a stone file"), std::string::npos) << said;
                EXPECT_EQ(vb::Val(t.program.input.StoneParams[static_cast<std::size_t>(c.entry)]), vb::Val(c.value));
                // Only the millimetres left out are named as filled.
                EXPECT_EQ(filledAt == std::string::npos, c.worksOut < 0) << said;
                break;
            case O::Filled:
                EXPECT_EQ(said.find("This is not a stone file"), std::string::npos) << said;
                ASSERT_NE(filledAt, std::string::npos) << said;
                EXPECT_NE(said.find(c.says, filledAt), std::string::npos) << said;
                const std::string says = c.says;
                EXPECT_EQ(vb::Val(t.program.input.StoneParams[static_cast<std::size_t>(c.entry)]),
                          vb::Val(says.substr(says.find('=') + 1)));
                break;
        }
    }
    t.program.forms.closeDown();
}
