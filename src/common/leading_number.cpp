// The leading-number reading of the rule tables' values and range bounds.

#include "common/leading_number.h"

#include <cctype>
#include <charconv>
#include <string>

#include "vb/failure.h"

namespace facetrix {

double leadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number += c;
    }
    if (!digits) return 0;
    // from_chars reads "." whatever the locale; it takes no leading "+".
    const char* first = number.data() + (number[0] == '+' ? 1 : 0);
    double result = 0;
    std::from_chars(first, number.data() + number.size(), result);
    return result;
}

double leadingNumberOf(const vb::Variant& value) {
    if (value.isNull()) throw vb::Failure(vb::ErrorNumber::InvalidUseOfNull, "Invalid use of Null");
    return leadingNumber(value.toText());
}

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool isPlainNumber(std::string_view v) {
    std::size_t i = 0;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) ++i;
    std::size_t digits = 0;
    while (i < v.size() && digit(v[i])) ++i, ++digits;
    if (i < v.size() && v[i] == '.') {
        ++i;
        while (i < v.size() && digit(v[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < v.size() && (v[i] == 'e' || v[i] == 'E')) {
        ++i;
        if (i < v.size() && (v[i] == '-' || v[i] == '+')) ++i;
        if (i == v.size() || !digit(v[i])) return false;
        while (i < v.size() && digit(v[i])) ++i;
    }
    return i == v.size();
}

}  // namespace facetrix
