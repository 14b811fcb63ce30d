// What a column accepts: a value set into a field is converted to the column's
// declared type, or refused when it does not fit, as the original database did.
#pragma once

#include "vb/variant.h"

#include <string_view>

namespace facetrix::db::detail {

struct ColumnType {
    // From the declared type, by SQLite's rules: "INT" anywhere -> Integer;
    // "CHAR", "CLOB", "TEXT" -> Text; "BLOB" -> Bytes; "REAL", "FLOA", "DOUB" -> Real;
    // "ANY" or nothing -> Any; anything else -> Numeric.
    enum Kind { Integer, Real, Numeric, Text, Bytes, Any } kind = Any;
    // Most characters a Text column takes, from "TEXT(50)" or "VARCHAR(50)"; 0: no limit.
    int maxLength = 0;
};

ColumnType columnType(const char* declared);

// The value as the column stores it: Empty and Null become Null; a number into a
// Text column becomes its text; a numeric text into a number column its number;
// an Integer column takes whole numbers (halves to even, 32-bit range); a Bytes
// column takes a text as its bytes. Fails, naming the field, for a non-numeric
// text in an Integer or Real column, a number out of range, a text longer than
// the column or a number in a Bytes column.
vb::Variant fitToColumn(const vb::Variant& value, const ColumnType& type, std::string_view field);

// Whether writing the value (fitted to the column) would leave the field as it is stored:
// the same Null, the same number to the bit or the same text, in a column that stores
// each of them as it is read.
bool storedAlready(const vb::Variant& value, const vb::Variant& stored, ColumnType::Kind kind);

}  // namespace facetrix::db::detail
