// The reports database lost under the stone the main window shows, with its recut candidates
// on the Recut report, and copied back from the backup of an earlier run by "New Reports":
// the report shown is drawn again from the records of the stone shown, and PRINT prints
// them, not the pages drawn before the loss.
#include "app/frmgrading.h"
#include "forms/windows/report_form.h"
#include "reports/report_engine.h"
#include "reports/report_viewer.h"
#include "reports/show_report.h"
#include "started_program.h"
#include "support/command_output.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace facetrix {
namespace {

namespace fs = std::filesystem;

class RecordsFromBackup : public StartedProgram {
protected:
    void settle() {
        QApplication::processEvents();
        while (displayBusy(program, Display::Main)) QTest::qWait(5);
        QApplication::processEvents();
    }
    // The main window's tool bar command "New Reports".
    QAction* newReports(frmgrading& main) {
        for (QAction* each : host.window(main)->findChildren<QAction*>())
            if (each->text() == "New Reports") return each;
        return nullptr;
    }
    // The texts of the main window's report as read for its pages.
    std::string shownTexts(frmgrading& main) {
        std::string all;
        for (const auto& section : main.reportViewer->ReportSource()->content().sections)
            for (const auto& item : section.items) {
                all += item.text + "\n";
                for (const auto& row : item.rows)
                    for (const auto& cell : row) all += cell + "\n";
            }
        return all;
    }
};

TEST_F(RecordsFromBackup, TheReportShownAndPrintedAreTheStoneShownsRecords) {
    auto& main = program.forms.get<frmgrading>(program);
    main.Show();
    settle();
    fs::copy_file(home / "Reports.mdb", home / "1.bak", fs::copy_options::overwrite_existing);
    dialogs.answerOpenFile((fs::path(FACETRIX_SAMPLES) / "poor_stone.txt").string());
    main.MnuLoadHPData.click();
    QTest::mouseClick(host.widget(main.recutGradeSymButtons[0]), Qt::LeftButton);  // "Recut in [EX] Sym"
    QTest::mouseClick(host.widget(main.cmdsd[3]), Qt::LeftButton);                 // F4: the Recut report
    settle();
    said();
    ASSERT_NE(shownTexts(main).find("EX (Excellent)"), std::string::npos) << shownTexts(main);

    fs::remove(home / "Reports.mdb");
    dialogs.answerMsgBox(platform::MsgBoxResult::Yes);
    newReports(main)->trigger();
    settle();
    EXPECT_NE(said().find("Do you want to copy from backup"), std::string::npos);
    const std::string shown = shownTexts(main);
    EXPECT_NE(shown.find("SAMPLE-POOR"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("SAMPLE-001"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("EX (Excellent)"), std::string::npos) << "no candidate the records lost: " << shown;

    // PRINT, and OK in its dialog.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
    });
    answerer.start(10);
    QTest::mouseClick(host.widget(main.printButton), Qt::LeftButton);
    const std::string told = said();
    ASSERT_TRUE(fs::exists(home / "Printed" / "SAMPLE-POOR.pdf")) << told;
    const std::string printed = pdfTextOf(home / "Printed" / "SAMPLE-POOR.pdf");
    EXPECT_NE(printed.find("SAMPLE-POOR"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("SAMPLE-001"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("EX (Excellent)"), std::string::npos) << printed;
}

}  // namespace
}  // namespace facetrix
