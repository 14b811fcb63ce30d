// The grade range and culet windows and the proposal panel shown through the Qt
// binder on the offscreen platform.
#include "app/frmgrading.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "engines/engine_state.h"
#include "engines/grade_range_icons.h"
#include "engines/grade_range_windows.h"
#include "engines/suggestion_panel.h"
#include "forms/forms.h"
#include "platform/db/connection.h"
#include "platform/fs.h"
#include "program.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_window_host.h"
#include "support/main_window_load.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <gtest/gtest.h>

using namespace facetrix;

namespace {

// The window opened by the click is examined from a timer, as the click does not return while the
// window is up; the panel is then examined directly on the main window.
TEST(QtGradeWindows, RangeWindowAndProposalPanelShow) {
    const TempFolder temp;
    const auto& home = temp.path();
    {
        // The connection lives only in this block, so the tables are filled before the program is
        // built on the folder.
        db::Connection con;
        con.create(home / "AGS2006.mdb");
        con.execute("CREATE TABLE Class (Serial INTEGER, R INTEGER, G INTEGER, B INTEGER)");
        con.execute("CREATE TABLE GIRDLE_BEZEL (Serial INTEGER, Min REAL, Max REAL)");
        // Three ranges, hence the three rows expected in the grid. Their serials are 0, 1 and 3,
        // and the result set below is the last one, "3".
        con.execute("INSERT INTO GIRDLE_BEZEL VALUES (0, 0, 4.5), (1, 4.5, 5.5), (3, 5.5, 7)");
    }
    // Loop and host are declared before the program and so outlive it.
    qt::QtEventLoop loop;
    qt::QtWindowHost host;
    Program program{platform::ProgramFolder(home)};
    program.forms.setEventLoop(loop);
    program.forms.setHost(&host);
    loadMainWindow(program);
    program.grading.CutLabIndex = lab::AGS;
    program.engines.AGSEngine().result[gradeItem::GirdleBezel].serial = std::string(1, '3');

    FrmTHT& tht = program.forms.get<FrmTHT>(program);
    // Stays -1 when there is no window or no grid, so the check of the row count fails instead of
    // passing by chance.
    int rowsShown = -1;
    QString title;
    // Must be set before the click: title and row count are checked straight after it, so the
    // timer has to fire during the call.
    QTimer::singleShot(100, [&] {
        QWidget* window = host.window(tht);
        if (!window) {
            ADD_FAILURE() << "the range window is not shown";
            // The window is hidden on this path too, so that the click can return and the test can
            // end.
            tht.Hide();
            return;
        }
        title = window->windowTitle();
        QApplication::processEvents();
        auto* grid = qobject_cast<QTableWidget*>(host.widget(tht.MSF));
        if (grid) rowsShown = grid->rowCount();
        EXPECT_TRUE(window->grab().save(QString::fromStdString((home / "FrmTHT.png").string())));
        tht.Hide();
    });
    SsBZmax_Click(program);
    EXPECT_EQ(title, "AGS - Girdle Bezel Max");
    EXPECT_EQ(rowsShown, 3);

    auto& main = program.forms.get<frmgrading>(program);
    main.Show();
    // The main window is shown first because isVisible is true in Qt only when all parents are
    // visible as well.
    main.suggestions->SugPics.setVisible(true);
    main.suggestions->SugCap.setCaption(" Crown Angle\u00b0 Range(s)");
    QWidget* panel = host.widget(main.suggestions->SugPics);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_NE(qobject_cast<QTableWidget*>(host.widget(main.suggestions->MSug)), nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(host.widget(main.suggestions->SugCap))->text(), " Crown Angle\u00b0 Range(s)");
    EXPECT_TRUE(host.window(main)->grab().save(QString::fromStdString((home / "proposal_panel.png").string())));
    // Hidden first, so that no window of this program is activated after it is gone.
    main.Hide();
    // Delivers the events the hiding left behind while the program still exists.
    QApplication::processEvents();
    program.forms.closeDown();
}

}  // namespace
