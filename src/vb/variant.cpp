// Conversions of the general value to a number and to text.

#include "vb/variant.h"

#include "vb/failure.h"
#include "vb/number.h"

namespace facetrix::vb {

namespace {

// Reads the general value as a number or text, testing Null and Empty before the held alternative
// is fetched.
[[noreturn]] void invalidUseOfNull() { throw Failure(ErrorNumber::InvalidUseOfNull, "Invalid use of Null"); }

}  // namespace

double Variant::number() const {
    if (const auto* single = std::get_if<float>(&value_)) return *single;
    return std::get<double>(value_);
}

double Variant::toNumber() const {
    if (isNull()) invalidUseOfNull();
    if (isEmpty()) return 0.0;
    if (isText()) return CDbl(text());
    // Only double and float remain here, so number() cannot throw.
    return number();
}

std::string Variant::toText() const {
    if (isNull()) invalidUseOfNull();
    if (isEmpty()) return {};
    if (isText()) return text();
    // Must precede widening: as a double, 0.1f would print as 0.100000001490116.
    if (const auto* single = std::get_if<float>(&value_)) return CStr(*single);
    return CStr(std::get<double>(value_));
}

}  // namespace facetrix::vb
