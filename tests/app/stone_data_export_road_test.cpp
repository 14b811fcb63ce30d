// The stone-data export from the main window's File menu on the installed
// program folder: the shipped template and starter workbook, a real spreadsheet
// file written and read back from its XML, and the scan export's appended lines
// only after the workbook is written.

#include "common/grading_state.h"
#include "export/stone_data_window.h"
#include "forms/forms.h"
#include "graded_home.h"
#include "input/scan_export_check.h"
#include "installed_folder.h"
#include "platform/fs.h"
#include "support/process_run.h"
#include "support/workbook_reading.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

namespace fs = std::filesystem;

struct ExportRoadHome : GradedHome {
    fs::path out;
    // The sample stone, or the scan export given, graded on the start-up road.
    explicit ExportRoadHome(const std::string& scan = "")
        : GradedHome("older_generation.txt"), out(root.path() / "out") {
        if (!scan.empty()) write("Test.txt", scan);
        fs::create_directories(out);
        dialogs.setDefaultMsgBoxAnswer(platform::MsgBoxResult::OK);
        road();
    }
    // The starter workbook of the program folder, copied into the export folder.
    void starterWorkbook() const {
        fs::copy_file(home() / "VuvideExport.xls", out / "VuvideExport.xls", fs::copy_options::overwrite_existing);
    }
    // An export workbook as a spreadsheet program saves it (tests/fixtures/workbook_made_elsewhere:
    // shared strings with rich text, dates under formats of its own, a second sheet), with
    // one stone in row 2, packed into the export folder.
    void workbookMadeElsewhere(const char* fixture = "workbook_made_elsewhere") const {
        const fs::path parts = fs::path(FACETRIX_SOURCE_DIR) / "tests" / "fixtures" / fixture;
        const auto r = facetrix::testing::runProcess(
            {"/bin/sh", "-c",
             "cd '" + parts.string() + "' && zip -q -X -r '" + (out / "VuvideExport.xls").string() + "' ."},
            {}, std::chrono::seconds(20));
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    // Opens the window from the menu (a modal window: the steps run inside its loop),
    // picks the export folder and the layout, and presses Enter in the stone-id box. A
    // window that stays open after Enter is noted and then hidden, which ends its loop.
    // With "Bookmark" checked or not and the symbol given.
    FrmStoneID& exportStone(const std::string& layout, const std::string& id, bool bookmark = false,
                            const std::string& symbol = "") {
        auto& w = program.forms.get<FrmStoneID>(program);
        bool shown = false;
        loop.script([&] {
            shown = w.Visible();
            dialogs.answerFolder(out.string());
            w.BtnBrowse_Click();
            w.CBOFORMAT.setText(layout);
            w.chkbookmark.setValue(bookmark ? 1 : 0);
            w.TXTSYMBOL.setText(symbol);
            w.txtRealWgt.setText("1.01");
            w.txtStoneID.setText(id);
            w.keyDown(&w.txtStoneID, 13, 0);
            openAfterEnter = w.isLoaded();
            if (openAfterEnter) w.Hide();
        });
        window().MnuStoneDataExport.click();
        EXPECT_TRUE(shown);
        return w;
    }
    bool openAfterEnter = false;
    // One part of the written workbook's package, as its XML text.
    std::string part(const char* name) const {
        const auto r = facetrix::testing::runProcess(
            {"/usr/bin/unzip", "-p", (out / "VuvideExport.xls").string(), name}, {}, std::chrono::seconds(20));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }
};

TEST(StoneDataExportRoad, TheReportRefreshRefillsTheExtraFieldsFromTheScanExport) {
    ExportRoadHome t;
    const auto stoneId = [&] { return t.reportRows("Select STONE_ID from extra_Fields").at(0).at("STONE_ID"); };
    EXPECT_EQ(stoneId(), "SAMPLE-001") << "filled on the start-up road";
    db::Connection con;
    con.open(t.home() / "Reports.mdb");
    con.execute("UPDATE extra_Fields SET STONE_ID = 'stale'");
    con.close();
    t.window().refreshReportsButton.click();
    EXPECT_EQ(stoneId(), "SAMPLE-001");
}

TEST(StoneDataExportRoad, RowLayoutWritesTheWorkbookThenAppendsTheGradeLines) {
    ExportRoadHome t;
    t.starterWorkbook();
    const std::string before = t.read("Test.txt");
    auto& w = t.exportStone("Row", "R-7");
    EXPECT_FALSE(w.isLoaded()) << "the export closes the window";
    EXPECT_FALSE(t.openAfterEnter);
    EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{});

