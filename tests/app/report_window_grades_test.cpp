// Opening the report window from the main window's tool bar ("New Reports") runs the
// report road again on the stone the main window graded: the stored grades of every
// laboratory pair, their symmetry included, stay what they were. Its own "Load Reports"
// grades the pair its lists name into that pair's row, as the main window's choice does,
// and its lists offer the laboratories of the stone's shape.

#include "app/frmgrading.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"
#include "support/database_dump.h"

#include <gtest/gtest.h>
#include <string>

using facetrix::testing::GradedHome;

namespace {

// Every grade of the result table as one text: the columns but the FacetWare values
// ("..._VALUE"), which the report window's own FacetWare step supplies afresh.
std::string storedGrades(GradedHome& t) {
    std::string columns;
    for (const auto& c : t.reportRows("Select name from pragma_table_info('RoundCutSym')")) {
        const std::string& name = c.at("name");
        if (name.size() > 6 && name.compare(name.size() - 6, 6, "_VALUE") == 0) continue;
        columns += (columns.empty() ? "" : ",") + name;
    }
    std::string text;
    for (const auto& row : t.reportRows("Select " + columns + " from RoundCutSym order by RID")) {
        for (const auto& [name, value] : row) text += name + "=" + value + " ";
        text += "\n";
    }
    return text;
}

int entryOf(const facetrix::forms::ComboBox& box, const std::string& text) {
    for (int i = 0; i < box.ListCount(); ++i)
        if (box.List(i) == text) return i;
    ADD_FAILURE() << "no entry " << text;
    return -1;
}

std::vector<std::string> entries(const facetrix::forms::ComboBox& box) {
    std::vector<std::string> listed;
    for (int i = 0; i < box.ListCount(); ++i) listed.push_back(box.List(i));
    return listed;
}

}  // namespace

TEST(ReportWindowOpen, LeavesEveryStoredGradeAsItWas) {
    GradedHome t("older_generation.txt");
    t.road();
    // The sample's settings grade the GIA, AGS, AGS Gold and IIDGR cut with the GIA symmetry.
    const auto gia = t.reportRows("Select CUT_LAB, sym_Over from RoundCutSym where SYM_LAB='GIA' order by RID");
    ASSERT_EQ(gia.size(), 4u);
    for (const auto& row : gia) EXPECT_EQ(row.at("sym_Over"), "GIA-E") << row.at("CUT_LAB");
    const std::string grades = storedGrades(t);
    const auto others = facetrix::testing::dumpDatabase(t.home() / "Reports.mdb", {"Roundcutsym_2", "UserData"});

    t.window().ToolBar.userClick(24);  // "New Reports"

    EXPECT_EQ(storedGrades(t), grades);
    EXPECT_EQ(facetrix::testing::dumpDatabase(t.home() / "Reports.mdb", {"Roundcutsym_2", "UserData"}).rows,
              others.rows);
}

// After an edit the stored grades are the edited stone's; the report window imports the
// scan export again and grades its import, which then holds the edited values too.
TEST(ReportWindowOpen, KeepsTheGradesOfAnEditedStone) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    typeIntoBox(w, 2, "62");
    const auto agsRow = [&] { return t.reportRows("Select CUT_OVER from RoundCutSym where CUT_LAB='AGS'").at(0); };
    ASSERT_EQ(agsRow().at("CUT_OVER"), "6 Fair");
    const std::string grades = storedGrades(t);

    w.ToolBar.userClick(24);  // "New Reports"

    EXPECT_EQ(agsRow().at("CUT_OVER"), "6 Fair");
    EXPECT_EQ(storedGrades(t), grades);
}

