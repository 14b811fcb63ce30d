// Minimal stand-ins for the few number routines the database layer calls, for this
// test program only until the value-semantics library is linked in. They are weak:
// the library's own definitions take their place as soon as they exist.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "vb/failure.h"
#include "vb/number.h"

namespace facetrix::vb {

__attribute__((weak)) double CDbl(std::string_view text) {
    std::string s(text);
    const auto first = s.find_first_not_of(' ');
    const auto last = s.find_last_not_of(' ');
    if (first == std::string::npos) throw Failure(ErrorNumber::TypeMismatch, "Type mismatch");
    s = s.substr(first, last - first + 1);
    char* end = nullptr;
    const double value = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size()) throw Failure(ErrorNumber::TypeMismatch, "Type mismatch");
    return value;
}

__attribute__((weak)) bool IsNumeric(std::string_view text) {
    try {
        CDbl(text);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

__attribute__((weak)) std::string CStr(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    return buffer;
}

__attribute__((weak)) int32_t CLng(double value) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) {
        throw Failure(ErrorNumber::Overflow, "Overflow");
    }
    return static_cast<int32_t>(rounded);
}

}  // namespace facetrix::vb
