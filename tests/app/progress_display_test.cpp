/*
 * Checks the elapsed-time texts that the main window, the report window, the splash window and the
 * console echo show while the program works. Each test builds a Started fixture, moves its test
 * clock, calls ShowProgressMain, ShowProgressReport or Timer4_Timer and reads the captions back.
 * No real time passes, so a caption can be compared with a text built from the same clock. The run
 * mode given to the fixture decides whether the splash window and the echo take part.
 */
#include "common/progress_display.h"

#include "app_home.h"
#include "common/app_state.h"
#include "forms/forms.h"
#include "forms/windows/report_windows.h"
#include "forms/windows/splash_screen.h"
#include "platform/clock.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace facetrix;
using namespace facetrix::SetR7ProcessStatus;
using facetrix::testing::AppHome;

namespace {

// A program started at 10:30:00 of the test clock, the clock then moved on.
struct Started : AppHome {
    // The start is recorded before the clock advances, so afterSeconds is exactly the elapsed time
    // a clock text has to show. A hiddenRun of 1 lets the progress calls feed the splash window, 0
    // keeps them from it.
    explicit Started(double afterSeconds, int16_t hiddenRun = 1) {
        loadedWindow();
        program.app.StartSeconds = program.clock().secondsSinceStart();
        program.app.HiddenRun = hiddenRun;
        clock.advance(afterSeconds);
    }
    // Gives only the middle of the main clock's text: the caller adds the outer brackets, so the
    // "]-[" here closes the date and opens the time.
    std::string dateAndTime() const {
        const auto now = program.clock().now();
        return shortDateText(now) + "]-[" + timeText(now);
    }
};

}  // namespace

TEST(ProgressDisplay, MainClockAndSplashShowTheSecondsSinceStart) {
    struct Case {
        double after;
        const char* seconds;
        double bar;
    };
    const Case cases[] = {
        {7, "07", 7},     // two digits, and on the bar
        {150, "150", 7},  // outside the bar's range: the bar keeps its last value
        {29 * 60 + 50, "1790", 7},
    };
    Started t(0);
    t.window().statusLabel.setCaption("Analysing Data..");
    ShowProgressMain(t.program);
    auto& splash = t.program.forms.get<Splash_Screen>();
    double moved = 0;
    for (const auto& c : cases) {
        // The cases hold seconds since the start while advance takes a step, so the second case
        // moves the clock by 150 - 7 = 143.
        t.clock.advance(c.after - moved);
        moved = c.after;
        ShowProgressMain(t.program);
        const std::string clockText = std::string(1, '[') + t.dateAndTime() + "]#[" + c.seconds + "  Sec]";
        EXPECT_EQ(t.window().Label_Time.Caption(), clockText);
        EXPECT_EQ(splash.statusLabel.Caption(), "Analysing Data..");
        EXPECT_EQ(splash.clockLabel.Caption(), clockText);
        EXPECT_EQ(splash.progressBar.Value(), c.bar) << c.after;
    }
    EXPECT_TRUE(splash.Visible());  // its load shows it
}

TEST(ProgressDisplay, TheSecondsCountOnAcrossTheHour) {
    // Started at 10:30:00: each clock shows the seconds since then, past 11:00 and 12:00.
    struct Case {
        double after;
        const char* seconds;
    };
    // The clock stands at 10:59:50, 11:00:10 and just past 12:00:00; the half second of the last
    // case must not show.
    const Case cases[] = {{29 * 60 + 50, "1790"}, {30 * 60 + 10, "1810"}, {90 * 60 + 0.5, "5400"}};
    Started t(0, 0);
    double moved = 0;
    for (const Case& c : cases) {
        t.clock.advance(c.after - moved);
        moved = c.after;
        ShowProgressMain(t.program);
        EXPECT_NE(t.window().Label_Time.Caption().find(std::string("#[") + c.seconds + "  Sec]"), std::string::npos)
            << c.after << " " << t.window().Label_Time.Caption();
        ShowProgressReport(t.program);
        EXPECT_NE(t.program.forms.get<ReportForm>(t.program).Label_Time.Caption().find(std::string("--Tot--") +
                                                                                       c.seconds + "  Sec"),
                  std::string::npos)
            << c.after;
        // The tick writes the same label as ShowProgressMain but in the report clock's form, so
        // the main text has to be checked before this call.
        Timer4_Timer(t.program);
        EXPECT_NE(t.window().Label_Time.Caption().find(std::string("--Tot--") + c.seconds + "  Sec"), std::string::npos)
            << c.after;
    }
}

TEST(ProgressDisplay, AttendedRunLeavesTheSplashWindowAlone) {
    Started t(5, 0);
    std::ostringstream echo;
    t.program.app.progressEcho = &echo;
    ShowProgressMain(t.program);
    ShowProgressReport(t.program);
    // Looked up with find, whose null result shows that neither call brought the window into
    // being.
    EXPECT_EQ(t.program.forms.find<Splash_Screen>(), nullptr);
    EXPECT_TRUE(echo.str().empty());
}

TEST(ProgressDisplay, ReportClockLoadsTheReportWindowAndFeedsTheSplash) {
    Started t(7);
    std::ostringstream echo;
    t.program.app.progressEcho = &echo;
    t.window().statusLabel.setCaption("Calculating Report...");
    ShowProgressReport(t.program);
    const auto now = t.program.clock().now();
    // Unlike the main clock's "07", this form leaves a single digit unpadded.
    const std::string clockText = shortDateText(now) + "-" + timeText(now) + "--Tot--7  Sec";
    auto& report = t.program.forms.get<ReportForm>(t.program);
    EXPECT_TRUE(report.isLoaded());
    EXPECT_EQ(report.Label_Time.Caption(), clockText);
    auto& splash = t.program.forms.get<Splash_Screen>();
    EXPECT_EQ(splash.statusLabel.Caption(), "Calculating Report...");
    EXPECT_EQ(splash.clockLabel.Caption(), clockText);
    // Without a display the same texts go to the console.
    EXPECT_EQ(echo.str(), "Calculating Report...  " + clockText + "\n");
}

TEST(ProgressDisplay, TheClockTickWritesPlainSecondsAndBlinks) {
    Started t(7, 0);
    auto& w = t.window();
    struct Tick {
        forms::Color colour;
    };
    // The test clock stands still between the ticks, so the colour changes with each call and not
    // with the time: red, yellow, then red again.
    for (const Tick tick : {Tick{forms::rgb(255, 0, 0)}, Tick{forms::rgb(255, 255, 0)}, Tick{forms::rgb(255, 0, 0)}}) {
        Timer4_Timer(t.program);
        EXPECT_EQ(w.Remove_border.BackColor(), tick.colour);
        EXPECT_EQ(w.DUST.BackColor(), tick.colour);  // blinking whether shown or not
    }
    EXPECT_FALSE(w.DUST.Visible());
    const auto now = t.program.clock().now();
    EXPECT_EQ(w.Label_Time.Caption(), shortDateText(now) + "-" + timeText(now) + "--Tot--7  Sec");
}
