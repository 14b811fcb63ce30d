// Setting up Qt for a windowed run and running its loop; the start-up notice a grader
// sees while the road runs, and the splash window of an unattended run kept in sight.
#include "qt/windowed_run.h"

#include "forms/forms.h"
#include "forms/windows/splash_screen.h"
#include "platform/program_end.h"
#include "program.h"
#include "qt/exposure.h"
#include "qt/offscreen.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_window_host.h"
#include "qt/report_drawing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace facetrix::qt {

namespace {

// How long the splash window of an unattended run stays in sight after its road ended,
// so that its last status can be read.
constexpr int kSplashLingerMs = 2000;

// Lets the windowing system show and paint what is on screen, for at most the time given.
void letPaint(int ms) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
}

// The notice shown from the start until the first window of the program appears: the road
// grades the stone before any window is shown, which takes a moment.
class StartNotice : public QObject {
public:
    StartNotice() : widget_(new QFrame(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint)) {
        widget_->setObjectName("StartNotice");
        widget_->setWindowTitle("Facetrix");
        auto* layout = new QVBoxLayout(widget_);
        auto* name = new QLabel("Facetrix");
        QFont big = name->font();
        big.setPointSizeF(big.pointSizeF() * 2);
        big.setBold(true);
        name->setFont(big);
        name->setAlignment(Qt::AlignCenter);
        auto* text = new QLabel("Reading the scan and grading the stone ...");
        text->setAlignment(Qt::AlignCenter);
        layout->addWidget(name);
        layout->addWidget(text);
        widget_->setFrameStyle(QFrame::Box | QFrame::Raised);
        widget_->resize(widget_->sizeHint().expandedTo(QSize(360, 120)));
        if (QScreen* screen = QApplication::primaryScreen())
            widget_->move(screen->availableGeometry().center() - widget_->rect().center());
        qApp->installEventFilter(this);
        widget_->show();
        paintWhenExposed(*widget_, 500);  // before the road holds the thread
    }
    ~StartNotice() override { close(); }
    // Hidden at once: a window shown from inside an event the road handles (the report
    // window of a fancy stone) would leave a deletion pending until that event's own loop
    // ends, and the notice in front of the graded stone.
    void close() {
        qApp->removeEventFilter(this);
        if (widget_) {
            widget_->hide();
            widget_->deleteLater();
        }
        widget_ = nullptr;
    }

protected:
    // The first window of the program shown takes the notice away.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* shown = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget_ && shown && shown->isWindow() && shown != widget_.data()) close();
        return false;
    }

private:
    QPointer<QFrame> widget_;
};

}  // namespace

int runWindowed(int argc, char** argv, Program& program, const std::function<void(Program&)>& start) {
    const bool offscreen = useOffscreenWithoutDisplay();
    const RuntimeFolder runtime;
    QApplication application(argc, argv);
    // A window or message box without a title of its own shows the program's name, written
    // as everywhere else, not the executable's file name.
    QApplication::setApplicationName(platform::kProgramTitle);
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
    {
        // A grader at a screen sees the start; without one nobody does.
        std::unique_ptr<StartNotice> notice;
        if (!offscreen) notice = std::make_unique<StartNotice>();
        guarded("the start", [&] { start(program); });
    }
    // The splash window of an unattended run that ended with the road stays in sight a
    // moment, with the road's last status, before the program ends.
    if (!offscreen && programEnded())
        if (const auto* splash = program.forms.find<Splash_Screen>(); splash && splash->Visible())
            letPaint(kSplashLingerMs);
    if (!programEnded() && !program.forms.loaded().empty()) code = loop.run();

    // The loop and the window host go with this function; the windows must not outlive them.
    host.afterUnload = nullptr;
    program.forms.closeDown();
    return code;
}

void tellAtStart(int argc, char** argv, const std::string& text) {
    if (useOffscreenWithoutDisplay()) return;  // nobody would see it
    const RuntimeFolder runtime;
    QApplication application(argc, argv);
    QApplication::setApplicationName(platform::kProgramTitle);
    QMessageBox::critical(nullptr, platform::kProgramTitle, QString::fromStdString(text));
}

}  // namespace facetrix::qt
