// The clock the program reads for its date and time labels and for the seconds
// since start; tests put a clock of their own in its place.
#pragma once

#include <chrono>

namespace facetrix::platform {

// A local date and time, to the second.
struct DateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    bool operator==(const DateTime&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
    // Seconds since the clock was made (the program's start).
    virtual double secondsSinceStart() const = 0;
};

class SystemClock : public Clock {
public:
    DateTime now() const override;
    double secondsSinceStart() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace facetrix::platform