    const std::string sheet = t.part("xl/worksheets/sheet1.xml");
    for (const char* text : {"STONE ID", "TABLE_PC", "R-7", "Brilliant"})
        EXPECT_NE(sheet.find(std::string("<t>") + text + "</t>"), std::string::npos) << text;
    EXPECT_NE(sheet.find("<c r=\"A2\""), std::string::npos) << "the stone goes below the head row";
    EXPECT_EQ(sheet.find("<c r=\"A3\""), std::string::npos);
    EXPECT_NE(sheet.find("<c r=\"B2\"><v>1.01</v></c>"), std::string::npos) << sheet;
    // Template items in the order of the shipped template: TABLE_PC is its tenth
    // item (column 14); GIRDLE_TYPE_DEV (column 24) comes from this export's own
    // grade lines.
    EXPECT_NE(sheet.find("<c r=\"N2\"><v>56.3</v></c>"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<c r=\"X2\"><v>0.04</v></c>"), std::string::npos) << sheet;

    const std::string after = t.read("Test.txt");
    ASSERT_EQ(after.rfind(before, 0), 0u) << "lines are only appended";
    const std::string added = after.substr(before.size());
    EXPECT_NE(added.find("GIRDLE_TYPE_DEV="), std::string::npos) << added;
    EXPECT_EQ(added.substr(added.size() - 4), "\r\n\r\n") << "ended by an empty line";

    // A second stone goes into the next row, and the workbook keeps the first.
    t.exportStone("Row", "R-8");
    const std::string again = t.part("xl/worksheets/sheet1.xml");
    EXPECT_NE(again.find("<c r=\"A2\" t=\"inlineStr\"><is><t>R-7</t></is></c>"), std::string::npos) << again;
    EXPECT_NE(again.find("<c r=\"A3\" t=\"inlineStr\"><is><t>R-8</t></is></c>"), std::string::npos) << again;
}

TEST(StoneDataExportRoad, ColLayoutAppendsTheTemplatesLinesAfterTheGradeLines) {
    ExportRoadHome t;
    t.starterWorkbook();
    const std::string before = t.read("Test.txt");
    t.exportStone("Col", "C-1");
    EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{});
    const std::string added = t.read("Test.txt").substr(before.size());
    // The window's fields, then the scan values rounded by their decimals codes.
    const auto items = added.find(
        "C-1\r\n\r\n1.01\r\nBrilliant\r\n1.0065\r\n6."
        "44\r\n6.46\r\n3.97\r\n61.5\r\n56.3\r\n");
    EXPECT_NE(items, std::string::npos) << added;
    EXPECT_LT(added.find("GIRDLE_TYPE_DEV="), items) << "the grade lines come first";
}

TEST(StoneDataExportRoad, AFailedExportAppendsNothingAndItsRetryAppendsOnce) {
    ExportRoadHome t;  // the export folder holds no workbook
    const std::string before = t.read("Test.txt");
    t.exportStone("Row", "N-1");
    ASSERT_EQ(t.dialogs.prompts().size(), 1u);
    EXPECT_TRUE(t.openAfterEnter) << "the window stays open for another try";
    EXPECT_EQ(t.read("Test.txt"), before);
    EXPECT_FALSE(fs::exists(t.out / "VuvideExport.xls"));

    // The workbook put in place, the same stone exported again: one block of grade lines.
    t.starterWorkbook();
    t.exportStone("Row", "N-1");
    EXPECT_EQ(t.dialogs.prompts().size(), 1u) << t.dialogs.prompts().back();
    // The deviation lines open each export's block, once.
    std::string added = "\n";
    added += t.read("Test.txt").substr(before.size());
    size_t blocks = 0;
    for (auto at = added.find("\nGIRDLE_TYPE_DEV="); at != std::string::npos;
         at = added.find("\nGIRDLE_TYPE_DEV=", at + 1))
        ++blocks;
    EXPECT_EQ(blocks, 1u) << added;
}

