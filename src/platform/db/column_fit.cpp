// What a column accepts: a value set into a field is converted to the column's
// declared type, or refused when it does not fit, as the original database did.
#include "platform/db/column_fit.h"

#include "platform/db/statement.h"
#include "vb/failure.h"
#include "vb/number.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace facetrix::db::detail {
namespace {

bool contains(const std::string& upper, const char* part) { return upper.find(part) != std::string::npos; }

std::size_t characters(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

[[noreturn]] void refuse(const vb::Variant& value, std::string_view field) {
    const std::string shown = value.isText() ? "'" + value.text() + "'" : vb::CStr(value.number());
    fail("The field '" + std::string(field) + "' cannot take the value " + shown + ".");
}

}  // namespace

ColumnType columnType(const char* declared) {
    std::string upper = declared ? declared : "";
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ColumnType type;
    if (contains(upper, "INT")) {
        type.kind = ColumnType::Integer;
    } else if (contains(upper, "CHAR") || contains(upper, "CLOB") || contains(upper, "TEXT")) {
        type.kind = ColumnType::Text;
        const auto open = upper.find('(');
        if (open != std::string::npos) type.maxLength = std::atoi(upper.c_str() + open + 1);
    } else if (contains(upper, "BLOB")) {
        type.kind = ColumnType::Bytes;
    } else if (contains(upper, "REAL") || contains(upper, "FLOA") || contains(upper, "DOUB")) {
        type.kind = ColumnType::Real;
    } else if (upper.empty() || upper == "ANY") {
        type.kind = ColumnType::Any;
    } else {
        type.kind = ColumnType::Numeric;
    }
    return type;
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
            vb::Variant text = value.isText() ? value : vb::Variant(vb::CStr(value.number()));
            if (type.maxLength > 0 && characters(text.text()) > static_cast<std::size_t>(type.maxLength)) {
                refuse(value, field);
            }
            return text;
        }
        case ColumnType::Numeric:
            if (value.isText() && !vb::IsNumeric(value.text())) return value;
            [[fallthrough]];
        case ColumnType::Real:
        case ColumnType::Integer:
            try {
                const double number = value.isText() ? vb::CDbl(value.text()) : value.number();
                if (type.kind == ColumnType::Integer) return static_cast<double>(vb::CLng(number));
                return number;
            } catch (const vb::Failure&) {
                refuse(value, field);
            }
    }
    return value;
}

}  // namespace facetrix::db::detail
