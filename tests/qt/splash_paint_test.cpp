// The splash window of an unattended run, shown by Qt on the offscreen platform: every
// status text the road gives is painted on the splash window before the road goes on.
#include "app/startup_road.h"
#include "common/app_state.h"
#include "forms/forms.h"
#include "platform/fs.h"
#include "platform/program_end.h"
#include "platform/settings.h"
#include "program.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_window_host.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

namespace facetrix {
namespace {

// The texts of the splash window's labels as they were painted.
class PaintedTexts : public QObject {
public:
    std::set<std::string> texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* label = qobject_cast<QLabel*>(watched);
        if (event->type() == QEvent::Paint && label && label->window()->objectName() == "Splash_Screen")
            texts.insert(label->text().toStdString());
        return false;
    }
};

TEST(SplashWindow, PaintsEveryStatusTheUnattendedRoadGives) {
    TempFolder root;
    const auto home = root.path() / "home";
    std::filesystem::copy(FACETRIX_BUILT_HOME, home, std::filesystem::copy_options::recursive);
    std::ofstream(home / "user_end.sh") << "true\n";  // its presence makes the run unattended

    qt::QtEventLoop loop;
    qt::QtWindowHost host;
    Program program{platform::ProgramFolder(home), platform::SettingsStore(root.path() / "settings.ini")};
    program.forms.setEventLoop(loop);
    program.forms.setHost(&host);
    std::ostringstream progress;
    program.app.progressEcho = &progress;
    PaintedTexts painted;
    QApplication::instance()->installEventFilter(&painted);
    try {
        SetR7ProcessStatus::Main(program);
    } catch (const ProgramEnd&) {}
    QApplication::instance()->removeEventFilter(&painted);
    program.forms.closeDown();

    // Each progress line is the status text, two blanks and the clock text.
    std::istringstream lines(progress.str());
    int statuses = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string status = line.substr(0, line.find("  ["));
        if (status.empty()) continue;
        ++statuses;
        EXPECT_TRUE(painted.texts.count(status)) << "not painted: " << status;
    }
    EXPECT_GT(statuses, 2);
}

}  // namespace
}  // namespace facetrix