std::string bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The export workbook is saved whole or not at all: until the last step, the rename of the
// whole copy, "VuvideExport.xls" holds the workbook as it was and its copy under way
// ("VuvideExport.xls.copy-Ab12Cd") the new one. A run killed there leaves the copy, which the
// next start removes from the folder QMExportParam.txt names; the workbook and another
// program's copy there stay.
struct WorkbookAtRename {
    bool reached = false;
    fs::path workbook;
    std::string before, there, copy;
};
WorkbookAtRename workbookAtRename;

TEST(StoneDataExportRoad, TheWorkbookIsSavedWholeAndACopyCutShortIsClearedAtTheNextStart) {
    {
        ExportRoadHome t;
        t.starterWorkbook();
        workbookAtRename = {false, t.out / "VuvideExport.xls", bytes(t.out / "VuvideExport.xls"), "", ""};
        platform::setCrashPoint([](const char* step) {
            if (std::string(step) != "rename the new file" || workbookAtRename.reached) return;
            workbookAtRename.reached = true;
            workbookAtRename.there = bytes(workbookAtRename.workbook);
            for (const auto& e : fs::directory_iterator(workbookAtRename.workbook.parent_path()))
                if (e.path().filename().string().starts_with("VuvideExport.xls.copy-"))
                    workbookAtRename.copy = bytes(e.path());
        });
        t.exportStone("Row", "W-1");
        platform::setCrashPoint(nullptr);
        EXPECT_TRUE(workbookAtRename.reached);
        // (Compared as truths: the workbooks' bytes say nothing in a failure.)
        EXPECT_TRUE(workbookAtRename.there == workbookAtRename.before) << "the workbook as it was";
        EXPECT_TRUE(workbookAtRename.copy == bytes(t.out / "VuvideExport.xls")) << "the copy, the new workbook";
        EXPECT_TRUE(workbookAtRename.copy != workbookAtRename.before) << "the stone written";
        for (const auto& e : fs::directory_iterator(t.out))
            EXPECT_EQ(e.path().filename().string().find(".copy-"), std::string::npos) << e.path();
    }
    GradedHome t("older_generation.txt");
    const fs::path out = t.root.path() / "out";
    fs::create_directories(out);
    platform::writeLines(t.home() / "QMExportParam.txt", {out.string(), "", "", "0", "", "Row", "0", "0", "", "1"});
    for (const char* name : {"VuvideExport.xls", "VuvideExport.xls.copy-Ab12Cd", "Notes.xls.copy-Ab12Cd"})
        std::ofstream(out / name) << name;
    t.road();
    EXPECT_EQ(bytes(out / "VuvideExport.xls"), "VuvideExport.xls");
    EXPECT_FALSE(fs::exists(out / "VuvideExport.xls.copy-Ab12Cd"));
    EXPECT_TRUE(fs::exists(out / "Notes.xls.copy-Ab12Cd"));
}

