// What the start-up road stores for the stone: each record holds this stone's values and
// each laboratory's row its own grade, on the installed grading data.

#include "app/run_report.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/profile_readers.h"
#include "forms/forms.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "support/sql_script.h"
#include "vb/number.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::GradedHome;

// The multi-grading's IIDGR row carries IIDGR's grade, not the one the main window shows
// for the selected laboratory.
TEST(StoneRecordsRoad, TheMultiGradingsIidgrRowCarriesIidgrsOwnGrade) {
    GradedHome t("older_generation.txt");
    sqlScript(t.home() / "Class.mdb",
              "INSERT INTO MultiData (Shape, CutLab, SymLab) SELECT 'Brilliant', 'IIDGR', 'GIA' WHERE NOT EXISTS "
              "(SELECT 1 FROM MultiData WHERE Shape = 'Brilliant' AND CutLab = 'IIDGR');");
    t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "0");
    t.road();
    ASSERT_EQ(t.window().FinalGrade.Caption(), "0 Ideal");
    const std::string iidgr = t.reportRow("YK08_IIDGR")["A_OVERALL"];
    EXPECT_EQ(iidgr, "Excellent");
    const auto rows = t.reportRows("select CUT_OVER from RoundCutSym where CUT_LAB = 'IIDGR'");
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) EXPECT_EQ(row.at("CUT_OVER"), iidgr);
}

// A fancy stone's symmetry is graded from its own deviations, in the result table and in
// "Grade.txt" alike.
TEST(StoneRecordsRoad, AFancyStonesSymmetryIsGradedFromItsDeviations) {
    struct Case {
        const char* key;  // a deviation given another value, "" for the sample's
        const char* value;
        const char* symmetry;
    };
    const Case cases[] = {
        {"", "", "Excellent"},
        {"TABLE_PC_DEV", "7.00", "Fair"},
        {"PAVILION_ANGLE_DEG_DEV", "2.00", "Good"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        GradedHome t("oval.txt");
        if (*c.key) t.setKey(c.key, c.value);
        t.options({{"ExCutSym", "1"}});
        t.road();
        const auto rows = t.reportRows("select SYM_LAB, SYM_OVER from FancyRoundCutSym");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows.front().at("SYM_LAB"), "IGI");
        EXPECT_EQ(rows.front().at("SYM_OVER"), c.symmetry);
        t.program.forms.get<ReportForm>(t.program).GradeFileStream.flush();  // held open by the window
        const std::string grades = t.read("Grade.txt");
        EXPECT_NE(grades.find(std::string("IGI_SYM_Over=") + c.symmetry + "\r\n"), std::string::npos) << grades;
        if (*c.key) {
            const std::string line = "IGI_SYM_" + std::string(c.key) + "_=" + std::string(c.symmetry) + "\r\n";
            EXPECT_NE(grades.find(line), std::string::npos) << grades;
        }
    }
}

