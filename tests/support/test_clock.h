// A clock that tests set and move themselves: it starts at a given local time and moves
// only when told.
#pragma once

#include "platform/clock.h"

#include <chrono>

namespace facetrix::platform {

class TestClock : public Clock {
public:
    explicit TestClock(DateTime start = {2024, 3, 15, 10, 30, 0});
    DateTime now() const override;
    double secondsSinceStart() const override { return elapsed_; }
    // Moves the clock on; the date and time follow whole seconds.
    void advance(double seconds) { elapsed_ += seconds; }

private:
    std::chrono::local_seconds start_;
    double elapsed_ = 0;
};

}  // namespace facetrix::platform
