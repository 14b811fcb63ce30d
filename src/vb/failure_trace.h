// The run's trace of the failures it caught and went on from: what each failure was and
// where it was caught. Recording keeps a small copy in memory; nothing is formatted or
// printed unless asked (FACETRIX_TRACE, see README).
#pragma once

#include <cstddef>
#include <exception>
#include <iosfwd>
#include <string>
#include <typeinfo>
#include <vector>

namespace facetrix::vb {

// The place of a statement in the source: file, line and routine. As the default argument
// of a function (`Place where = Place::here()`) it is the place of that function's caller,
// as std::source_location is (which not every compiler the project builds with offers).
struct Place {
    const char* file;
    unsigned line;
    const char* function;
    static constexpr Place here(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE(),
                                const char* function = __builtin_FUNCTION()) {
        return {file, line, function};
    }
};

// One failure a step caught and went on from.
struct CaughtFailure {
    std::string description;     // what the failure said
    int number = 0;              // a vb::Failure's error number; 0 for any other exception
    const std::type_info* type;  // the exception's own type
    Place where;                 // the statement that caught it
};

// The failures of one run. The trace made last (and not yet gone) is the one that
// noteCaught records into: a run's Program makes its own, so the steps of every folder
// record into it without being handed the run.
class FailureTrace {
public:
    FailureTrace();
    ~FailureTrace();
    FailureTrace(const FailureTrace&) = delete;
    FailureTrace& operator=(const FailureTrace&) = delete;

    // The failures caught so far, in the order they were caught (at most kKept of them).
    std::vector<CaughtFailure> failures() const;
    // How many failures were caught, those beyond kKept included.
    std::size_t count() const;
    void clear();
    // One line per failure, "file:line (function): description [kind]", under a heading
    // with the count; nothing when none was caught.
    void print(std::ostream& out) const;

    static constexpr std::size_t kKept = 10000;

private:
    friend void noteCaught(const std::exception&, Place) noexcept;
    void record(const std::exception& failure, Place where);

    std::vector<CaughtFailure> failures_;
    std::size_t count_ = 0;
};

// Records a failure that was caught and not passed on, in the trace of the run under
// way; outside any run it goes nowhere. Never fails.
void noteCaught(const std::exception& failure, Place where = Place::here()) noexcept;

// Whether the run prints its trace at its end: FACETRIX_TRACE set to anything but "" or "0".
bool traceRequested();

// The source file of a place as the trace names it: relative to the checkout's folder
// ("src/app/startup_road.cpp"), not the build machine's whole path.
std::string shortFileName(const char* file);

}  // namespace facetrix::vb
