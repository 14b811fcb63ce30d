// The main window shown by Qt while another program reads "Reports.mdb": the grader opens
// the poor stone with Ctrl+H. The window shows it, the file keeps the previous stone whole
// (no record of the new one), the grader is told which file and why, no lock stays on the
// file, PRINT prints nothing with a message, the report displays show no pages but say why,
// and opening the stone again stores it once the other program is done.
#include "app/frmgrading.h"
#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/result_panel.h"
#include "forms/windows/report_form.h"
#include "input/main_window_link.h"
#include "reports/report_engine.h"
#include "reports/report_viewer.h"
#include "reports/show_report.h"
#include "started_program.h"
#include "support/command_output.h"
#include "support/database_dump.h"
#include "support/database_hold.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>

namespace facetrix {
namespace {

namespace fs = std::filesystem;
using testing::DatabaseHold;
using testing::dumpDatabase;

class WindowRoadRecords : public StartedProgram {
protected:
    std::string stored(const char* sql) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        std::string value;
        sqlite3_exec(
            db, sql,
            [](void* to, int, char** cells, char**) {
                *static_cast<std::string*>(to) = cells[0] ? cells[0] : "";
                return 0;
            },
            &value, nullptr);
        sqlite3_close(db);
        return value;
    }

    // Lets the displays finish drawing.
    void settle() {
        QApplication::processEvents();
        while (displayBusy(program, Display::Main) ||
               (program.forms.find<ReportForm>() && displayBusy(program, Display::ReportWindow)))
            QTest::qWait(5);
        QApplication::processEvents();
    }
    // The main window's action of this shortcut or text; null when it has none.
    QAction* action(frmgrading& main, const char* name) {
        QWidget* window = host.window(main);
        if (window == nullptr) return nullptr;
        for (QAction* each : window->findChildren<QAction*>())
            if (each->text() == name || (!each->shortcut().isEmpty() && each->shortcut() == QKeySequence(name)))
                return each;
        return nullptr;
    }