// A workbook an office suite has open, as its lock file beside it says: the grader is told
// who holds it since when, and nothing of the stone is written; once it is closed, the
// export writes the row.
TEST(StoneDataExportRoad, AWorkbookOpenInAnOfficeSuiteIsLeftAsItIs) {
    struct Case {
        const char* lockFile;
        std::string content;
        const char* told;
    };
    const Case cases[] = {
        {".~lock.VuvideExport.xls#", "Jane Doe,jdoe,desk-3,15.12.2026 21:50,file:///home/jdoe/.config/libreoffice/4;",
         "Jane Doe (jdoe on desk-3) has it open since 15.12.2026 21:50."},
        {".~lock.VuvideExport.xls#", ",jdoe,desk\\,3,15.12.2026 21:50,file:///home/jdoe;",
         "jdoe on desk,3 has it open"},
        {"~$VuvideExport.xls", std::string("\x08Jane Doe") + std::string(45, ' '), "Jane Doe has it open."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lockFile + std::string(" ") + c.content);
        ExportRoadHome t;
        t.starterWorkbook();
        std::ofstream(t.out / c.lockFile, std::ios::binary) << c.content;
        const std::string scan = t.read("Test.txt"), workbook = bytes(t.out / "VuvideExport.xls");
        t.exportStone("Row", "L-1");
        ASSERT_EQ(t.dialogs.prompts().size(), 1u);
        const std::string told = t.dialogs.prompts().front();
        EXPECT_NE(told.find("The workbook " + (t.out / "VuvideExport.xls").string() + " is open"), std::string::npos)
            << told;
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        EXPECT_NE(told.find((t.out / c.lockFile).string()), std::string::npos) << told;
        EXPECT_TRUE(t.openAfterEnter) << "the window stays open for another try";
        EXPECT_EQ(bytes(t.out / "VuvideExport.xls"), workbook);
        EXPECT_EQ(t.read("Test.txt"), scan);

        fs::remove(t.out / c.lockFile);
        t.exportStone("Row", "L-1");
        EXPECT_EQ(t.dialogs.prompts().size(), 1u) << t.dialogs.prompts().back();
        EXPECT_NE(t.part("xl/worksheets/sheet1.xml").find("<t>L-1</t>"), std::string::npos);
    }
}

TEST(StoneDataExportRoad, AWorkbookMadeElsewhereIsReadAndKeepsItsRows) {
    ExportRoadHome t;
    t.workbookMadeElsewhere();
    t.exportStone("Row", "R-9");
    EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{});
    EXPECT_FALSE(t.openAfterEnter);
    const std::string sheet = t.part("xl/worksheets/sheet1.xml"), strings = t.part("xl/sharedStrings.xml");
    // The earlier stone stays in row 2 with its weight and its date and time as dates (a
    // number under a date format), and the new stone goes below it; the shared texts are
    // as they were, rich text too.
    for (const char* text : {">STONE ID<", "<t>Table</t></r><r><t xml:space=\"preserve\"> %</t>", ">EARLIER-1<"})
        EXPECT_NE(strings.find(text), std::string::npos) << text << "\n" << strings;
    EXPECT_NE(sheet.find("<c r=\"B2\" s=\""), std::string::npos) << sheet;  // with its own number format
    EXPECT_NE(sheet.find("<v>0.98</v>"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<c r=\"E2\"><v>57.5</v></c>"), std::string::npos) << sheet;
    for (const char* date : {"<c r=\"C2\" s=\"", "<c r=\"D2\" s=\"", "<c r=\"C3\" s=\""})
        EXPECT_NE(sheet.find(date), std::string::npos) << date << "\n" << sheet;
    EXPECT_NE(sheet.find("<v>45658.4375</v>"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<c r=\"A3\" t=\"inlineStr\"><is><t>R-9</t></is></c>"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<c r=\"B3\"><v>1.01</v></c>"), std::string::npos) << sheet;
}

