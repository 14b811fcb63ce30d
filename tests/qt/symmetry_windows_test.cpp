// The GIA symmetry window and the optical-symmetry tool shown through the Qt binder on
// the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "forms/windows/frmgrading.h"
#include "platform/db/connection.h"
#include "program.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_window_host.h"
#include "symmetry/gia_symmetry_window.h"

using namespace facetrix;

namespace {

TEST(QtSymmetryWindows, GiaSymmetryWindowShowsItsGrid) {
    const auto home = std::filesystem::path(::testing::TempDir()) / "facetrix-qt-symmetry";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    for (const char* name : {"Test.txt", "GIA2006.mdb", "Class_name.mdb"})
        std::filesystem::copy_file(std::filesystem::path(FACETRIX_BUILT_HOME) / name, home / name);
    qt::QtEventLoop loop;
    qt::QtWindowHost host;
    Program program{platform::ProgramFolder(home), platform::SettingsStore(home / "settings.ini")};
    program.forms.setEventLoop(loop);
    program.forms.setHost(&host);
    program.input.StoneLoaded = true;
    program.grading.CutLabIndex = 2;
    program.forms.get<frmgrading>(program).AGSLabs.setText("GIA");

    auto& window = program.forms.get<FrmSymData_GIA>(program);
    int rows = -1;
    QString title, overall;
    QTimer::singleShot(100, [&] {
        QWidget* shown = host.window(window);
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
    EXPECT_EQ(overall.toStdString(), program.symmetry.SymDetailTable[22][4]);
    EXPECT_FALSE(window.isLoaded());
    QApplication::processEvents();
    program.forms.closeDown();
}

}  // namespace