    // The main window shown, with its open (Ctrl+H) and "New Reports" commands.
    struct ShownMainWindow {
        frmgrading& main;
        QAction* open;
        QAction* newReports;
    };
    ShownMainWindow showMainWindow() {
        auto& main = program.forms.get<frmgrading>(program);
        main.Show();
        settle();
        return {main, action(main, "Ctrl+H"), action(main, "New Reports")};
    }
};

TEST_F(WindowRoadRecords, OpeningAStoneWhileAnotherProgramReadsStoresNothingAndSaysSo) {
    auto& main = program.forms.get<frmgrading>(program);
    main.Show();
    QApplication::processEvents();
    QWidget* window = host.window(main);
    ASSERT_NE(window, nullptr);
    QAction* open = nullptr;
    for (QAction* action : window->findChildren<QAction*>())
        if (action->shortcut() == QKeySequence("Ctrl+H")) open = action;
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(stored("select ACT_STONE_ID_label from YK08_ACTUAL"), "Stone_ID= SAMPLE-001");
    const auto before = dumpDatabase(file);
    said();

    {
        DatabaseHold other(file, DatabaseHold::Kind::Read);
        ASSERT_TRUE(other.held());
        dialogs.answerOpenFile((fs::path(FACETRIX_SAMPLES) / "poor_stone.txt").string());
        open->trigger();
        const std::string message = said();
        EXPECT_NE(message.find(file.string() + " did not take the records"), std::string::npos) << message;
        EXPECT_NE(message.find("another program holds it locked"), std::string::npos) << message;
        EXPECT_NE(message.find("The stone is shown but not stored"), std::string::npos) << message;
        EXPECT_NE(mainwin::stoneIdCaption(program).find("SAMPLE-POOR"), std::string::npos);

        // While the other program reads, the report is not printed: the file holds the stone before.
        QTest::mouseClick(host.widget(main.printButton), Qt::LeftButton);
        const std::string print = said();
        EXPECT_NE(print.find("The report was not printed: the stone shown is not stored"), std::string::npos) << print;
        EXPECT_FALSE(fs::exists(home / "Printed" / "SAMPLE-001(1).pdf"));
        // Nor is it exported: the file would hold the stone before under this one's id.
        fs::create_directories(home / "exported");
        std::ofstream(home / "export_path.txt", std::ios::binary) << (home / "exported").string() << "/\r\n.pdf\r\n";
        QTest::mouseClick(host.widget(main.Command_exp), Qt::LeftButton);
        const std::string exported = said();
        EXPECT_NE(exported.find("The report was not exported: the stone shown is not stored"), std::string::npos)
            << exported;
        EXPECT_TRUE(fs::is_empty(home / "exported"));
        EXPECT_EQ(dumpDatabase(file).rows, before.rows) << "no record of the new stone, none of the old one lost";
        EXPECT_EQ(other.release(), 0);
    }
    EXPECT_FALSE(fs::exists(home / "Reports.mdb-journal"));
    {
        DatabaseHold writer(file, DatabaseHold::Kind::Write);
        EXPECT_TRUE(writer.held()) << "the program keeps no lock";
    }

    // The next step stores the stone opened, its records as the open wrote them.
    QTest::mouseClick(host.widget(main.refreshReportsButton), Qt::LeftButton);  // "Refresh Reports"
    EXPECT_EQ(said(), "");
    EXPECT_EQ(stored("select ACT_STONE_ID_label from YK08_ACTUAL"), "Stone_ID= SAMPLE-POOR");
    // Stored, the stone's report exports, with its own values.
    QTest::mouseClick(host.widget(main.Command_exp), Qt::LeftButton);
    EXPECT_EQ(said(), "");
    ASSERT_TRUE(fs::exists(home / "exported" / "SAMPLE-POOR.pdf"));
    EXPECT_NE(pdfTextOf(home / "exported" / "SAMPLE-POOR.pdf").find("SAMPLE-POOR"), std::string::npos);
}

// The texts of the report's data, as read for its pages.
std::string reportTexts(reports::Report& report) {
    std::string all;
    for (const auto& section : report.content().sections)
        for (const auto& item : section.items) {
            all += item.text + "\n";
            for (const auto& row : item.rows)
                for (const auto& cell : row) all += cell + "\n";
        }
    return all;
}

// What the window's display shows in its place of the pages: the pages' picture, or a text.
QLabel* pagesOf(qt::QtWindowHost& host, forms::ReportView& display) {
    auto* area = qobject_cast<QScrollArea*>(host.widget(display));
    return area ? qobject_cast<QLabel*>(area->widget()) : nullptr;
}

TEST_F(WindowRoadRecords, TheDisplaysShowNoPagesWhileTheStoneShownIsNotStored) {
    auto [main, open, newReports] = showMainWindow();
    ASSERT_TRUE(open != nullptr && newReports != nullptr);
    QLabel* mainPages = pagesOf(host, main.cViewer);
    ASSERT_NE(mainPages, nullptr);
    QTest::mouseClick(host.widget(main.refreshReportsButton), Qt::LeftButton);  // "Refresh Reports"
    settle();
    ASSERT_FALSE(main.cViewer.Picture().empty()) << "the stored stone's pages are shown";

    const std::string why = "the stone shown is not stored. " + file.string() + " did not take the records";
    {
        DatabaseHold other(file, DatabaseHold::Kind::Read);
        ASSERT_TRUE(other.held());
        dialogs.answerOpenFile((fs::path(FACETRIX_SAMPLES) / "poor_stone.txt").string());
        open->trigger();
        said();
        settle();
        ASSERT_EQ(stored("select ACT_STONE_ID_label from YK08_ACTUAL"), "Stone_ID= SAMPLE-001");
        EXPECT_EQ(main.cViewer.Picture(), "") << "no pages of the stone the file holds";
        EXPECT_TRUE(mainPages->pixmap().isNull());
        EXPECT_NE(mainPages->text().toStdString().find(why), std::string::npos) << mainPages->text().toStdString();
        EXPECT_EQ(other.release(), 0);
    }

    // Once the other program is done, the next step stores the stone opened: the display
    // shows its pages.
    QTest::mouseClick(host.widget(main.refreshReportsButton), Qt::LeftButton);  // "Refresh Reports"
    settle();
    EXPECT_EQ(said(), "");
    ASSERT_EQ(stored("select ACT_STONE_ID_label from YK08_ACTUAL"), "Stone_ID= SAMPLE-POOR");
    EXPECT_FALSE(main.cViewer.Picture().empty());
    EXPECT_EQ(main.cViewer.Text(), "");
    EXPECT_FALSE(mainPages->pixmap().isNull());
    const std::string texts = reportTexts(*main.reportViewer->ReportSource());
    EXPECT_NE(texts.find("SAMPLE-POOR"), std::string::npos) << texts;
    EXPECT_EQ(texts.find("SAMPLE-001"), std::string::npos) << texts;

    // The report window's road refused in its turn: both displays say so.
    DatabaseHold other(file, DatabaseHold::Kind::Read);
    ASSERT_TRUE(other.held());
    newReports->trigger();
    EXPECT_NE(said().find("The stone is shown but not stored"), std::string::npos);
    settle();
    auto* reportWindow = program.forms.find<ReportForm>();
    ASSERT_NE(reportWindow, nullptr);
    QLabel* reportPages = pagesOf(host, reportWindow->cViewer);
    ASSERT_NE(reportPages, nullptr);
    for (auto* shown : {&main.cViewer, &reportWindow->cViewer}) {
        SCOPED_TRACE(shown->form().Name());
        EXPECT_EQ(shown->Picture(), "");
        const std::string text = pagesOf(host, *shown)->text().toStdString();
        EXPECT_NE(text.find(why), std::string::npos) << text;
    }
    EXPECT_EQ(other.release(), 0);
}

// After the report window ("New Reports") and its "Facetrix" back to the main window, the
// grader opens another stone with Ctrl+H: the reports database holds it, and the display
// shows its pages.
TEST_F(WindowRoadRecords, AStoneOpenedAfterTheReportWindowIsStored) {
    auto [main, open, newReports] = showMainWindow();
    ASSERT_TRUE(open != nullptr && newReports != nullptr);
    ASSERT_EQ(stored("select ACT_STONE_ID_label from YK08_ACTUAL"), "Stone_ID= SAMPLE-001");

    newReports->trigger();
    QApplication::processEvents();
    auto* reportWindow = program.forms.find<ReportForm>();
    ASSERT_NE(reportWindow, nullptr);
    QTest::mouseClick(host.widget(reportWindow->CMDYK), Qt::LeftButton);  // "Facetrix"
    settle();
    said();

    dialogs.answerOpenFile((fs::path(FACETRIX_SAMPLES) / "poor_stone.txt").string());
    open->trigger();
    settle();
    EXPECT_EQ(said(), "");
    EXPECT_EQ(program.app.shownNotStored, "");
    EXPECT_EQ(stored("select ACT_STONE_ID_label from YK08_ACTUAL"), "Stone_ID= SAMPLE-POOR");
    EXPECT_EQ(stored("select RCT_STONE_ID_label from YK08_RECUT"), "Stone_ID= SAMPLE-POOR");
    EXPECT_FALSE(main.cViewer.Picture().empty());
    QLabel* mainPages = pagesOf(host, main.cViewer);
    ASSERT_NE(mainPages, nullptr);
    EXPECT_FALSE(mainPages->pixmap().isNull()) << "the display shows the pages drawn";
    const std::string texts = reportTexts(*main.reportViewer->ReportSource());
    EXPECT_NE(texts.find("SAMPLE-POOR"), std::string::npos) << texts;
    EXPECT_EQ(texts.find("SAMPLE-001"), std::string::npos) << texts;
}

// The start-up road shows the stone's records as it stored them last: the border lines
// the checks found are in the shown report as in the actual record.
TEST_F(WindowRoadRecords, TheStartUpRoadShowsTheRecordsAsStored) {
    auto [main, open, newReports] = showMainWindow();
    const std::string texts = reportTexts(*main.reportViewer->ReportSource());
    const std::string line = "Border line: cut " + stored("select ACT_GIA_BORDER_LINE from YK08_ACTUAL") +
                             ", symmetry " + stored("select ACT_GIA_BORDER_LINE_SYM from YK08_ACTUAL");
    EXPECT_NE(texts.find(line), std::string::npos) << line << "\n" << texts;
}

// A stone opened with Ctrl+H stores the border lines its own checks found, not those
// the window showed for the stone before it, and the report shows them as stored.
TEST_F(WindowRoadRecords, AnOpenedStoneStoresItsOwnBorderLines) {
    auto [main, open, newReports] = showMainWindow();
    ASSERT_NE(open, nullptr);
    showRow(program.grading.panel, main, panelRow::SymmetryBorder, "SYM-Degrades Border-Line");
    dialogs.answerOpenFile((fs::path(FACETRIX_SAMPLES) / "poor_stone.txt").string());
    open->trigger();
    settle();
    ASSERT_EQ(stored("select ACT_STONE_ID_label from YK08_ACTUAL"), "Stone_ID= SAMPLE-POOR");
    const std::string symmetry = stored("select ACT_GIA_BORDER_LINE_SYM from YK08_ACTUAL");
    EXPECT_EQ(symmetry, main.Border_line_sym.Caption());
    EXPECT_EQ(stored("select ACT_GIA_BORDER_LINE from YK08_ACTUAL"), main.Border_line.Caption());
    const std::string texts = reportTexts(*main.reportViewer->ReportSource());
    EXPECT_NE(texts.find("symmetry " + symmetry), std::string::npos) << texts;
}

}  // namespace
}  // namespace facetrix