// The report window's "Load Reports": with nothing changed it changes no stored grade; with
// a pair chosen in its lists it grades that pair into the pair's own row and leaves the
// other laboratories' rows, exactly as the same choice in the main window's lists does.
TEST(ReportWindowPairs, AChosenPairTakesItsOwnRowAsInTheMainWindow) {
    GradedHome inReport("older_generation.txt");
    inReport.road();
    inReport.window().ToolBar.userClick(24);  // "New Reports"
    auto& report = inReport.program.forms.get<facetrix::ReportForm>(inReport.program);
    ASSERT_EQ(report.cboCutLab.Text(), "GIA") << "the shape's settings pair";
    const std::string opened = storedGrades(inReport);
    report.loadReportsButton.click();
    EXPECT_EQ(storedGrades(inReport), opened);

    report.cboCutLab.userChoose(entryOf(report.cboCutLab, "HRD-2009"));
    report.cboSymLab.userChoose(entryOf(report.cboSymLab, "OPT.SYM"));
    report.loadReportsButton.click();

    GradedHome inMain("older_generation.txt");
    inMain.road();
    auto& w = inMain.window();
    w.cboSymLab.userChoose(entryOf(w.cboSymLab, "OPT.SYM"));
    w.cboCutLab.userChoose(entryOf(w.cboCutLab, "HRD-2009"));
    const auto pairs = "Select RID, CUT_LAB, SYM_LAB, CUT_OVER, SYM_OVER from RoundCutSym order by RID";
    EXPECT_EQ(inReport.reportRows(pairs), inMain.reportRows(pairs));
    EXPECT_EQ(storedGrades(inReport), storedGrades(inMain));
    const auto gia = inReport.reportRows("Select sym_Over from RoundCutSym where CUT_LAB='GIA'");
    ASSERT_EQ(gia.size(), 1u);
    EXPECT_EQ(gia[0].at("sym_Over"), "GIA-E");
}

// An oval on the report window: its lists offer the laboratories the class database gives
// ovals, and "Load Reports" with nothing changed changes no grade, the oval's or the round
// stone's result rows the reports database holds.
TEST(ReportWindowPairs, AnOvalsListsAreItsOwnAndLoadReportsChangesNoGrade) {
    GradedHome t("oval.txt");
    t.road();
    auto& report = t.program.forms.get<facetrix::ReportForm>(t.program);
    EXPECT_EQ(entries(report.cboCutLab), std::vector<std::string>{"IGI"});
    EXPECT_EQ(entries(report.cboSymLab), std::vector<std::string>{"IGI"});
    EXPECT_EQ(report.cboCutLab.Text(), "IGI");
    EXPECT_EQ(report.cboSymLab.Text(), "IGI");
    // A round stone graded before the oval left its rows.
    facetrix::db::Connection reports;
    reports.open(t.home() / "Reports.mdb");
    reports.execute(
        "INSERT INTO RoundCutSym (RID, CUT_LAB, SYM_LAB, CUT_OVER, sym_Over) "
        "VALUES (101, 'GIA', 'GIA', 'GIA-E', 'GIA-E')");
    // Every table but "UserData", whose pair the press records.
    std::vector<std::string> tables;
    for (const auto& row : t.reportRows("Select name from sqlite_schema where type='table' and name<>'UserData'"))
        tables.push_back(row.at("name"));
    const auto before = facetrix::testing::dumpDatabase(t.home() / "Reports.mdb", tables);
    const auto oval = t.reportRows("Select * from FancyRoundCutSym");
    ASSERT_EQ(oval.size(), 1u);
    ASSERT_EQ(oval[0].at("CUT_LAB"), "IGI");

    report.loadReportsButton.click();

    EXPECT_EQ(t.reportRows("Select * from FancyRoundCutSym"), oval);
    EXPECT_EQ(facetrix::testing::dumpDatabase(t.home() / "Reports.mdb", tables).rows, before.rows);
    EXPECT_EQ(t.reportRow("UserData").at("CUT_LAB"), "IGI");
    EXPECT_EQ(t.reportRow("UserData").at("SYM_LAB"), "IGI");
}
