// The one-row write of a per-laboratory grade table, shared by the blocks of the
// grade-table pass: the first row edited in place (a row added when there is none),
// RID 101, then the columns of one prefix, then the row stored.
#pragma once

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "reportdb/reports_connection.h"
#include "vb/step.h"

#include <string>
#include <utility>
#include <vector>

namespace facetrix {

struct Program;

class GradeTableRow {
public:
    // The row of the table that rs writes at update (rs is closed there when open).
    GradeTableRow(db::Connection& con, db::Recordset& rs, const std::string& table, const std::string& prefix);

    // The column named prefix followed by suffix, to be set to what value() gives; the
    // value is worked out now, inside a step, as setColumn does.
    template <typename Value>
    void set(const char* suffix, Value&& value, vb::Place where = vb::Place::here()) {
        vb::step([&] { columns_.emplace_back(prefix_ + suffix, storedValue(vb::Variant(value()))); }, where);
    }
    // Opens rs on the table (on the columns set, RID first, when the table has them all),
    // edits its first row or adds one, sets RID 101 and the columns, each with errors
    // ignored, and stores the row.
    void update();

private:
    db::Connection& con_;
    db::Recordset& rs_;
    std::string table_;
    const std::string& prefix_;
    std::vector<std::pair<std::string, vb::Variant>> columns_;
};

// The HRD Hearts & Arrows, HRD 2009, IGI and user-laboratory tables, the tail of the pass.
void exportHrdIgiUserLabClasses(Program& program, db::Recordset& rs, const std::string& XCap);

}  // namespace facetrix
