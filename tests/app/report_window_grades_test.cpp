// Opening the report window from the main window's tool bar ("New Reports") runs the
// report road again on the stone the main window graded: the stored grades of every
// laboratory pair, their symmetry included, stay what they were.

#include "app/frmgrading.h"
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
