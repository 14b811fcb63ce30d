// The spellings of a number that every reader of the program takes alike.

#include "input/scan_export_numbers.h"

#include "common/leading_number.h"
#include "vb/failure.h"
#include "vb/number.h"

namespace facetrix {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The length of the plain decimal text begins with (0 for none) and its count of digits.
std::size_t plainDecimalLength(std::string_view text, std::size_t& digits) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    const std::size_t integer = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    if (i == integer) return 0;
    digits = i - integer;
    if (i + 1 < text.size() && text[i] == '.' && isDigit(text[i + 1])) {
        const std::size_t fraction = ++i;
        while (i < text.size() && isDigit(text[i])) ++i;
        digits += i - fraction;
    }
    return i;
}

}  // namespace

bool isPlainDecimal(std::string_view text) {
    std::size_t digits = 0;
    const std::size_t length = plainDecimalLength(text, digits);
    // A whole number part of more than one digit begins with 1 to 9.
    const std::size_t integer = text.starts_with('-') ? 1 : 0;
    const bool leadingZero = text.size() > integer + 1 && text[integer] == '0' && isDigit(text[integer + 1]);
    return length > 0 && length == text.size() && digits <= kMostExportDigits && !leadingZero;
}

bool beginsWithNumber(std::string_view text) {
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i])) ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    skipBlanks();
    if (i < text.size() && text[i] == '.') ++i;
    skipBlanks();
    return i < text.size() && isDigit(text[i]);
}

std::optional<double> numberReadAlike(std::string_view text) {
    std::size_t digits = 0;
    const std::size_t length = plainDecimalLength(text, digits);
    if (length == 0 || digits > kMostExportDigits) return std::nullopt;
    const double number = vb::CDbl(text.substr(0, length));
    // What follows the plain decimal must end it for the lenient reading (which reads on
    // over blanks and through an exponent) as for the rule tables' leading number.
    try {
        if (vb::Val(text) != number || leadingNumber(text) != number) return std::nullopt;
    } catch (const vb::Failure&) {
        // Read on beyond what the program computes with: the answer, no failure to trace.
        return std::nullopt;
    }
    return number;
}

}  // namespace facetrix
