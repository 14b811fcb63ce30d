// The test clock's calendar arithmetic.
#include "support/test_clock.h"

#include <cmath>

namespace facetrix::platform {
namespace {

using namespace std::chrono;

// Splits off the midnight at or before t; the rest, such as 37800 s, becomes 10:30:00.
DateTime toDateTime(local_seconds t) {
    const auto day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss hms{t - day};
    return {int(ymd.year()),          int(unsigned(ymd.month())), int(unsigned(ymd.day())),
            int(hms.hours().count()), int(hms.minutes().count()), int(hms.seconds().count())};
}

}  // namespace

TestClock::TestClock(DateTime start)
    : start_(local_days{year{start.year} / start.month / start.day} + hours{start.hour} + minutes{start.minute} +
             seconds{start.second}) {}

// The total is floored, not each advance, so fractions add up: two advances of 0.5 s turn 10:30:00
// into 10:30:01, while one leaves it unchanged.
DateTime TestClock::now() const { return toDateTime(start_ + seconds{static_cast<long long>(std::floor(elapsed_))}); }

}  // namespace facetrix::platform
