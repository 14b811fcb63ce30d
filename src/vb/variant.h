// The general value of the original language: Empty, Null, a number or a text.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace facetrix::vb {

struct EmptyValue { bool operator==(const EmptyValue&) const = default; };
struct NullValue { bool operator==(const NullValue&) const = default; };

class Variant {
public:
    Variant() = default;                        // Empty
    Variant(EmptyValue) {}
    Variant(NullValue n) : value_(n) {}
    Variant(double d) : value_(d) {}
    Variant(int i) : value_(static_cast<double>(i)) {}
    Variant(std::string s) : value_(std::move(s)) {}
    Variant(const char* s) : value_(std::string(s)) {}

    bool isEmpty() const { return std::holds_alternative<EmptyValue>(value_); }
    bool isNull() const { return std::holds_alternative<NullValue>(value_); }
    bool isNumber() const { return std::holds_alternative<double>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }

    // The number: a text is read strictly; Empty is 0; Null fails (InvalidUseOfNull).
    double toNumber() const;
    // The text: a number in its shortest form (CStr); Empty is ""; Null fails.
    std::string toText() const;

    const std::string& text() const { return std::get<std::string>(value_); }
    double number() const { return std::get<double>(value_); }

    bool operator==(const Variant&) const = default;

private:
    std::variant<EmptyValue, NullValue, double, std::string> value_;
};

}  // namespace facetrix::vb
