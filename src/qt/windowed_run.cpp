// Setting up Qt for a windowed run and running its loop.
#include "qt/windowed_run.h"

#include <QApplication>
#include <QTimer>

#include "platform/program_end.h"
#include "program.h"
#include "qt/offscreen.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_window_host.h"
#include "qt/report_drawing.h"

namespace facetrix::qt {

int runWindowed(int argc, char** argv, Program& program, const std::function<void(Program&)>& start) {
    const bool offscreen = useOffscreenWithoutDisplay();
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);  // the windows' unload decides
    QtEventLoop loop;
    QtWindowHost host;
    QtDialogs dialogs;
    ReportDrawing reportDrawing(program);
    program.forms.setEventLoop(loop);
    program.forms.setHost(&host);
    // Without a display nobody could answer a dialog: the console dialogs answer it with
    // its default button and write the message to standard error.
    if (!offscreen) program.useDialogs(dialogs);
    // When the last loaded window has unloaded, the program is over.
    host.afterUnload = [&] {
        QTimer::singleShot(0, [&] {
            if (program.forms.loaded().empty()) loop.quit(0);
        });
    };

    int code = 0;
    guarded("the start", [&] { start(program); });
    if (!programEnded() && !program.forms.loaded().empty()) code = loop.run();

    // The loop and the window host go with this function; the windows must not outlive them.
    host.afterUnload = nullptr;
    program.forms.closeDown();
    return code;
}

}  // namespace facetrix::qt
