// The three error styles of the original, made visible at the call site:
//   vb::step([&]{ ... });      one statement run with errors ignored: a failing step
//                              leaves its targets as they were and the next one runs;
//   vb::firstFailureEnds(...)  a routine whose first failure ends it, quietly;
//   vb::testOrTrue(...)        the test of an If under errors ignored: a failing test
//                              goes on into the true branch;
//   plain code                 the failure reaches the caller.
#pragma once

#include "vb/failure.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace facetrix::vb {

// Runs one step; a failure (vb::Failure or any standard exception, which stands
// for the original's run-time errors such as a subscript out of range) is
// swallowed. Returns true when the step ran through.
template <typename F>
bool step(F&& body) {
    try {
        body();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Runs a routine whose first failure ends it. Returns the failure's description
// when it failed, for routines that show or log it.
template <typename F>
std::optional<std::string> firstFailureEnds(F&& body) {
    try {
        body();
        return std::nullopt;
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
}

// The test of a conditional under errors-ignored handling: a test that fails
// counts as true, because execution went on with the first statement of the
// true branch. Write `if (vb::testOrTrue([&] { return x > limit; })) ...`.
template <typename F>
bool testOrTrue(F&& test) {
    try {
        return static_cast<bool>(test());
    } catch (const std::exception&) {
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
    void run(F&& body) const {
        if (ignored_)
            step(body);
        else
            body();
    }
    template <typename F>
    bool test(F&& condition) const {
        return ignored_ ? testOrTrue(condition) : static_cast<bool>(condition());
    }
    bool failuresIgnored() const { return ignored_; }

private:
    bool ignored_;
};

}  // namespace facetrix::vb
