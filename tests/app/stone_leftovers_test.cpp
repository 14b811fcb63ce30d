// A stone loaded after others, by the unattended road or with Ctrl+H, finds every table a
// report reads as its own run leaves it: nothing of a stone before stays in the records,
// the recut candidates, the border marks, the symmetry details, any shape's stone and
// result tables, the recut and rough plans imported or the report pictures, and every
// report of the folder reads the same.
#include "app/frmgrading.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/recut_state.h"
#include "common/result_panel.h"
#include "forms/windows/splash_screen.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "reports/report_data.h"
#include "reports/report_definition.h"
#include "support/database_dump.h"
#include "symmetry/picture_files.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace facetrix;
using facetrix::testing::GradedHome;
using facetrix::testing::kSamples;

namespace {

// The border check on, the automatic recut (unless recut is false), GIA chosen and allowances
// on the graded rows: the older sample gets border marks, the poor stone recut candidates.
void checkedAndRecut(GradedHome& t, bool recut = true) {
    std::string options = t.read("YKExportParam.txt");
    for (const char* key : {"Borderline Checking", "AutoRecut"}) {
        if (!recut && std::string(key) == "AutoRecut") continue;
        const std::string off = std::string("\n") + key + "=0";
        options.replace(options.find(off), off.size(), std::string("\n") + key + "=1");
    }
    t.write("YKExportParam.txt", options);
    t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
    for (const char* name : {"PAVILION", "CROWN", "STAR", "LOWER HALVES", "GIRDLE BEZEL MAX", "GIRDLE NARROW MIN"})
        t.setSetting("SOFTWARE\\Brillora\\Limits\\", name, "0.5");
}

using Db = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
Db openDb(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    return {db, sqlite3_close};
}
void eachRow(sqlite3* db, const std::string& sql, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW) row(s);
    sqlite3_finalize(s);
}
std::string text(sqlite3_stmt* s, int i) {
    const auto* t = sqlite3_column_text(s, i);
    return t ? reinterpret_cast<const char*>(t) : "NULL";
}

// The names of a database's tables, in order.
std::vector<std::string> tableNames(sqlite3* db) {
    std::vector<std::string> names;
    eachRow(db, "select name from sqlite_schema where type = 'table' order by name",
            [&](sqlite3_stmt* s) { names.push_back(text(s, 0)); });
    return names;
}

// Every table of a reports database, its rows as text; "UserData" without its row id,
// the row the User Information is typed into whichever road made it.
std::map<std::string, std::string> tablesOf(const fs::path& file) {
    const Db db = openDb(file);
    std::map<std::string, std::string> tables;
    for (const auto& name : tableNames(db.get())) {
        tables[name];
        eachRow(db.get(), "select * from \"" + name + "\"", [&](sqlite3_stmt* s) {
            for (int i = 0; i < sqlite3_column_count(s); ++i)
                if (name != "UserData" || std::string(sqlite3_column_name(s, i)) != "RID")
                    tables[name] += text(s, i) + "|";
            tables[name] += "\n";
        });
    }
    return tables;
}

// Every report of the folder ("Report/*.rpt") as it reads the folder's reports database.
std::map<std::string, std::string> reportsOf(const GradedHome& t) {
    std::map<std::string, std::string> read;
    for (const auto& entry : fs::directory_iterator(t.home() / "Report")) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string& shown = read[entry.path().filename().string()];
        try {
            const auto definition = reports::parseReportDefinition(source);
            for (const auto& section : reports::readContent(definition, t.home() / "Reports.mdb", "today").sections)
                for (const auto& item : section.items) {
                    shown += item.text + "\n";
                    for (const auto& row : item.rows)
                        for (const auto& cell : row) shown += cell + "|";
                    shown += item.pictureBytes.size() ? "<picture>\n" : "\n";
                }
        } catch (const std::exception& e) {
            shown = std::string("not read: ") + e.what();
        }
    }
    return read;
}

