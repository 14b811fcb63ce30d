// The scanner writes the next stone's export over "Test.txt" while the windows still show the
// sample stone: every print and export of either window holds the stone shown and is named
// after it, never after the stone of the export written since.
#include "app/frmgrading.h"
#include "forms/windows/report_form.h"
#include "input/input_state.h"
#include "reports/reports_state.h"
#include "reports/show_report.h"
#include "started_program.h"
#include "support/command_output.h"
#include "support/rtf_reading.h"
#include "support/workbook_reading.h"
#include "vb/number.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace facetrix {
namespace {

namespace fs = std::filesystem;

// The text a reader of the file sees, whatever its format.
std::string textOf(const fs::path& file) {
    std::string text;
    if (file.extension() == ".pdf") return pdfTextOf(file);
    if (file.extension() == ".rtf") {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const auto document = readRtf(bytes.str());
        for (const auto& paragraph : document.paragraphs) text += paragraph + "\n";
        for (const auto& table : document.tables)
            for (const auto& row : table)
                for (const auto& cell : row.cells) text += cell + "\n";
        return text;
    }
    const auto book = testing::readWorkbook(file);
    EXPECT_EQ(book.failure, "") << file;
    for (const auto& sheet : book.sheets)
        for (const auto& [at, cell] : sheet.cells) text += cell.value + "\n";
    return text;
}

// Every file under a folder, by its path below it.
std::vector<std::string> filesUnder(const fs::path& folder) {
    std::vector<std::string> files;
    if (fs::exists(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).generic_string());
    return files;
}

class ReplacedExportFiles : public StartedProgram {
protected:
    // The print dialog answered with OK whenever it waits for the grader.
    void acceptDialogs() {
        answerer_ = std::make_unique<QTimer>();
        QObject::connect(answerer_.get(), &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
        });
        answerer_->start(10);
    }
    // Lets the displays finish drawing, as a grader waits for the pages before a print.
    void settle() {
        QApplication::processEvents();
        while (displayBusy(program, Display::Main) ||
               (program.forms.find<ReportForm>() && displayBusy(program, Display::ReportWindow)))
            QTest::qWait(5);
    }
    void exportAs(const char* extension) {
        std::ofstream(home / "export_path.txt", std::ios::binary)
            << "\"" << (home / "exp").string() << "/\"," << extension << ",0\r\n";
    }
    std::unique_ptr<QTimer> answerer_;
};

