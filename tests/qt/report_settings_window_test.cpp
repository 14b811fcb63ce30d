// The report settings window shown through the Qt binder on the offscreen platform: its
// rows, boxes and the saved settings as the window shows them again.
#include "forms/forms.h"
#include "forms/windows/report_windows.h"
#include "program.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_window_host.h"
#include "support/temp_program.h"

#include <QApplication>
#include <QComboBox>
#include <QWidget>

#include <gtest/gtest.h>

namespace facetrix {
namespace {

TEST(QtReportSettings, ShowsTheShapeRowsAndKeepsWhatWasSaved) {
    // The loop and the window host outlive the program's windows.
    qt::QtEventLoop loop;
    qt::QtWindowHost host;
    TempProgram t;
    for (const char* name : {"Reports.mdb", "Class.mdb", "Report", "Test.txt"}) t.install(name);
    t.program.forms.setEventLoop(loop);
    t.program.forms.setHost(&host);
    t.loadedWindow();
    {
        auto& s = t.program.forms.get<frmPrinterSetting>(t.program);
        s.Show();
        QApplication::processEvents();
        QWidget* shown = host.window(s);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->windowTitle().toStdString(), "Report Setting");
        auto* shape = qobject_cast<QComboBox*>(host.widget(s.cboCutting));
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->currentText().toStdString(), "Brilliant");
        auto* f1 = qobject_cast<QComboBox*>(host.widget(s.cboReportName[0]));
        ASSERT_TRUE(f1);
        EXPECT_EQ(f1->currentText().toStdString(), "Brilliant_Full.rpt");
        EXPECT_TRUE(shown->grab().save(QString::fromStdString((t.home() / "settings.png").string())));
        s.cboZoom[0].setText("200");
        s.CboDirectPrint[0].setText("Yes");
        s.saveButton[8].click();
        s.cmdExit.click();
        EXPECT_EQ(host.window(s), nullptr);
    }
    auto& again = t.program.forms.get<frmPrinterSetting>(t.program);
    again.Show();
    QApplication::processEvents();
    auto* zoom = qobject_cast<QComboBox*>(host.widget(again.cboZoom[0]));
    ASSERT_TRUE(zoom);
    EXPECT_EQ(zoom->currentText().toStdString(), "200");
    EXPECT_EQ(again.CboDirectPrint[0].Text(), "Yes");
    again.Unload();
}

}  // namespace
}  // namespace facetrix
