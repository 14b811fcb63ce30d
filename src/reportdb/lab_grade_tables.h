// The one-row write of a per-laboratory grade table, shared by the blocks of the
// grade-table pass: the first row edited in place (a row added when there is none),
// RID 101, then the columns of one prefix, then the row stored.
#pragma once

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "reportdb/reports_connection.h"

#include <string>

namespace facetrix {

struct Program;

class GradeTableRow {
public:
    // Closes rs when open, opens it on the table, and edits its first row or adds one.
    GradeTableRow(db::Connection& con, db::Recordset& rs, const std::string& table, const std::string& prefix);

    // The column named prefix followed by suffix, set to what value() gives.
    template <typename Value>
    void set(const char* suffix, Value&& value) {
        setColumn(rs_, prefix_ + suffix, std::forward<Value>(value));
    }
    void update();

private:
    db::Recordset& rs_;
    const std::string& prefix_;
};

// The HRD Hearts & Arrows, HRD 2009, IGI and user-laboratory tables, the tail of the pass.
void exportHrdIgiUserLabClasses(Program& program, db::Recordset& rs, const std::string& XCap);

}  // namespace facetrix