// The rows of every table of another folder's database that this one holds none of.
void takeRowsOf(const GradedHome& from, const GradedHome& into) {
    const Db db = openDb(into.home() / "Reports.mdb");
    sqlite3_exec(db.get(), ("attach database '" + (from.home() / "Reports.mdb").string() + "' as other").c_str(),
                 nullptr, nullptr, nullptr);
    std::vector<std::string> names;
    eachRow(db.get(), "select name from other.sqlite_schema where type = 'table'",
            [&](sqlite3_stmt* s) { names.push_back(text(s, 0)); });
    for (const auto& name : names)
        sqlite3_exec(db.get(),
                     ("insert into main.\"" + name + "\" select * from other.\"" + name +
                      "\" where not exists (select 1 from main.\"" + name + "\")")
                         .c_str(),
                     nullptr, nullptr, nullptr);
    sqlite3_exec(db.get(), "detach database other", nullptr, nullptr, nullptr);
}

void expectSame(GradedHome& after, GradedHome& own) {
    const auto tables = tablesOf(after.home() / "Reports.mdb"), ownTables = tablesOf(own.home() / "Reports.mdb");
    for (const auto& [name, rows] : ownTables) EXPECT_EQ(tables.at(name), rows) << name;
    const auto reports = reportsOf(after), ownReports = reportsOf(own);
    for (const auto& [name, shown] : ownReports) EXPECT_EQ(reports.at(name), shown) << name;
}

// The cells of two reports databases that differ, but for the records' "Load" column, which
// says whether the window's open command took the stone.
std::string cellsApart(const fs::path& file, const fs::path& own) {
    auto cells = facetrix::testing::databaseCells(file);
    const auto ownCells = facetrix::testing::databaseCells(own);
    std::string differ;
    for (const auto& [cell, value] : ownCells)
        if (!cell.ends_with("_Load") && cells[cell] != value)
            differ += cell + ": " + cells[cell] + " / " + value + "\n";
    for (const auto& [cell, value] : cells)
        if (!ownCells.contains(cell)) differ += cell + ": " + value + " / (none)\n";
    return differ;
}

}  // namespace

TEST(StoneLeftovers, ANewStoneFindsEveryReportTableAsItsOwnRunLeavesIt) {
    // Stones of every kind leave their rows: an oval, a princess, the poor stone recut with
    // a polished recut plan imported, the rough planning import, and last the older sample
    // with its border marks and report pictures, whose window stays open.
    GradedHome oval("oval.txt"), princess("princess.txt"), poor("poor_stone.txt"), rough("older_generation.txt");
    for (GradedHome* t : {&oval, &princess, &poor}) {
        checkedAndRecut(*t);
        if (t == &poor) t->write("POLISH_RECUT.txt", t->read("Test.txt"));
        t->road();
    }
    poor.program.forms.runUserRoad([&] { poor.window().recutGradeSymButtons[1].click(); });
    rough.write("ROUGH_RECUT.txt", rough.read("Test.txt"));
    rough.road();
    GradedHome a("older_generation.txt");
    checkedAndRecut(a);
    a.root.write(fs::path("drive") / "ReportPhoto" / "Photo.jpg",
                 facetrix::testing::greyJpeg(2, 2, 128) + "picture of SAMPLE-001");
    a.road();
    for (const GradedHome* t : {&oval, &princess, &poor, &rough}) takeRowsOf(*t, a);
    const auto filled = tablesOf(a.home() / "Reports.mdb");
    for (const char* table :
         {"YK08_ACTUAL", "YK08_AutoGrade_0", "YK08_AutoGrade_1", "BorderLine", "BorderLine_Sym", "GIA_Facetware_SYM",
          "Round1", "Roundcutsym", "Roundcutsym_1", "FancyRound1", "FancyRoundCutSym", "FancyRoundcutsym_1", "Fancy_QR",
          "Prince1", "PrinceCutSym", "RecutRound1", "roughdata1", "Images"})
        ASSERT_NE(filled.at(table), "") << table << ": the stones before leave no row in it";

    for (const char* sample : {"newer_generation.txt", "oval.txt"}) {
        SCOPED_TRACE(std::string("unattended, ") + sample);
        GradedHome after(sample), own(sample);
        fs::copy_file(a.home() / "Reports.mdb", after.home() / "Reports.mdb", fs::copy_options::overwrite_existing);
        after.road();
        own.road();
        expectSame(after, own);
    }

    SCOPED_TRACE("Ctrl+H");
    const auto open = [](GradedHome& t, const char* sample) {
        t.dialogs.answerOpenFile((kSamples / sample).string());
        t.program.forms.runUserRoad([&] { t.window().MnuLoadHPData.click(); });
    };
    open(a, "newer_generation.txt");
    GradedHome own("newer_generation.txt");
    checkedAndRecut(own);
    own.road();
    open(own, "newer_generation.txt");
    expectSame(a, own);
}

