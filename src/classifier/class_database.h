// The class database "Class.mdb" and the result-table map "Shapes.txt": the
// laboratory lists and pairs of a shape, the rule tables' selections with their
// values bound, and the shape's result and data tables.
#pragma once

#include "engines/table_cache.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace facetrix {

// The result table that the map names for the shape: items are read in file
// order (an item ends at a comma or a line end) and the first whose text before
// its first "~" names the shape (letter case aside) gives the text after that "~".
// An item without "~" matches nothing. None when no item names the shape;
// vb::Failure(FileNotFound) when the file cannot be read.
std::optional<std::string> mappedResultTable(const std::filesystem::path& mapFile, const std::string& shape);
// The shapes the map names, in file order: of each item with a "~", the text before it.
// vb::Failure(FileNotFound) when the file cannot be read.
std::vector<std::string> shapesMapped(const std::filesystem::path& mapFile);
// The map's result table for the shape ("" when no item names it), with what is wrong
// with the map when it gives none the reports database holds, named as a damaged file
// is: "was not found", "is empty", "names no result table for the shape Brilliant" or
// "names the result table X for the shape Brilliant, which …/Reports.mdb does not hold"
// ("" when nothing is). A file refused as no plain file it may read is named by that
// refusal, so here its fault is "".
struct ShapeMapAnswer {
    std::string table;
    std::string fault;
};
ShapeMapAnswer shapeMapAnswer(const std::filesystem::path& mapFile, const std::string& shape,
                              const db::Connection& reports);
// A fault of the map named with the map: "The result-table map …/Shapes.txt is empty".
std::string shapeMapFaultText(const std::filesystem::path& mapFile, const std::string& fault);
// The fault of a result table the map names for the shape that the open reports database
// does not hold, as shapeMapAnswer words it; "" when it holds it.
std::string unheldResultTable(const std::string& table, const std::string& shape, const db::Connection& reports);

// The shape's data tables of the reports database, in the order their columns are
// searched: Round1-7 for a round brilliant, FancyRound1-4 for the fancy shapes,
// Prince1-11 for any other shape (common/shape_names.h).
std::vector<std::string> shapeTablesFor(const std::string& shape);

namespace classdb {

// The cut or symmetry laboratories a shape offers, in table order.
std::vector<std::string> cutLabs(const db::Connection& con, const std::string& shape);
std::vector<std::string> symLabs(const db::Connection& con, const std::string& shape);
// The laboratory pairs graded together for a shape: cut and symmetry key, taken
// from the second and third column of MultiData.
std::vector<std::pair<std::string, std::string>> labPairs(const db::Connection& con, const std::string& shape);

// The rule parameters of a grading type ("Cut" or "Sym") for a shape, in ID order.
void openParameters(db::Recordset& rs, const db::Connection& con, const std::string& type, const std::string& shape);
// The value ranges of one laboratory, parameter and shape, in Serial order.
void openRanges(db::Recordset& rs, const db::Connection& con, const std::string& type, const std::string& lab,
                const std::string& parameter, const std::string& shape);
// The value ranges of one laboratory, parameter and shape, as openRanges selects and
// orders them (ties in table order), taken from the rows of the type's data table
// ("CutData", "SymData") that the cache keeps while the class database is unchanged.
// Fails as the query would: the table or one of the columns it selects by is missing.
struct KeptRanges {
    const CachedTable* table = nullptr;
    std::vector<const std::vector<vb::Variant>*> rows;

    // A field of one of the rows; fails as a recordset's field of that name would.
    const vb::Variant& field(const std::vector<vb::Variant>* row, std::string_view column) const;
};
KeptRanges keptRanges(TableCache& tables, const db::Connection& con, const std::string& type, const std::string& lab,
                      const std::string& parameter, const std::string& shape);
// The class row named by a class-name serial (a range serial less one).
void openClassName(db::Recordset& rs, const db::Connection& con, const std::string& type, const std::string& lab,
                   int serial, const std::string& shape);

}  // namespace classdb

// Closes a recordset when it is open, before it is opened on a new query.
void closeIfOpen(db::Recordset& rs);

}  // namespace facetrix
