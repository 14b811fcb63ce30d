// The system clock in local time.

#include "platform/clock.h"

#include <ctime>

namespace facetrix::platform {

// Reads the date and time from the system's wall clock and the elapsed seconds from a steady
// clock, which a change of the system time leaves alone.
DateTime SystemClock::now() const {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&t, &local);
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

double SystemClock::secondsSinceStart() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now() - start_).count();
}

}  // namespace facetrix::platform
