// The work table "AGS" of a laboratory database: the rows of one table % of the
// laboratory's proportion table, which the engines look the stone's angles up in and
// the suggestion searches read as the last grading left it. It is a temporary view of
// the connection, which hides the file's own "AGS" from every query on it, so that
// grading never writes the installation databases.
#pragma once

#include "platform/db/connection.h"
#include "vb/variant.h"

#include <string>

namespace facetrix {

// Whether this connection holds a work table: none after the connection was reopened.
bool hasWorkTable(const db::Connection& con);

// Points the work table at the rows of the proportion table `source` whose table % is
// `table`: the table itself where its lookup index allows, else a copy made once per
// connection. Fails as a query would (unknown source table, closed connection).
void refillWorkTable(db::Connection& con, const std::string& source, const vb::Variant& table);

}  // namespace facetrix
