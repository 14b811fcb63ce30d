// The GIA symmetry window and the optical-symmetry tool shown through the Qt binder on
// the offscreen platform.
#include "app/frmgrading.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/symmetry_state.h"
#include "forms/forms.h"
#include "input/input_state.h"
#include "platform/db/connection.h"
#include "platform/fs.h"
#include "platform/settings.h"
#include "program.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_window_host.h"
#include "support/main_window_load.h"
#include "support/temp_folder.h"
#include "symmetry/gia_symmetry_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace facetrix;

namespace {

// A program folder with the sample export and the GIA databases, on Qt's loop and
// window host, with a stone loaded and GIA as the laboratory and symmetry laboratory.
struct GiaStoneOnQt {
    // The initialiser list calls prepared() while only temp exists, so that method must not touch
    // home, loop, host or program.
    explicit GiaStoneOnQt(const char* folder)
        : home(prepared(folder)),
          program{platform::ProgramFolder(home), platform::SettingsStore(home / "settings.ini")} {
        // Loop and host are handed over before loadMainWindow, so the main window is loaded with
        // Qt already behind the forms.
        program.forms.setEventLoop(loop);
        program.forms.setHost(&host);
        loadMainWindow(program);
        program.input.StoneLoaded = true;
        program.grading.CutLabIndex = lab::GIA;
        program.forms.get<frmgrading>(program).AGSLabs.setText("GIA");
    }
    std::filesystem::path prepared(const char* folder) {
        const auto home = temp.path() / folder;
        std::filesystem::create_directories(home);
        // Copies just these three files, not the whole built home; copy_file throws if one is
        // missing, which fails the test before any window opens.
        for (const char* name : {"Test.txt", "GIA2006.mdb", "Class_name.mdb"})
            std::filesystem::copy_file(std::filesystem::path(FACETRIX_BUILT_HOME) / name, home / name);
        return home;
    }
    TempFolder temp;  // made before the home in it
    std::filesystem::path home;
    qt::QtEventLoop loop;
    qt::QtWindowHost host;
    // Declared last and so destroyed first: the forms hold a pointer to host, which has to outlive
    // them.
    Program program;
};

TEST(QtSymmetryWindows, GiaSymmetryWindowShowsItsGrid) {
    GiaStoneOnQt t("facetrix-qt-symmetry");
    const auto& home = t.home;
    auto& host = t.host;
    Program& program = t.program;

    auto& window = program.forms.get<FrmSymData_GIA>(program);
    // Stays -1 when the grid's widget is not a QTableWidget, so the row check below fails instead
    // of passing unnoticed.
    int rows = -1;
    QString title, overall;
    // Queued before Show because the modal Show does not return until the window is closed; the
    // lambda runs from inside that call and must read everything it needs while the widgets exist.
    QTimer::singleShot(100, [&] {
        QWidget* shown = host.window(window);
        // ADD_FAILURE does not leave the lambda, so the form is unloaded by hand; otherwise the
        // modal Show could wait for ever.
        if (!shown) {
            ADD_FAILURE() << "the GIA symmetry window is not shown";
            window.Unload();
            return;
        }
        title = shown->windowTitle();
        QApplication::processEvents();
        if (auto* grid = qobject_cast<QTableWidget*>(host.widget(window.MSF))) rows = grid->rowCount();
        if (auto* label = qobject_cast<QLabel*>(host.widget(window.ASYMM))) overall = label->text();
        EXPECT_TRUE(shown->grab().save(QString::fromStdString((home / "FrmSymData_GIA.png").string())));
        int escape = forms::KeyCodes::Escape;
        window.Form_KeyDown(escape, 0);
    });
    window.Show(forms::ShowMode::Modal);
    EXPECT_EQ(title, "GIA CUT & SYMMETRY GRADE DETAILS");
    EXPECT_EQ(rows, 24);
    // The label's text is held against the program's own table, row 22 and column 4, so the test
    // follows the computed result and not a fixed grade.
    EXPECT_EQ(overall.toStdString(), program.symmetry.SymDetailTable[22][4]);
    EXPECT_FALSE(window.isLoaded());
    // Delivers events still queued from the closing before the forms are shut down.
    QApplication::processEvents();
    program.forms.closeDown();
}

// The main window's menu "View > GIA Facetware &Symmetry", chosen in the Qt window, shows
// the GIA symmetry window when the symmetry laboratory is GIA.
TEST(QtSymmetryWindows, TheViewMenuShowsTheGiaSymmetryDetails) {
    GiaStoneOnQt t("facetrix-qt-symmetry-menu");
    auto& host = t.host;
    Program& program = t.program;
    auto& main = program.forms.get<frmgrading>(program);
    main.Show();
    QWidget* shownMain = host.window(main);
    ASSERT_NE(shownMain, nullptr);
    QAction* entry = nullptr;
    // QAction::text() keeps the mnemonic's ampersand, so the comparison needs it too. With no
    // match, entry stays null and the assertion below stops the test.
    for (QAction* action : shownMain->findChildren<QAction*>())
        if (action->text() == "GIA Facetware &Symmetry") entry = action;
    ASSERT_NE(entry, nullptr);

    // Relies on get returning the same form that the menu command shows.
    auto& window = program.forms.get<FrmSymData_GIA>(program);
    QString title;
    // Queued before trigger(), which runs the menu's handler at once and is held up by a modal
    // window. If nothing is shown, title stays empty and the title check fails.
    QTimer::singleShot(100, [&] {
        if (QWidget* shown = host.window(window)) title = shown->windowTitle();
        int escape = forms::KeyCodes::Escape;
        window.Form_KeyDown(escape, 0);
    });
    entry->trigger();
    EXPECT_EQ(title, "GIA CUT & SYMMETRY GRADE DETAILS");
    EXPECT_FALSE(window.isLoaded());
    program.forms.closeDown();
}

}  // namespace