// A customer's export workbook made by another library (openpyxl, tests/fixtures/
// customer_workbook.py) or by an office suite (the same saved by LibreOffice Calc,
// tests/fixtures/workbook_libreoffice), read back by openpyxl after the export: every cell
// it held keeps its kind, its value, its formula and its number format (codes kept as text
// stay text), no formula gets a result invented for it (a stored one is left out, to be
// calculated from the cells as they are now), the second sheet is as it was, and the stone
// is the next row.
TEST(StoneDataExportRoad, ACustomersWorkbookKeepsEveryCellItHeld) {
    for (const std::string maker : {"openpyxl", "LibreOffice"}) {
        SCOPED_TRACE(maker);
        ExportRoadHome t;
        const fs::path workbook = t.out / "VuvideExport.xls";
        if (maker == "openpyxl") {
            const auto r = facetrix::testing::runProcess(
                {"/usr/bin/python3", std::string(FACETRIX_SOURCE_DIR) + "/tests/fixtures/customer_workbook.py",
                 workbook.string()},
                {}, std::chrono::seconds(60));
            ASSERT_EQ(r.exitCode, 0) << "openpyxl (python3-openpyxl) makes the customer's workbook: " << r.err;
        } else {
            t.workbookMadeElsewhere("workbook_libreoffice");
        }
        const auto before = facetrix::testing::readWorkbook(workbook);
        ASSERT_EQ(before.failure, "");
        ASSERT_EQ(before.sheets.size(), 2u);
        t.exportStone("Row", "R-9");
        EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{});
        const auto after = facetrix::testing::readWorkbook(workbook);
        ASSERT_EQ(after.failure, "");
        ASSERT_EQ(after.sheets.size(), 2u);
        for (size_t s = 0; s < 2; ++s) {
            EXPECT_EQ(after.sheets[s].name, before.sheets[s].name);
            for (const auto& [at, cell] : before.sheets[s].cells) {
                const std::string where =
                    before.sheets[s].name + " row " + std::to_string(at.first) + " column " + std::to_string(at.second);
                const auto* kept = after.sheets[s].at(at.first, at.second);
                ASSERT_NE(kept, nullptr) << where;
                EXPECT_EQ(kept->kind, cell.kind) << where;
                EXPECT_EQ(kept->value, cell.value) << where;
                EXPECT_EQ(kept->format, cell.format) << where;
                if (cell.kind == "f") {
                    EXPECT_EQ(kept->result, "None") << where;
                }
            }
        }
        const auto& stones = after.sheets[0];
        ASSERT_NE(stones.at(2, 4), nullptr);
        EXPECT_EQ(stones.at(2, 4)->value, "007");
        EXPECT_EQ(stones.at(2, 4)->kind, "s");
        EXPECT_EQ(stones.at(2, 5)->value, "=B2+B3");
        ASSERT_NE(stones.at(4, 1), nullptr);
        EXPECT_EQ(stones.at(4, 1)->value, "R-9");
        ASSERT_NE(stones.at(4, 2), nullptr);
        EXPECT_EQ(stones.at(4, 2)->kind, "n");
        EXPECT_EQ(stones.at(4, 2)->value, "1.01");
        ASSERT_NE(stones.at(4, 3), nullptr);
        EXPECT_EQ(stones.at(4, 3)->kind, "d");
        EXPECT_EQ(after.sheets[1].cells.size(), before.sheets[1].cells.size());
    }
}

// The rule-table blocks grade the values the road and the export work out, as the result
// rows grade them, at a stone's first export as at its next: the LGM spread of the stone
// (IGI's symmetry; one pavilion depth 4.82 % deeper makes it 5.00, "Fair") and the
// deviations of the export's own first lines (the optical symmetry), which the scan export
// holds only once the first export has appended them.
TEST(StoneDataExportRoad, TheBlocksGradeTheComputedValuesAtEveryExport) {
    std::string deep = facetrix::testing::fileBytes(facetrix::testing::kSamples / "older_generation.txt");
    const std::string depth = "PAVILION_DEPTH_PC_1=43.07";
    ASSERT_NE(deep.find(depth), std::string::npos);
    deep.replace(deep.find(depth), depth.size(), "PAVILION_DEPTH_PC_1=47.89");
    ExportRoadHome t(deep);
    t.starterWorkbook();
    const auto appended = [&](const char* cut, const char* sym) {
        t.program.grading.choices.cutLab = cut;
        t.program.grading.choices.symLab = sym;
        const std::string before = t.read("Test.txt");
        t.exportStone("Row", "R-1");
        return t.read("Test.txt").substr(before.size());
    };
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE("export " + std::to_string(time));
        const std::string optical = appended("USERLAB", "OPT.SYM");
        for (const char* line : {"\r\nOPT.SYM_SYM_CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV=Excellent\r\n",
                                 "\r\nOPT.SYM_SYM_GIRDLE_TYPE_DEV=Excellent\r\n", "\r\nOPT.SYM_SYM_Over=Excellent\r\n"})
            EXPECT_NE(optical.find(line), std::string::npos) << line;
        const std::string igi = appended("IGI", "IGI");
        EXPECT_NE(igi.find("\r\nIGI_SYM_LGM_DEV=Fair\r\n"), std::string::npos);
        EXPECT_NE(igi.find("\r\nIGI_SYM_Over=Fair\r\n"), std::string::npos);
    }
}

