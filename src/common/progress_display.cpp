// Clock labels, the splash window's copy of the progress, and the one-second clock.

#include "common/progress_display.h"

#include "common/app_state.h"
#include "common/border_buttons.h"
#include "forms/forms.h"
#include "forms/windows/report_windows.h"
#include "forms/windows/splash_screen.h"
#include "platform/clock.h"
#include "program.h"
#include "vb/number.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <ostream>

namespace facetrix {

namespace {

// std::tm counts years from 1900 and months from 0, so March 2024 goes in as 124 and 2. The
// weekday and the day of the year stay 0, so a pattern that prints either would need them filled
// in first.
std::string formatted(const platform::DateTime& at, const char* pattern) {
    std::tm t{};
    t.tm_year = at.year - 1900;
    t.tm_mon = at.month - 1;
    t.tm_mday = at.day;
    t.tm_hour = at.hour;
    t.tm_min = at.minute;
    t.tm_sec = at.second;
    t.tm_isdst = -1;
    char text[64];
    // strftime returns 0 when the text and its end mark do not fit in the buffer, whose content is
    // then unspecified; taking exactly n characters gives an empty string in that case.
    const std::size_t n = std::strftime(text, sizeof text, pattern, &t);
    return std::string(text, n);
}

// The splash window in an unattended run: the main window's status text, the clock
// text given and the seconds; a run without a display also writes them out.
void copyToSplash(Program& program, const std::string& clockText) {
    auto& splash = program.forms.made<Splash_Screen>();
    const std::string status = program.app.statusViews->statusText();
    splash.statusLabel.setCaption(status);
    splash.clockLabel.setCaption(clockText);
    splash.progressBar.setValue(program.app.ElapsedSeconds);
    splash.Refresh();
    auto& app = program.app;
    const std::string line = status + "  " + clockText;
    // The clock text holds the seconds, so a repeated call within the same second and with the
    // same status writes nothing, while a changed status is written at once.
    if (app.progressEcho && line != app.lastProgressEchoed) {
        *app.progressEcho << line << std::endl;
        app.lastProgressEchoed = line;
    }
}

}  // namespace

std::string shortDateText(const platform::DateTime& at) { return formatted(at, "%x"); }
std::string timeText(const platform::DateTime& at) { return formatted(at, "%X"); }

namespace SetR7ProcessStatus {

int32_t computeElapsedSeconds(Program& program) {
    // The steady clock never goes back, whatever the hour or a change of the system time.
    auto& app = program.app;
    // Part seconds are dropped: 12.9 gives 12. A start slightly ahead of the clock, -0.3, gives
    // -1, which the clamp lifts to 0. The clamp has to come before the cast, as converting a
    // double outside the int32_t range is undefined.
    const double seconds = std::floor(program.clock().secondsSinceStart() - app.StartSeconds);
    app.ElapsedSeconds = static_cast<int32_t>(std::clamp(seconds, 0.0, 2147483647.0));
    return app.ElapsedSeconds;
}

void ShowProgressMain(Program& program) {
    // Runs first because the label text and copyToSplash both read the stored ElapsedSeconds.
    computeElapsedSeconds(program);
    const auto now = program.clock().now();
    std::string clockText(1, '[');
    // The seconds are padded to two digits: 7 ends the label with "#[07  Sec]", 125 with "#[125
    // Sec]".
    clockText += shortDateText(now) + "]-[" + timeText(now) + "]#[" +
                 vb::Format(static_cast<double>(program.app.ElapsedSeconds), "00") + "  Sec]";
    StatusViews& views = *program.app.statusViews;
    views.showClock(clockText);
    views.refresh();
    if (program.app.HiddenRun == 1) copyToSplash(program, clockText);
}

void ShowProgressReport(Program& program) {
    computeElapsedSeconds(program);
    const auto now = program.clock().now();
    auto& report = program.forms.made<ReportForm>();
    report.Label_Time.setCaption(shortDateText(now) + "-" + timeText(now) + "--Tot--" +
                                 std::to_string(program.app.ElapsedSeconds) + "  Sec");
    // The caption is read back from the label, so the splash window gets the text just set there.
    if (program.app.HiddenRun == 1) copyToSplash(program, report.Label_Time.Caption());
}

}  // namespace SetR7ProcessStatus

void showClockAndBlink(Program& program) {
    SetR7ProcessStatus::computeElapsedSeconds(program);
    const auto now = program.clock().now();
    StatusViews& views = *program.app.statusViews;
    views.showClock(shortDateText(now) + "-" + timeText(now) + "--Tot--" + std::to_string(program.app.ElapsedSeconds) +
                    "  Sec");
    // blinkBorderRemoval runs first and hands its result to blinkDust, so both blink on the same
    // tick.
    views.blinkDust(blinkBorderRemoval(program));
}

void Timer4_Timer(Program& program) { showClockAndBlink(program); }

}  // namespace facetrix
