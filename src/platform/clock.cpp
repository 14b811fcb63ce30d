// The system clock in local time, and the test clock's calendar arithmetic.

#include "platform/clock.h"

#include <cmath>
#include <ctime>

namespace facetrix::platform {
namespace {

using namespace std::chrono;

DateTime toDateTime(local_seconds t) {
    const auto day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss hms{t - day};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())),
            int(hms.hours().count()), int(hms.minutes().count()), int(hms.seconds().count())};
}

}  // namespace

DateTime SystemClock::now() const {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour, local.tm_min, local.tm_sec};
}

double SystemClock::secondsSinceStart() const {
    return duration<double>(steady_clock::now() - start_).count();
}

TestClock::TestClock(DateTime start)
    : start_(local_days{year{start.year} / start.month / start.day} + hours{start.hour} +
             minutes{start.minute} + seconds{start.second}) {}

DateTime TestClock::now() const {
    return toDateTime(start_ + seconds{static_cast<long long>(std::floor(elapsed_))});
}

}  // namespace facetrix::platform