// One stone graded on two roads: the unattended road on its export, and Ctrl+H in the window
// of another stone, leave the same records and reports; only the records' "Load" column says
// which road took it (whether the window's open command was used).
TEST(StoneLeftovers, CtrlHLeavesTheRecordsOfTheUnattendedRoad) {
    for (const bool checked : {false, true})
        for (const char* sample : {"older_generation.txt", "poor_stone.txt"}) {
            SCOPED_TRACE(std::string(sample) + (checked ? ", border checked" : ""));
            GradedHome own(sample);
            const char* before = std::string(sample) == "poor_stone.txt" ? "older_generation.txt" : "poor_stone.txt";
            GradedHome opened(before);
            for (GradedHome* t : {&own, &opened}) {
                if (checked) checkedAndRecut(*t, false);
                t->road();
            }
            opened.dialogs.answerOpenFile((kSamples / sample).string());
            opened.program.forms.runUserRoad([&] { opened.window().MnuLoadHPData.click(); });
            EXPECT_EQ(cellsApart(opened.home() / "Reports.mdb", own.home() / "Reports.mdb"), "");
            EXPECT_EQ(facetrix::testing::databaseCells(opened.home() / "Reports.mdb").at("YK08_ACTUAL[1].ACT_Load"),
                      "-1");
            const auto reports = reportsOf(opened), ownReports = reportsOf(own);
            for (const auto& [name, shown] : ownReports) EXPECT_EQ(reports.at(name), shown) << name;
        }
}

// The report window's import of a round stone ("New Reports") leaves its data tables as the
// start-up road's import does, the computed proportions of Round5 with them: the report
// window's rules read them from there. Its laboratory rows in RoundCutSym are the start-up
// road's too, the GIA and IIDGR FacetWare total height with them.
TEST(StoneLeftovers, NewReportsLeavesTheRoundTablesOfTheStartUpRoad) {
    for (const char* sample : {"older_generation.txt", "poor_stone.txt"}) {
        SCOPED_TRACE(sample);
        GradedHome t(sample);
        t.road();
        const auto before = facetrix::testing::databaseCells(t.home() / "Reports.mdb");
        ASSERT_NE(before.at("Round5[1].Calc_Crn"), "NULL");
        auto& bar = t.window().ToolBar;
        t.program.forms.runUserRoad([&] { bar.userClick(bar.Buttons("NewReports").Index()); });
        auto after = facetrix::testing::databaseCells(t.home() / "Reports.mdb");
        std::string differ;
        for (const auto& [cell, value] : before)
            if (cell.starts_with("Round") && after[cell] != value)
                differ += cell + ": " + after[cell] + " / " + value + "\n";
        EXPECT_EQ(differ, "");
    }
}

namespace {

// GIA chosen and the cut border check on: the poor stone's symmetry recut is offered, and
// the older sample has cut border lines.
void giaChecked(GradedHome& t) { checkedAndRecut(t, false); }

}  // namespace

