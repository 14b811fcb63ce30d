// The work table "AGS" of a laboratory database: the rows of one table % of the
// laboratory's proportion table, which the engines look the stone's angles up in and
// the suggestion searches read. It is a temporary view of the connection, which hides the
// file's own "AGS" from every query on it, so that grading never writes the installation
// databases. Every engine object of a laboratory (the program's own, a row's, an export's)
// shares the one view of its connection: the view says itself which rows it holds, and
// whoever reads it points it at the rows of the stone it reads first.
#pragma once

#include "platform/db/connection.h"
#include "vb/variant.h"

#include <string>

namespace facetrix {

// Whether this connection holds a work table: none after the connection was reopened.
bool hasWorkTable(const db::Connection& con);

// Points the work table at the rows of the proportion table `source` whose table % is
// `table`, unless its record says it holds them already (the table % compared as the query
// would): the table itself where its lookup index allows, else a copy made once per
// connection. Fails as a query would (unknown source table, closed connection), and then
// leaves no work table, so that a reader finds no other stone's rows.
void refillWorkTable(db::Connection& con, const std::string& source, const vb::Variant& table);

}  // namespace facetrix