// With "AutoRecut" the actual record and each laboratory's actual grade keep the stone as
// loaded; the proposal goes into the recut record. The printout says that the main window
// shows the proposal, and which class its tab shows.
TEST(StoneRecordsRoad, TheAutomaticRecutLeavesTheActualRecordAsLoaded) {
    const char* const columns[] = {"Weight",         "DIAMETER_1",     "TABLE_PC",          "CROWN_ANGLE",
                                   "PAVILION_ANGLE", "TOTAL_DEPTH_PC", "AGS_OVERALL_GRADE", "GIA_OVERALL_GRADE"};
    GradedHome loaded("poor_stone.txt");
    loaded.road();
    auto asLoaded = loaded.reportRow("YK08_ACTUAL");
    ASSERT_EQ(asLoaded["ACT_AGS_OVERALL_GRADE"], "10 Poor");

    GradedHome t("poor_stone.txt");
    t.options({{"AutoRecut", "1"}});
    t.road();
    auto actual = t.reportRow("YK08_ACTUAL");
    auto recut = t.reportRow("YK08_RECUT");
    for (const char* c : columns) EXPECT_EQ(actual["ACT_" + std::string(c)], asLoaded["ACT_" + std::string(c)]) << c;
    // The proposal differs from the stone, and its record says so.
    EXPECT_EQ(recut["RCT_TABLE_PC"].back(), '*');
    EXPECT_NE(vb::Val(recut["RCT_TABLE_PC"]), vb::Val(actual["ACT_TABLE_PC"]));
    const auto ags = t.reportRow("YK08_AGS");
    EXPECT_EQ(ags.at("A_OVERALL"), "10 Poor");
    EXPECT_NE(ags.at("R_OVERALL"), "10 Poor");

    std::ostringstream report, errors;
    printRunReport(t.program, report, errors);
    EXPECT_NE(report.str().find("The main window shows a proposal, not the stone as loaded"), std::string::npos)
        << report.str();
    // The tabs show the proposal's classes, and the printout names the one that differs
    // from the laboratory's stored grade.
    for (int i = 0; i < kLabCount; ++i)
        EXPECT_EQ(t.window().ScLabo[i].Caption(), t.program.grading.tabTexts[static_cast<size_t>(i)]) << i;
    const std::string agsTab = t.program.grading.tabTexts[lab::AGS];
    ASSERT_EQ(agsTab.rfind("AGS\r", 0), 0u) << agsTab;
    ASSERT_NE(agsTab, "AGS\r10 Poor");
    EXPECT_NE(report.str().find("AGS: 10 Poor (the main window shows \"" + agsTab.substr(4) + "\")\n"),
              std::string::npos)
        << report.str();
    std::ostringstream plain;
    printRunReport(loaded.program, plain, errors);
    EXPECT_EQ(plain.str().find("proposal"), std::string::npos) << plain.str();
}

// A column the printout reads that the reports database lacks prints as an empty value,
// never as its own name, and the rest of the printout stays as it was.
TEST(StoneRecordsRoad, AColumnTheRecordLacksPrintsAsEmpty) {
    GradedHome t("older_generation.txt");
    t.road();
    std::ostringstream before, after, err;
    printRunReport(t.program, before, err);
    sqlScript(t.home() / "Reports.mdb", "ALTER TABLE YK08_ACTUAL RENAME COLUMN ACT_GIA_BORDER_LINE TO ACT_RENAMED;");
    printRunReport(t.program, after, err);
    const std::string line = "  Cut border line: ";
    std::string expected = before.str();
    const auto at = expected.find(line);
    ASSERT_NE(at, std::string::npos) << expected;
    const auto value = at + line.size();
    ASSERT_NE(expected[value], '\n') << "the sample's cut border line is empty";
    expected.replace(value, expected.find('\n', value) - value, writtenValue(""));
    EXPECT_EQ(after.str(), expected);
}

// A recut record whose table lacks a column of the actual record's layout (its spread): each
// recut value is marked "*" against the actual value of its own name ("RCT_" for "ACT_"), so
// a value is marked exactly where it differs from its own, never against the value of the
// column beside it, and an empty value is never marked.
TEST(StoneRecordsRoad, RecutMarksPairTheColumnsByName) {
    GradedHome t("poor_stone.txt");
    sqlScript(t.home() / "Reports.mdb", "ALTER TABLE YK08_RECUT DROP COLUMN RCT_Spread;");
    t.road();
    const auto actual = t.reportRow("YK08_ACTUAL");
    const auto recut = t.reportRow("YK08_RECUT");
    ASSERT_FALSE(recut.empty());
    int marked = 0;
    for (const auto& [column, value] : recut) {
        const std::string own = column.rfind("RCT_", 0) == 0 ? "ACT_" + column.substr(4) : column;
        ASSERT_TRUE(actual.count(own)) << column;
        const std::string& was = actual.at(own);
        const bool mark = !value.empty() && value.back() == '*';
        const std::string written = mark ? value.substr(0, value.size() - 1) : value;
        const bool same =
            written == was || (vb::IsNumeric(written) && vb::IsNumeric(was) && vb::Val(written) == vb::Val(was));
        EXPECT_EQ(mark, !same && !was.empty() && !written.empty()) << column << ": " << value << " beside " << was;
        marked += mark ? 1 : 0;
    }
    // The road's proposal is the stone as loaded: only the weight, estimated, is another.
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(recut.at("RCT_Weight").back(), '*');
}