// A stone opened after another that a command changed (a symmetry recut, a stone file, a
// border check, a recut plan imported) or of another kind (polished before a semi-polished
// one) is stored as its own unattended run stores it: by Ctrl+H and by "Load Reports" on the
// export the scanner wrote in its place.
TEST(StoneLeftovers, TheNextStoneAfterACommandIsStoredAsItsOwnRun) {
    struct Case {
        const char* before;
        const char* sample;
        std::function<void(GradedHome&)> act;
        bool nextSemiPolished = false;
    };
    const Case cases[] = {
        {"a symmetry recut", "poor_stone.txt", [](GradedHome& t) { t.window().recutGradeSymButtons[0].click(); }},
        {"a stone file", "poor_stone.txt",
         [](GradedHome& t) {
             t.window().recutGradeSymButtons[0].click();
             t.dialogs.answerSaveFile((t.home() / "edited.ykd").string());
             t.window().MnuSaveYKData.click();
             t.dialogs.answerOpenFile((t.home() / "edited.ykd").string());
             t.window().MnuOpen.click();
         }},
        {"a border check", "older_generation.txt", [](GradedHome& t) { t.window().Border_line.click(); }},
        {"a recut plan imported", "older_generation.txt",
         [](GradedHome& t) {
             t.write("POLISH_RECUT.txt", "PLAN\r\nSTONE_ID=PLAN-1\r\n");
             t.window().loadReportsButton.click();
         }},
        {"a polished stone", "older_generation.txt", [](GradedHome&) {}, true},
    };
    GradedHome polished("newer_generation.txt"), semiPolished("poor_stone.txt");
    semiPolished.setKey("MODEL_IS_SEMI_POLISHED", "1");
    for (GradedHome* own : {&polished, &semiPolished}) {
        giaChecked(*own);
        own->road();
    }
    for (const Case& c : cases)
        for (const bool byLoadReports : {false, true}) {
            SCOPED_TRACE(std::string("after ") + c.before + (byLoadReports ? ", Load Reports" : ", Ctrl+H"));
            GradedHome& own = c.nextSemiPolished ? semiPolished : polished;
            GradedHome t(c.sample);
            giaChecked(t);
            t.road();
            t.program.forms.runUserRoad([&] { c.act(t); });
            t.program.forms.runUserRoad([&] {
                if (byLoadReports) {
                    t.write("Test.txt", own.read("Test.txt"));
                    t.window().loadReportsButton.click();
                } else {
                    t.write("next.txt", own.read("Test.txt"));
                    t.dialogs.answerOpenFile((t.home() / "next.txt").string());
                    t.window().MnuLoadHPData.click();
                }
            });
            EXPECT_EQ(cellsApart(t.home() / "Reports.mdb", own.home() / "Reports.mdb"), "");
        }
}