TEST_F(ReplacedExportFiles, EveryPrintAndExportHoldsTheStoneShownAndIsNamedAfterIt) {
    auto& main = program.forms.get<frmgrading>(program);
    main.Show();
    QApplication::processEvents();
    // The report window of the sample stone, opened before the scanner writes the next export.
    main.ToolBar.userClick(main.ToolBar.Buttons("NewReports").Index());
    auto* reportWindow = program.forms.find<ReportForm>();
    ASSERT_TRUE(reportWindow != nullptr && reportWindow->isLoaded());
    said();
    fs::create_directories(home / "exp");
    fs::copy_file(fs::path(FACETRIX_SAMPLES) / "poor_stone.txt", home / "Test.txt",
                  fs::copy_options::overwrite_existing);
    acceptDialogs();

    struct Press {
        const char* what;
        std::function<void()> press;
        const char* file;  // below the program folder
    };
    const Press presses[] = {
        {"PRINT and OK in its dialog", [&] { QTest::mouseClick(host.widget(main.printButton), Qt::LeftButton); },
         "Printed/SAMPLE-001.pdf"},
        {"the print without a dialog",
         [&] {
             program.reports.PrintWithoutDialog = true;
             QTest::mouseClick(host.widget(main.printButton), Qt::LeftButton);
             program.reports.PrintWithoutDialog = false;
         },
         "Printed/SAMPLE-001(1).pdf"},
        {"Export as PDF",
         [&] {
             exportAs(".pdf");
             QTest::mouseClick(host.widget(main.Command_exp), Qt::LeftButton);
         },
         "exp/SAMPLE-001.pdf"},
        {"Export as rich text",
         [&] {
             exportAs(".rtf");
             QTest::mouseClick(host.widget(main.Command_exp), Qt::LeftButton);
         },
         "exp/SAMPLE-001.rtf"},
        {"Export as a workbook",
         [&] {
             exportAs(".xls");
             QTest::mouseClick(host.widget(main.Command_exp), Qt::LeftButton);
         },
         "exp/SAMPLE-001.xlsx"},
        {"the report window's PRINT REPORT and OK in its dialog",
         [&] {
             // The display draws the stone at the press again; the timer prints once it is drawn.
             QTest::mouseClick(host.widget(reportWindow->printReportButton), Qt::LeftButton);
             settle();
             reportWindow->printTimer.Tick();
         },
         "Printed/SAMPLE-001(2).pdf"},
        {"the report window's export",
         [&] {
             exportAs(".pdf");
             QTest::mouseClick(host.widget(reportWindow->command_exp), Qt::LeftButton);
         },
         "exp/SAMPLE-001(1).pdf"},
    };
    std::vector<std::string> written;
    for (const Press& p : presses) {
        SCOPED_TRACE(p.what);
        settle();
        p.press();
        const std::string told = said();
        written.push_back(p.file);
        if (!fs::exists(home / p.file)) {
            ADD_FAILURE() << told << "no " << p.file
                          << "; written: " << ::testing::PrintToString(filesUnder(home / "Printed"))
                          << ::testing::PrintToString(filesUnder(home / "exp"));
            continue;
        }
        const std::string text = textOf(home / p.file);
        EXPECT_NE(text.find("SAMPLE-001"), std::string::npos) << text;
        EXPECT_EQ(text.find("SAMPLE-POOR"), std::string::npos) << text;
    }
    std::vector<std::string> files = filesUnder(home / "Printed");
    for (auto& file : files) file = "Printed/" + file;
    for (const auto& file : filesUnder(home / "exp")) files.push_back("exp/" + file);
    std::sort(files.begin(), files.end());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(files, written) << "no file named after the export written since";

    // "New Reports" takes the new stone whole: from then on its files are its own.
    settle();
    main.ToolBar.userClick(main.ToolBar.Buttons("NewReports").Index());
    settle();
    said();
    QTest::mouseClick(host.widget(main.printButton), Qt::LeftButton);
    const std::string told = said();
    ASSERT_TRUE(fs::exists(home / "Printed" / "SAMPLE-POOR.pdf")) << told;
    const std::string text = textOf(home / "Printed" / "SAMPLE-POOR.pdf");
    EXPECT_NE(text.find("SAMPLE-POOR"), std::string::npos) << text;
    EXPECT_EQ(text.find("SAMPLE-001"), std::string::npos) << text;
}

// The report window open, the grader steps the pavilion angle on the main window: the report
// window's PRINT REPORT prints the stone as the records hold it at the press, with its print
// dialog and without, never the report as the window drew it before the step.
TEST_F(ReplacedExportFiles, TheReportWindowPrintsTheStoneAsRecordedAtThePress) {
    auto& main = program.forms.get<frmgrading>(program);
    main.Show();
    settle();
    main.ToolBar.userClick(main.ToolBar.Buttons("NewReports").Index());
    auto* reportWindow = program.forms.find<ReportForm>();
    ASSERT_TRUE(reportWindow != nullptr && reportWindow->isLoaded());
    settle();
    said();
    acceptDialogs();
    struct Press {
        const char* what;
        bool withoutDialog;
        const char* file;  // below the program folder
    };
    const Press presses[] = {{"OK in its dialog", false, "Printed/SAMPLE-001.pdf"},
                             {"without a dialog", true, "Printed/SAMPLE-001(1).pdf"}};
    for (const Press& p : presses) {
        SCOPED_TRACE(p.what);
        const std::string before = program.input.StoneParams[stone::PavilionAngle];
        program.forms.runUserRoad([&] { main.UpDown[stone::PavilionAngle].userStep(true); });
        settle();
        said();
        const std::string after = program.input.StoneParams[stone::PavilionAngle];
        ASSERT_NE(vb::Val(after), vb::Val(before));
        program.reports.PrintWithoutDialog = p.withoutDialog;
        QTest::mouseClick(host.widget(reportWindow->printReportButton), Qt::LeftButton);
        settle();
        reportWindow->printTimer.Tick();
        program.reports.PrintWithoutDialog = false;
        said();
        ASSERT_TRUE(fs::exists(home / p.file)) << ::testing::PrintToString(filesUnder(home / "Printed"));
        // The page's head names the pavilion angle: the one stored at the press.
        const std::string text = textOf(home / p.file);
        const auto named = [&](const std::string& angle) {
            return text.find("Pavilion " + vb::Format(vb::Val(angle), "0.00") + "\u00b0") != std::string::npos;
        };
        EXPECT_TRUE(named(after)) << text;
        EXPECT_FALSE(named(before)) << text;
    }
}

}  // namespace
}  // namespace facetrix