namespace {

// The rows of the shape's result table by laboratory pair (a pair graded twice keeps its
// last row), every column but the row number; and the rows of the stone tables.
std::map<std::string, std::map<std::string, std::string>> resultRowsByPair(GradedHome& t) {
    std::map<std::string, std::map<std::string, std::string>> rows;
    for (auto row : t.reportRows("Select * from RoundCutSym order by rowid")) {
        const std::string pair = row["CUT_LAB"] + "/" + row["SYM_LAB"];
        row.erase("RID");
        rows[pair] = row;
    }
    return rows;
}
// The columns where two rows differ, each with both values; "" when none does.
std::string differences(const std::map<std::string, std::string>& row,
                        const std::map<std::string, std::string>& expected) {
    std::string out;
    for (const auto& [column, value] : expected) {
        const auto at = row.find(column);
        const std::string now = at == row.end() ? "(no column)" : at->second;
        if (now != value) out += column + ": " + now + " where " + value + "; ";
    }
    return out;
}
std::vector<std::map<std::string, std::string>> stoneTableRows(GradedHome& t) {
    std::vector<std::map<std::string, std::string>> rows;
    for (int n = 1; n <= 7; ++n) rows.push_back(t.reportRow("Round" + std::to_string(n)));
    return rows;
}

}  // namespace

// While the window shows a recut proposal, the commands that grade the laboratory pairs
// again grade the stone the actual record holds into every row of the result table, and
// compute the stone tables' figures from it; the window and the recut record keep the
// proposal.
TEST(StoneRecordsRoad, PairsGradedBesideAProposalAreTheActualStonesEveryOne) {
    struct Proposal {
        const char* name;
        bool autoRecut;
    };
    struct Command {
        const char* name;
        void (*press)(GradedHome&);
    };
    const Command commands[] = {
        {"Load Reports", [](GradedHome& t) { t.window().loadReportsButton.click(); }},
        {"the cut laboratory chosen again",
         [](GradedHome& t) {
             auto& list = t.window().cboCutLab;
             for (int i = 0; i < list.ListCount(); ++i)
                 if (list.List(i) == list.Text()) return list.userChoose(i);
             ADD_FAILURE() << "no entry " << list.Text();
         }},
    };
    for (const Proposal& proposal : {Proposal{"the automatic recut", true}, Proposal{"Recut in [EX] Sym", false}}) {
        for (const Command& command : commands) {
            SCOPED_TRACE(std::string(proposal.name) + ", then " + command.name);
            GradedHome t("poor_stone.txt");
            if (proposal.autoRecut) t.options({{"AutoRecut", "1"}});
            t.road();
            const auto pairs = resultRowsByPair(t);
            const auto stoneTables = stoneTableRows(t);
            ASSERT_EQ(pairs.at("GIA/GIA").at("CUT_OVER"), "GIA-F");
            if (!proposal.autoRecut) t.window().recutGradeSymButtons[0].click();
            const auto shown = t.program.input.ShownParams;
            const auto tabs = t.program.grading.tabTexts;
            const auto recut = t.reportRow("YK08_RECUT");
            ASSERT_NE(vb::Val(t.program.input.StoneParams[stone::Table]), 68) << "a proposal is shown";
            for (int press = 1; press <= 2; ++press) {
                command.press(t);
                for (const auto& [pair, row] : resultRowsByPair(t)) {
                    ASSERT_TRUE(pairs.contains(pair)) << pair;
                    EXPECT_EQ(differences(row, pairs.at(pair)), "") << pair << ", press " << press;
                }
                const auto tables = stoneTableRows(t);
                for (std::size_t n = 0; n < tables.size(); ++n)
                    EXPECT_EQ(differences(tables[n], stoneTables[n]), "") << "Round" << n + 1 << ", press " << press;
                EXPECT_EQ(t.program.input.ShownParams, shown) << "press " << press;
                EXPECT_EQ(t.program.grading.tabTexts, tabs) << "press " << press;
                EXPECT_EQ(t.reportRow("YK08_RECUT"), recut) << "press " << press;
            }
        }
    }
}