// A stone file opens the stone it saved whatever stone the window showed before: after a
// semi-polished stone as after a polished one, the boxes, the tabs and every table show the
// file's stone as it was edited. Taken back as loaded (RELOAD ACTUAL DATA), that stone
// weighs what its scan gives, and the saved edit stays in the recut panel as the symmetry
// recut that made it showed it.
TEST(StoneLeftovers, AStoneFileOpensItsStoneWhateverStoneWasShownBefore) {
    GradedHome saved("poor_stone.txt");
    giaChecked(saved);
    saved.road();
    saved.program.forms.runUserRoad([&] { saved.window().recutGradeSymButtons[0].click(); });
    const ParamArray edited = saved.program.input.StoneParams;
    saved.dialogs.answerSaveFile((saved.home() / "edited.ykd").string());
    saved.program.forms.runUserRoad([&] { saved.window().MnuSaveYKData.click(); });

    GradedHome afterPolished("older_generation.txt"), afterSemiPolished("poor_stone.txt");
    afterSemiPolished.setKey("MODEL_IS_SEMI_POLISHED", "1");
    for (GradedHome* t : {&afterPolished, &afterSemiPolished}) {
        t->road();
        t->write("edited.ykd", saved.read("edited.ykd"));
        t->dialogs.answerOpenFile((t->home() / "edited.ykd").string());
        t->program.forms.runUserRoad([&] { t->window().MnuOpen.click(); });
        for (int k : {stone::Diameter, stone::Table, stone::CrownAngle, stone::CrownHeight}) {
            EXPECT_EQ(vb::Val(t->program.input.StoneParams[k]), vb::Val(edited[k])) << "entry " << k;
            EXPECT_EQ(vb::Val(t->program.input.ShownParams[k]), vb::Val(edited[k])) << "box " << k;
        }
    }
    EXPECT_EQ(afterSemiPolished.program.grading.tabTexts, afterPolished.program.grading.tabTexts);
    EXPECT_EQ(cellsApart(afterSemiPolished.home() / "Reports.mdb", afterPolished.home() / "Reports.mdb"), "");
    // The next pick grades the same stone.
    afterSemiPolished.program.forms.runUserRoad([&] { afterSemiPolished.window().TbPic[lab::AGS].Click(); });
    EXPECT_EQ(vb::Val(afterSemiPolished.program.input.StoneParams[stone::Table]), vb::Val(edited[stone::Table]));
    EXPECT_EQ(afterSemiPolished.program.grading.tabTexts, afterPolished.program.grading.tabTexts);

    for (GradedHome* t : {&saved, &afterPolished})
        t->program.forms.runUserRoad([&] { t->window().reloadActualButton.click(); });
    EXPECT_EQ(afterPolished.reportRow("YK08_RECUT").at("RCT_Weight"), saved.reportRow("YK08_RECUT").at("RCT_Weight"));
    const auto& panel = afterPolished.program.recut.panel;
    for (const recutCell::Row row : {recutCell::Weight, recutCell::WeightLoss, recutCell::DiameterLoss})
        EXPECT_EQ(panel.cell(recutCell::at(row, 0)), saved.program.recut.panel.cell(recutCell::at(row, 0))) << row;
}

// A semi-polished stone's recut plan, or a rough stone's mark, beside the stone the window
// shows ("Load Reports") leaves that stone graded as it is: its laboratory pairs, the GIA
// tab's grades and a later regrade, as before the file; the plan itself is stored, and either
// file is gone.
TEST(StoneLeftovers, AModeFileBesideTheStoneShownLeavesItsGrades) {
    for (const char* file : {"POLISH_RECUT.txt", "RoughValues.txt"}) {
        SCOPED_TRACE(file);
        GradedHome t("older_generation.txt");
        giaChecked(t);
        t.road();
        const auto pairs = t.reportRows("Select * from RoundCutSym order by RID");
        const ResultPanel gia = t.program.grading.labPanels[lab::GIA];
        ASSERT_EQ(pairs.front().at("CUT_OVER"), "GIA-E");

        t.write(file, "PLAN\r\nSTONE_ID=PLAN-1\r\n");
        auto& w = t.window();
        t.program.forms.runUserRoad([&] { w.loadReportsButton.click(); });
        // The import's "Please wait" window goes with the import: left open, it would keep
        // the keys from the main window.
        const auto* splash = t.program.forms.find<Splash_Screen>();
        EXPECT_FALSE(splash && splash->Visible());
        t.program.forms.runUserRoad([&] { w.cmdsd[1].click(); });
        EXPECT_FALSE(t.exists(file));
        if (std::string(file) == "POLISH_RECUT.txt") {
            EXPECT_EQ(t.reportRow("RecutRound1").at("STONE_ID"), "PLAN-1");
        }
        EXPECT_EQ(t.reportRows("Select * from RoundCutSym order by RID"), pairs);
        EXPECT_EQ(t.program.grading.labPanels[lab::GIA], gia);
        t.program.forms.runUserRoad([&] { w.TbPic[lab::GIA].Click(); });
        EXPECT_EQ(t.program.grading.labPanels[lab::GIA], gia);
        EXPECT_EQ(t.reportRows("Select * from RoundCutSym order by RID"), pairs);
    }
}
