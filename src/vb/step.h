// The three error styles of the original, made visible at the call site:
//   vb::step([&]{ ... });      one statement run with errors ignored: a failing step
//                              leaves its targets as they were and the next one runs;
//   vb::firstFailureEnds(...)  a routine whose first failure ends it, quietly;
//   vb::testOrTrue(...)        the test of an If under errors ignored: a failing test
//                              goes on into the true branch;
//   plain code                 the failure reaches the caller.
// Every failure one of them catches is noted, with the place of the call, in the run's
// trace (vb/failure_trace.h); a wrapper of them takes the place of its own caller the same way.
#pragma once

#include "vb/failure.h"
#include "vb/failure_trace.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace facetrix::vb {

// Runs one step; a failure (vb::Failure or any standard exception, which stands
// for the original's run-time errors such as a subscript out of range) is
// swallowed. Returns true when the step ran through.
template <typename F>
bool step(F&& body, Place where = Place::here()) {
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        noteCaught(e, where);
        return false;
    }
}

// Runs a routine whose first failure ends it. Returns the failure's description
// when it failed, for routines that show or log it.
template <typename F>
std::optional<std::string> firstFailureEnds(F&& body, Place where = Place::here()) {
    try {
        body();
        return std::nullopt;
    } catch (const std::exception& e) {
        noteCaught(e, where);
        return std::string(e.what());
    }
}

// The test of a conditional under errors-ignored handling: a test that fails
// counts as true, because execution went on with the first statement of the
// true branch. Write `if (vb::testOrTrue([&] { return x > limit; })) ...`.
template <typename F>
bool testOrTrue(F&& test, Place where = Place::here()) {
    try {
        return static_cast<bool>(test());
    } catch (const std::exception& e) {
        noteCaught(e, where);
        return true;
    }
}

// A routine's statements under one of two failure styles chosen by its caller: with
// failures ignored each runs as a step and a failing test takes the true branch;
// otherwise every failure reaches the caller.
class Statements {
public:
    explicit Statements(bool failuresIgnored) : ignored_(failuresIgnored) {}

    template <typename F>
    void run(F&& body, Place where = Place::here()) const {
        if (ignored_)
            step(body, where);
        else
            body();
    }
    template <typename F>
    bool test(F&& condition, Place where = Place::here()) const {
        return ignored_ ? testOrTrue(condition, where) : static_cast<bool>(condition());
    }
    bool failuresIgnored() const { return ignored_; }

private:
    bool ignored_;
};

}  // namespace facetrix::vb
