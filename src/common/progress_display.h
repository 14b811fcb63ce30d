// The progress of long roads: the clock label of the main window and of the report
// window with the seconds since start, copied with the status text to the splash
// window in unattended runs; and the main window's one-second clock that also makes
// the border-removal and dust buttons blink.
#pragma once

#include "platform/clock.h"

#include <cstdint>
#include <string>

namespace facetrix {

struct Program;

// The date and the time of day as the clock labels show them: the system's short date
// and time formats.
std::string shortDateText(const platform::DateTime& at);
std::string timeText(const platform::DateTime& at);

namespace SetR7ProcessStatus {

// ElapsedSeconds: the whole seconds since the start on the steady clock, counting on
// across the hour and never below 0.
int32_t computeElapsedSeconds(Program& program);
// The main window's clock label in its bracketed form, then, in an unattended run, the
// status and clock texts and the seconds on the splash window.
void ShowProgressMain(Program& program);
// The same for the report window's clock label (touching it loads the report window).
void ShowProgressReport(Program& program);

}  // namespace SetR7ProcessStatus

// The main window's clock label: date, time and the seconds since the start; the
// border-removal and dust buttons switch between red and yellow.
void showClockAndBlink(Program& program);
// The tick of the main window's clock timer: showClockAndBlink.
void Timer4_Timer(Program& program);

}  // namespace facetrix
