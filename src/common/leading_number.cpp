// The leading-number reading of the rule tables' values and range bounds.

#include "common/leading_number.h"

#include "vb/failure.h"
#include "vb/number.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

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

namespace {

// A double's reading through its text (CStr), kept for the latest values per thread: the
// rule tables read the same few range bounds thousands of times a road, and the text of
// a double is the costly part. The reading depends on the double alone.
double leadingNumberOfDouble(double number) {
    struct Reading {
        std::uint64_t bits = 0;
        bool used = false;
        double result = 0;
    };
    thread_local std::array<Reading, 256> kept;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &number, sizeof bits);
    Reading& slot = kept[((bits ^ (bits >> 29)) * 0xBF58476D1CE4E5B9ull >> 56) % kept.size()];
    if (!slot.used || slot.bits != bits) {
        slot.result = leadingNumber(vb::CStr(number));
        slot.bits = bits;
        slot.used = true;
    }
    return slot.result;
}

}  // namespace

double leadingNumberOf(const vb::Variant& value) {
    if (value.isNull()) throw vb::Failure(vb::ErrorNumber::InvalidUseOfNull, "Invalid use of Null");
    if (value.isText()) return leadingNumber(value.text());
    if (value.isNumber() && !value.isSingle()) return leadingNumberOfDouble(value.number());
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
