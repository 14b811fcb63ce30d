// A program folder copied from the built home and its start-up road run as the windowed
// program runs it: Qt's event loop and window host, the report drawing, dialogs answered
// by the test. The windows are Qt's, offscreen; keys reach them through the window system
// as a grader's do.
#pragma once

#include "app/startup_road.h"
#include "forms/forms.h"
#include "platform/fs.h"
#include "platform/program_end.h"
#include "platform/settings.h"
#include "program.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_window_host.h"
#include "qt/report_drawing.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace facetrix {

class StartedProgram : public ::testing::Test {
protected:
    StartedProgram() : StartedProgram([](const std::filesystem::path&) {}) {}
    // The folder as `before` leaves it (a file damaged, taken away, ...) when the road starts.
    explicit StartedProgram(const std::function<void(const std::filesystem::path&)>& before) {
        std::filesystem::copy(FACETRIX_BUILT_HOME, home, std::filesystem::copy_options::recursive);
        before(home);
        program.forms.setEventLoop(loop);
        program.forms.setHost(&host);
        program.useDialogs(dialogs);
        try {
            SetR7ProcessStatus::Main(program);
        } catch (const ProgramEnd&) {
            ADD_FAILURE() << "the road ended the program";
        }
    }
    ~StartedProgram() override { program.forms.closeDown(); }

    // What the program said since the last look, one message a line.
    std::string said() {
        std::string text;
        for (const auto& p : dialogs.prompts()) text += p + "\n";
        dialogs.clearCalls();
        return text;
    }

    // A window shown and made the active one, as the window manager makes it.
    void activate(forms::Form& form) {
        QWidget* window = host.window(form);
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // A key pressed and released at the active window: the window system hands it to the
    // window, which gives it to its focused widget, shortcuts first.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* active = QApplication::activeWindow();
        ASSERT_NE(active, nullptr);
        ASSERT_NE(active->windowHandle(), nullptr);
        QTest::keyClick(active->windowHandle(), key, modifiers);
    }
    // Text typed at the active window, key by key.
    void type(const char* text) {
        for (const char* c = text; *c; ++c) {
            QWidget* active = QApplication::activeWindow();
            ASSERT_NE(active, nullptr);
            QTest::keyClick(active->windowHandle(), *c);
        }
    }

    TempFolder root;
    std::filesystem::path home = root.path() / "home";
    std::filesystem::path file = home / "Reports.mdb";
    qt::QtEventLoop loop;
    qt::QtWindowHost host;
    platform::ScriptedDialogs dialogs;
    Program program{platform::ProgramFolder(home), platform::SettingsStore(root.path() / "settings.ini")};
    qt::ReportDrawing drawing{program};
};

}  // namespace facetrix
