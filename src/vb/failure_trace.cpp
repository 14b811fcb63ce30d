// The traces of the runs under way and the recording of a caught failure.
#include "vb/failure_trace.h"

#include "vb/failure.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>
#include <ostream>
#include <string_view>

namespace facetrix::vb {

namespace {

// The traces alive, the last made last; one lock serves the list and every trace's
// records, as failures are caught on any thread (a report drawn in the background).
struct Traces {
    std::mutex mutex;
    std::vector<FailureTrace*> alive;
};
Traces& traces() {
    static Traces all;
    return all;
}

std::string typeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          std::free);
    return status == 0 && readable ? readable.get() : type.name();
}

}  // namespace

FailureTrace::FailureTrace() {
    std::lock_guard lock(traces().mutex);
    traces().alive.push_back(this);
}

FailureTrace::~FailureTrace() {
    std::lock_guard lock(traces().mutex);
    std::erase(traces().alive, this);
}

std::vector<CaughtFailure> FailureTrace::failures() const {
    std::lock_guard lock(traces().mutex);
    return failures_;
}

std::size_t FailureTrace::count() const {
    std::lock_guard lock(traces().mutex);
    return count_;
}

void FailureTrace::clear() {
    std::lock_guard lock(traces().mutex);
    failures_.clear();
    count_ = 0;
}

void FailureTrace::record(const std::exception& failure, Place where) {
    ++count_;
    if (failures_.size() >= kKept) return;
    const auto* own = dynamic_cast<const Failure*>(&failure);
    failures_.push_back({failure.what(), own ? static_cast<int>(own->number()) : 0, &typeid(failure), where});
}

void FailureTrace::print(std::ostream& out) const {
    const std::vector<CaughtFailure> all = failures();
    const std::size_t caught = count();
    if (caught == 0) return;
    out << "Failures caught and gone on from: " << caught << "\n";
    for (const CaughtFailure& f : all) {
        out << "  " << shortFileName(f.where.file) << ":" << f.where.line << " (" << f.where.function
            << "): " << f.description << " [";
        if (f.number != 0)
            out << "error " << f.number;
        else
            out << typeName(*f.type);
        out << "]\n";
    }
    if (caught > all.size()) out << "  ... and " << caught - all.size() << " more\n";
}

void noteCaught(const std::exception& failure, Place where) noexcept {
    try {
        std::lock_guard lock(traces().mutex);
        if (!traces().alive.empty()) traces().alive.back()->record(failure, where);
    } catch (...) {
        // Out of memory while noting it: the failure stays caught, unrecorded.
    }
}

bool traceRequested() {
    const char* value = std::getenv("FACETRIX_TRACE");
    return value && *value && std::string_view(value) != "0";
}

std::string shortFileName(const char* file) {
    // The checkout's folder, as the compiler named this very file.
    static const std::string_view root = [] {
        const std::string_view self = Place::here().file;
        constexpr std::string_view tail = "src/vb/failure_trace.cpp";
        return self.ends_with(tail) ? self.substr(0, self.size() - tail.size()) : std::string_view();
    }();
    std::string_view path = file ? file : "";
    if (!root.empty() && path.starts_with(root)) {
        path.remove_prefix(root.size());
    } else {
        // A file the compiler named another way (relative to the build folder, as a compiler
        // cache may): the checkout's own path after the steps up, else from its "src/" on.
        while (path.starts_with("../")) path.remove_prefix(3);
        const auto at = path.rfind("/src/");
        if (at != std::string_view::npos) path.remove_prefix(at + 1);
    }
    return std::string(path);
}

}  // namespace facetrix::vb
