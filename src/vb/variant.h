// The general value of the original language: Empty, Null, a number (double or
// single precision) or a text.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace facetrix::vb {

struct EmptyValue {
    bool operator==(const EmptyValue&) const = default;
};
struct NullValue {
    bool operator==(const NullValue&) const = default;
};

class Variant {
public:
    Variant() = default;  // Empty
    Variant(EmptyValue) {}
    Variant(NullValue n) : value_(n) {}
    Variant(double d) : value_(d) {}
    Variant(float f) : value_(f) {}
    Variant(int i) : value_(static_cast<double>(i)) {}
    Variant(bool) = delete;  // the original's True is -1: convert explicitly
    Variant(std::string s) : value_(std::move(s)) {}
    Variant(std::string_view s) : value_(std::string(s)) {}
    Variant(const char* s) : value_(std::string(s)) {}

    bool isEmpty() const { return std::holds_alternative<EmptyValue>(value_); }
    bool isNull() const { return std::holds_alternative<NullValue>(value_); }
    bool isNumber() const { return std::holds_alternative<double>(value_) || std::holds_alternative<float>(value_); }
    // A number held in single precision.
    bool isSingle() const { return std::holds_alternative<float>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }

    // The number: a text is read strictly; Empty is 0; Null fails (InvalidUseOfNull).
    double toNumber() const;
    // The text: a number in its shortest form (CStr, 7 digits for a single);
    // Empty is ""; Null fails (InvalidUseOfNull).
    std::string toText() const;

    const std::string& text() const { return std::get<std::string>(value_); }
    // The number held (widened when single); std::bad_variant_access when no number.
    double number() const;

    bool operator==(const Variant&) const = default;

private:
    std::variant<EmptyValue, NullValue, double, float, std::string> value_;
};

}  // namespace facetrix::vb
