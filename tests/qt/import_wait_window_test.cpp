// The import's "Please wait" window on the windowed program: a recut plan or a rough mark
// beside the stone shown, imported by "Load Reports", by the report window of "New Reports"
// (closed again with its EXIT) or by a laboratory choice, leaves the main window the only
// window on the screen and the active one, whose keys act.
#include "app/frmgrading.h"
#include "forms/windows/report_form.h"
#include "forms/windows/splash_screen.h"
#include "started_program.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace facetrix {
namespace {

class ImportWaitWindow : public StartedProgram {
protected:
    ImportWaitWindow() {
        main().Show();
        activate(main());
    }

    frmgrading& main() { return program.forms.get<frmgrading>(program); }

    void writeBeside(const char* name, const char* text) { std::ofstream(home / name, std::ios::binary) << text; }

    // The titles of the top-level windows on the screen.
    static std::vector<std::string> shownWindows() {
        std::vector<std::string> titles;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) titles.push_back(w->windowTitle().toStdString());
        return titles;
    }
};

TEST_F(ImportWaitWindow, AfterEachImportOnlyTheMainWindowShowsAndItTakesTheKeys) {
    auto& w = main();
    struct Road {
        const char* name;
        std::function<void()> run;
    };
    const Road roads[] = {
        {"Load Reports", [&] { QTest::mouseClick(host.widget(w.loadReportsButton), Qt::LeftButton); }},
        {"New Reports, then the report window's EXIT",
         [&] {
             QAction* newReports = nullptr;
             for (QAction* each : host.window(w)->findChildren<QAction*>())
                 if (each->text() == "New Reports") newReports = each;
             ASSERT_NE(newReports, nullptr);
             newReports->trigger();
             QApplication::processEvents();
             auto* report = program.forms.find<ReportForm>();
             ASSERT_TRUE(report != nullptr && report->Visible());
             QTest::mouseClick(host.widget(report->exitButton), Qt::LeftButton);
             ASSERT_FALSE(report->isLoaded());
         }},
        {"a laboratory choice",
         [&] {
             // The grader moves the cut laboratory list one entry by the keyboard, and back.
             auto* labs = qobject_cast<QComboBox*>(host.widget(w.cboCutLab));
             ASSERT_NE(labs, nullptr);
             labs->setFocus();
             press(labs->currentIndex() + 1 < labs->count() ? Qt::Key_Down : Qt::Key_Up);
         }},
    };
    struct File {
        const char* name;
        const char* text;
    };
    const File files[] = {{"POLISH_RECUT.txt", "PLAN\r\nSTONE_ID=PLAN-1\r\n"},
                          {"RoughValues.txt", "PLAN\r\n"},
                          {"ROUGH_RECUT.txt", "PLAN\r\nSTONE_ID=PLAN-1\r\n"}};
    const std::vector<std::string> mainOnly = {host.window(w)->windowTitle().toStdString()};
    for (const Road& road : roads)
        for (const File& file : files) {
            SCOPED_TRACE(std::string(file.name) + ", " + road.name);
            writeBeside(file.name, file.text);
            road.run();
            // What the window system still had to say after the road reaches the windows.
            QTest::qWait(200);
            // The window system may activate the wait window once more after the road hid it,
            // from a request it took while the window showed (X11 does).
            if (auto* splash = program.forms.find<Splash_Screen>())
                if (QWidget* late = host.window(*splash)) {
                    QApplication::setActiveWindow(late);
                    QTest::qWait(100);
                }
            EXPECT_EQ(shownWindows(), mainOnly);
            EXPECT_EQ(QApplication::activeWindow(), host.window(w));
            w.CurrentButtonIndex = 0;
            press(Qt::Key_F2);
            EXPECT_EQ(w.CurrentButtonIndex, 1) << "F2 did not reach the main window";
            std::filesystem::remove(home / "ROUGH_RECUT.txt");
        }
}

}  // namespace
}  // namespace facetrix