// The stone's tab classes, and the pairs of the result table, after the start-up road.
std::vector<std::string> gradesOf(GradedHome& t) {
    std::vector<std::string> grades;
    for (int lab = 0; lab <= 7; ++lab) grades.push_back(t.tabClass(lab));
    for (auto& row : t.reportRows("Select RID, CUT_LAB, SYM_LAB, CUT_OVER, SYM_OVER from RoundCutSym order by RID"))
        grades.push_back(row["RID"] + " " + row["CUT_LAB"] + "/" + row["SYM_LAB"] + ": " + row["CUT_OVER"] + ", " +
                         row["SYM_OVER"]);
    return grades;
}

TEST(StoneDataExportRoad, TheNextRunGradesTheExportedStoneAsBefore) {
    ExportRoadHome t;
    t.starterWorkbook();
    const auto before = gradesOf(t);
    ASSERT_EQ(before.at(2), "GIA-E");
    // Exported twice, then once more with each other laboratory chosen: every block the
    // export writes, the rule tables' naming a measurement's key and holding its class
    // ("IGI_SYM_TABLE_PC_DEV=Excellent").
    t.exportStone("Row", "R-1");
    t.exportStone("Row", "R-2");
    for (const char* lab : {"AGS", "AGSGOLD", "HRD-HA", "HRD-2009", "IGI", "USERLAB"}) {
        t.program.grading.choices.cutLab = lab;
        t.program.grading.choices.symLab = std::string(lab) == "USERLAB" ? "OPT.SYM" : "IGI";
        t.exportStone("Row", lab);
    }
    const std::string exported = t.read("Test.txt");
    for (const char* line : {"\r\nIGI_SYM_TABLE_PC_DEV=Excellent\r\n", "\r\nAGSGOLD_OVERALL=", "\r\nHRDHA_OVERALL=",
                             "\r\nHRD2009_OVERALL=", "\r\nUSERLAB_CUT_Over="})
        EXPECT_NE(exported.find(line), std::string::npos) << line;

    EXPECT_EQ(scanExportProblem(t.home() / "Test.txt", {"Brilliant"}), std::nullopt);
    GradedHome again("older_generation.txt");
    again.write("Test.txt", exported);
    again.road();
    EXPECT_EQ(gradesOf(again), before);
}

// The built program's windowless road on a fresh installation whose scan export is the
// text given: what it prints, its exit code and what the grade tables of Reports.mdb hold.
struct RoadOutcome {
    int exitCode;
    std::string printout, gradeTables;
};
RoadOutcome windowlessRoad(const std::string& scan) {
    facetrix::TempFolder at;
    facetrix::testing::copyInstallation(at.path() / "home");
    at.write("home/Test.txt", scan);
    const auto run = facetrix::testing::InstalledFolder::run(at.path(), false);
    const auto tables =
        facetrix::testing::dumpDatabase(at.path() / "home" / "Reports.mdb",
                                        {"RoundCutSym", "YK08_AGS", "YK08_AGSGOLD", "YK08_GIA", "YK08_HA", "YK08_HRD09",
                                         "YK08_IGI", "YK08_USERLAB", "YK08_IIDGR", "Round5", "extra_Fields"});
    return {run.exitCode, run.out, tables.rows};
}

