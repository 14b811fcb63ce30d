// What a column accepts: a value set into a field is converted to the column's
// declared type, or refused when it does not fit, as the original database did.
#include "platform/db/column_fit.h"

#include "platform/db/statement.h"
#include "vb/failure.h"
#include "vb/number.h"
#include "vb/text.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace facetrix::db::detail {
namespace {

// Whether the declared type holds the part, letter case aside (a recordset's opening asks
// this of every column it reads).
bool contains(std::string_view declared, std::string_view part) {
    // Adding to i, not subtracting sizes, keeps the unsigned bound right when the part is longer
    // than the type. For "INT" in "TINYINT", i runs from 0 to 4 and matches at 4.
    for (std::size_t i = 0; i + part.size() <= declared.size(); ++i) {
        std::size_t k = 0;
        while (k < part.size() && vb::lowerAsciiByte(declared[i + k]) == vb::lowerAsciiByte(part[k])) ++k;
        if (k == part.size()) return true;
    }
    return false;
}

// Counts UTF-8 code points by passing over continuation bytes (binary 10xxxxxx), so a two-byte "é"
// counts once.
std::size_t characters(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

// Expects a text or a number: fitToColumn has turned Empty and Null away before any call.
[[noreturn]] void refuse(const vb::Variant& value, std::string_view field) {
    const std::string shown = value.isText() ? "'" + value.text() + "'" : vb::CStr(value.number());
    fail("The field '" + std::string(field) + "' cannot take the value " + shown + ".");
}

}  // namespace

ColumnType columnType(const char* declared) {
    const std::string_view type = declared ? declared : "";
    ColumnType result;
    // The order of the tests decides: "FLOATING POINT" holds "INT" and so becomes Integer before
    // "FLOA" is looked for.
    if (contains(type, "INT")) {
        result.kind = ColumnType::Integer;
    } else if (contains(type, "CHAR") || contains(type, "CLOB") || contains(type, "TEXT")) {
        result.kind = ColumnType::Text;
        const auto open = type.find('(');
        // atoi stops at the first character that is no digit, so "VARCHAR(50)" gives 50, while a
        // word in the brackets gives 0, no limit. It may read past the view because declared ends
        // in a null byte.
        if (open != std::string_view::npos) result.maxLength = std::atoi(type.data() + open + 1);
    } else if (contains(type, "BLOB")) {
        result.kind = ColumnType::Bytes;
    } else if (contains(type, "REAL") || contains(type, "FLOA") || contains(type, "DOUB")) {
        result.kind = ColumnType::Real;
    } else if (type.empty() || (type.size() == 3 && contains(type, "ANY"))) {
        // "ANY" counts only as the whole type; a longer name such as "COMPANY" falls to Numeric.
        result.kind = ColumnType::Any;
    } else {
        result.kind = ColumnType::Numeric;
    }
    return result;
}

vb::Variant fitToColumn(const vb::Variant& value, const ColumnType& type, std::string_view field) {
    if (value.isEmpty() || value.isNull()) return vb::NullValue{};
    switch (type.kind) {
        case ColumnType::Any:
            return value;
        case ColumnType::Bytes:
            if (!value.isText()) refuse(value, field);
            return value;
        case ColumnType::Text: {
            // A number is measured by its converted text, so it too can be refused as too long.
            vb::Variant text = value.isText() ? value : vb::Variant(vb::CStr(value.number()));
            if (type.maxLength > 0 && characters(text.text()) > static_cast<std::size_t>(type.maxLength)) {
                refuse(value, field);
            }
            return text;
        }
        case ColumnType::Numeric:
            // Numeric alone keeps a text that is no number; anything else goes on to the
            // conversion shared with Real and Integer.
            if (value.isText() && !vb::IsNumeric(value.text())) return value;
            [[fallthrough]];
        case ColumnType::Real:
        case ColumnType::Integer:
            try {
                const double number = value.isText() ? vb::CDbl(value.text()) : value.number();
                // CLng rounds and checks the range, then the result goes back to double, the form
                // in which numbers are held here: 2.5 is stored as 2.
                if (type.kind == ColumnType::Integer) return static_cast<double>(vb::CLng(number));
                return number;
            } catch (const vb::Failure&) {
                // Replaces the conversion's own failure with one that names the field and the
                // value.
                refuse(value, field);
            }
    }
    return value;
}

bool storedAlready(const vb::Variant& value, const vb::Variant& stored, ColumnType::Kind kind) {
    using Kind = ColumnType::Kind;
    // Numeric, Bytes and Any columns get false even for equal values.
    if (kind != Kind::Integer && kind != Kind::Real && kind != Kind::Text) return false;
    if (value.isNull() || stored.isNull()) return value.isNull() && stored.isNull();
    // Comparing bits tells 0.0 from -0.0, which == would call equal.
    if (value.isNumber() && stored.isNumber())
        return std::bit_cast<std::uint64_t>(value.number()) == std::bit_cast<std::uint64_t>(stored.number());
    return value.isText() && stored.isText() && value.text() == stored.text();
}

}  // namespace facetrix::db::detail