// The "Col" layout appends, after the grade lines, one line per template item: a value
// and the symbol (a line no reader reads), or with "Bookmark" the item's name, "=", the
// value and the symbol ("TABLE_PC=56.30;", "STONE_ID=C-1;"). The next run takes the file
// as it took the scanner's, exported twice in each way; so it does when the scanner wrote
// deviation lines of its own that the export writes again with other values (the
// scanner's, the first, are read), and when its last line has no line break.
TEST(StoneDataExportRoad, TheNextRunGradesAStoneExportedInColumnsAsBefore) {
    const std::string sample = facetrix::testing::fileBytes(facetrix::testing::kSamples / "older_generation.txt");
    const std::string ownDeviations = sample + "GIRDLE_TYPE_DEV=0.05\r\nCROWN_AZIMUTH_DEV_IDEAL_DEG_DEV=0.5\r\n";
    const std::string openLastLine = sample.substr(0, sample.size() - 2);  // no line break after its last value
    struct Case {
        const std::string& scan;
        const char* layout;
        bool bookmark;
        const char* symbol;
        const char* line;  // a line the export appends
    };
    const Case cases[] = {
        {sample, "Col", false, "", "\r\nC-1\r\n"},
        {sample, "Col", false, ";", "\r\n56.30;\r\n"},
        {sample, "Col", true, ";", "\r\nTABLE_PC=56.30;\r\nCROWN_ANGLE_DEG=34.50;\r\n"},
        {sample, "Col", true, "", "\r\nSTONE_ID=C-1\r\n"},
        {sample, "", true, " | ", "\r\nCUTTING_TYPE=Brilliant | \r\n"},
        {ownDeviations, "Row", false, "", "\r\nCROWN_AZIMUTH_DEV_IDEAL_DEG_DEV=0.34\r\n"},
        {ownDeviations, "Col", true, ";", "\r\nGIRDLE_TYPE_DEV=0.05;\r\nCROWN_AZIMUTH_DEV_IDEAL_DEG_DEV=0.5;\r\n"},
        {openLastLine, "Col", true, ";", "\r\nDIAMOND_TILT=0.14\r\nCROWN_AZIMUTH_DEV_IDEAL_DEG_DEV=0.34\r\n"},
    };
    std::map<std::string, RoadOutcome> before;
    for (const std::string* scan : {&sample, &ownDeviations, &openLastLine}) {
        before[*scan] = windowlessRoad(*scan);
        ASSERT_EQ(before[*scan].exitCode, 0) << before[*scan].printout;
        ASSERT_NE(before[*scan].printout.find("GIA: GIA-E"), std::string::npos) << before[*scan].printout;
    }
    for (const Case& c : cases) {
        const std::string name = std::string("\"") + c.layout + "\" bookmark " + std::to_string(c.bookmark) +
                                 " symbol \"" + c.symbol + "\"" +
                                 (&c.scan == &sample          ? ""
                                  : &c.scan == &ownDeviations ? " deviations"
                                                              : " open last line");
        ExportRoadHome t(c.scan);
        t.starterWorkbook();
        t.exportStone(c.layout, "C-1", c.bookmark, c.symbol);
        t.exportStone(c.layout, "C-2", c.bookmark, c.symbol);
        EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{}) << name;
        const std::string exported = t.read("Test.txt");
        EXPECT_NE(exported.find(c.line), std::string::npos) << name << "\n" << exported.substr(c.scan.size());

        EXPECT_EQ(scanExportProblem(t.home() / "Test.txt", {"Brilliant"}), std::nullopt) << name;
        const RoadOutcome after = windowlessRoad(exported);
        EXPECT_EQ(after.exitCode, before[c.scan].exitCode) << name;
        EXPECT_EQ(after.printout, before[c.scan].printout) << name;
        EXPECT_EQ(after.gradeTables, before[c.scan].gradeTables) << name;
    }
}

}  // namespace
