// Reading the class database and the result-table map. Values from outside the
// program are bound as parameters; a table named by a grading type is checked
// against the database's own list.

#include "classifier/class_database.h"

#include "common/shape_names.h"
#include "platform/text_input.h"
#include "vb/failure.h"
#include "vb/text.h"

#include <optional>
#include <string_view>

namespace facetrix {

namespace {

// Calls found(shape, table) for each item of the map with a "~", in file order, until it
// returns true.
template <typename Found>
void walkShapeMap(const std::filesystem::path& mapFile, Found&& found) {
    // A failure to read the map is not caught here; shapeMapAnswer turns it into an answer, while
    // the other callers pass it on.
    platform::ListInput items(mapFile);
    while (!items.atEnd()) {
        const std::string item = items.next();
        // The first "~" divides the item, so a further one would belong to the table name.
        const auto tilde = item.find('~');
        if (tilde == std::string::npos) continue;
        // Both views point into item, which lives for one turn of the loop, so found must copy
        // what it wants to keep.
        if (found(std::string_view(item).substr(0, tilde), std::string_view(item).substr(tilde + 1))) return;
    }
}

}  // namespace

// The first item whose shape matches wins and ends the reading. No match gives nullopt, while an
// item with nothing after its "~" gives an empty name.
std::optional<std::string> mappedResultTable(const std::filesystem::path& mapFile, const std::string& shape) {
    std::optional<std::string> table;
    walkShapeMap(mapFile, [&](std::string_view named, std::string_view mapped) {
        if (!isShape(named, shape)) return false;
        table = std::string(mapped);
        return true;
    });
    return table;
}

// The fault is worded as the end of a sentence, such as "is empty", to follow the path.
std::string shapeMapFaultText(const std::filesystem::path& mapFile, const std::string& fault) {
    return "The result-table map " + mapFile.string() + " " + fault;
}

// An empty result means no fault to report, which includes a closed reports connection, where the
// table cannot be looked up.
std::string unheldResultTable(const std::string& table, const std::string& shape, const db::Connection& reports) {
    if (!reports.isOpen() || reports.hasTable(table)) return std::string();
    return "names the result table " + table + " for the shape " + shape + ", which " + reports.connectionText() +
           " does not hold";
}

// Gives the table, the fault, or both: a table the reports database does not hold is still
// returned beside its fault.
ShapeMapAnswer shapeMapAnswer(const std::filesystem::path& mapFile, const std::string& shape,
                              const db::Connection& reports) {
    ShapeMapAnswer answer;
    std::optional<std::string> table;
    try {
        table = mappedResultTable(mapFile, shape);
    } catch (const vb::Failure&) {
        // Existence is asked after the reading has failed, with an error code so that the question
        // itself does not throw. A file that exists but could not be read leaves the fault unset.
        std::error_code ec;
        if (!std::filesystem::exists(mapFile, ec)) answer.fault = "was not found";
        return answer;
    }
    // A shape that is not in the map and one mapped to an empty name become the same case from
    // here on.
    answer.table = table.value_or(std::string());
    if (!answer.table.empty()) {
        answer.fault = unheldResultTable(answer.table, shape, reports);
        return answer;
    }
    std::error_code ec;
    // If the size cannot be read, ec is set and the text falls to the missing shape, not to "is
    // empty".
    answer.fault = std::filesystem::file_size(mapFile, ec) == 0 && !ec ? "is empty"
                                                                       : "names no result table for the shape " + shape;
    return answer;
}

// Returning false keeps the walk going to the end, so shapes come in file order, with repeats and
// with those whose table name is empty.
std::vector<std::string> shapesMapped(const std::filesystem::path& mapFile) {
    std::vector<std::string> shapes;
    walkShapeMap(mapFile, [&](std::string_view named, std::string_view) {
        shapes.emplace_back(named);
        return false;
    });
    return shapes;
}

// Builds the names from a stem and a count: a fancy shape gives "FancyRound1" to "FancyRound4".
// Step cuts leave the switch and get the eleven "Prince" names.
std::vector<std::string> shapeTablesFor(const std::string& shape) {
    auto numbered = [](const std::string& stem, int count) {
        std::vector<std::string> names;
        for (int n = 1; n <= count; ++n) names.push_back(stem + std::to_string(n));
        return names;
    };
    switch (shapeFamilyOf(shape)) {
        case ShapeFamily::Round:
            return numbered("Round", 7);
        case ShapeFamily::Fancy:
            return numbered("FancyRound", 4);
        case ShapeFamily::StepCut:
            break;
    }
    return numbered("Prince", 11);
}

// Lets a shared recordset be opened again whatever state its last user left it in.
void closeIfOpen(db::Recordset& rs) {
    if (rs.isOpen()) rs.close();
}

namespace classdb {
namespace {

// The table name goes into the statement as it stands, so it must be a fixed name from the callers
// below; the shape is bound.
std::vector<std::string> labsOf(const db::Connection& con, const char* table, const std::string& shape) {
    db::Recordset rs;
    rs.open(con, std::string("Select Lab from ") + table + " where shape=?", {shape});
    std::vector<std::string> labs;
    for (; !rs.isEOF(); rs.moveNext()) labs.push_back(rs.field("Lab").toText());
    return labs;
}

}  // namespace

std::vector<std::string> cutLabs(const db::Connection& con, const std::string& shape) {
    return labsOf(con, "Cutlab", shape);
}

std::vector<std::string> symLabs(const db::Connection& con, const std::string& shape) {
    return labsOf(con, "symlab", shape);
}

// Fields count from 0, so a pair is the second and third column of MultiData, and reordering the
// table's columns would change the pairs.
std::vector<std::pair<std::string, std::string>> labPairs(const db::Connection& con, const std::string& shape) {
    db::Recordset rs;
    rs.open(con, "Select * from MultiData where Shape=?", {shape});
    std::vector<std::pair<std::string, std::string>> pairs;
    for (; !rs.isEOF(); rs.moveNext()) pairs.emplace_back(rs.field(1).toText(), rs.field(2).toText());
    return pairs;
}

// A table name cannot be bound as a parameter, so checkedTable tests it before it joins the
// statement. The recordset is left open for the caller.
void openParameters(db::Recordset& rs, const db::Connection& con, const std::string& type, const std::string& shape) {
    rs.open(con, "Select * from " + con.checkedTable(type + "Para") + " where Shape=? order by ID", {shape});
}

// keptRanges answers the same selection from kept rows; a change to the conditions or the order
// here belongs there too.
void openRanges(db::Recordset& rs, const db::Connection& con, const std::string& type, const std::string& lab,
                const std::string& parameter, const std::string& shape) {
    rs.open(
        con,
        "Select * from " + con.checkedTable(type + "Data") + " where Lab=? and cfPara=? and shape=? order by Serial",
        {lab, parameter, shape});
}

namespace {

// A text column's value equal to the text, letter case aside, as the class database compares.
bool sameText(const vb::Variant& value, const std::string& text) {
    // A Null or a number does not match, even against an empty text.
    return value.isText() && vb::equalsNoCase(value.text(), text);
}

}  // namespace

// The row must come from the same KeptRanges, since the column's position is looked up in its
// table.
const vb::Variant& KeptRanges::field(const std::vector<vb::Variant>* row, std::string_view column) const {
    const auto at = table->find(column);
    if (!at)
        throw vb::Failure(vb::ErrorNumber::DatabaseError,
                          "The recordset has no field named '" + std::string(column) + "'.");
    return (*row)[*at];
}

// Picks the rows openRanges would select, but from the table held in the cache. The result points
// into that table and copies no rows, so it must not outlive the kept table.
KeptRanges keptRanges(TableCache& tables, const db::Connection& con, const std::string& type, const std::string& lab,
                      const std::string& parameter, const std::string& shape) {
    KeptRanges out;
    const CachedTable& data = tables.table(con, type + "Data");
    const auto labColumn = data.find("Lab"), parameterColumn = data.find("cfPara"), shapeColumn = data.find("shape");
    // A missing column is left to the real query, so the caller gets the database's own error; the
    // throw after it covers a query that succeeds all the same.
    if (!labColumn || !parameterColumn || !shapeColumn || !data.find("Serial")) {
        db::Recordset query;  // fails as the selection does
        openRanges(query, con, type, lab, parameter, shape);
        throw vb::Failure(vb::ErrorNumber::DatabaseError, "The ranges of " + type + "Data cannot be selected.");
    }
    // The rows of one laboratory, parameter and shape are picked once from the kept rows.
    std::string key = lab;
    // The zero characters keep the parts apart: without them "AB" with "C" and "A" with "BC" would
    // share a key. Letter case counts in the key though not in the match, so two spellings get two
    // entries with the same rows.
    key.append(1, '\0').append(parameter).append(1, '\0').append(shape);
    auto picked = data.picked.find(key);
    if (picked == data.picked.end()) {
        std::vector<size_t> numbers;
        // Walking bySerial gives the picked rows the order that the query gets from its "order by
        // Serial".
        for (const size_t r : data.bySerial) {
            const auto& row = data.rows[r];
            if (sameText(row[*labColumn], lab) && sameText(row[*parameterColumn], parameter) &&
                sameText(row[*shapeColumn], shape))
                numbers.push_back(r);
        }
        // An empty pick is kept too, so a combination without rows is not searched for again.
        picked = data.picked.emplace(std::move(key), std::move(numbers)).first;
    }
    out.rows.reserve(picked->second.size());
    for (const size_t r : picked->second) out.rows.push_back(&data.rows[r]);
    out.table = &data;
    return out;
}

// Here the type is the table name itself, without "Para" or "Data". When no row matches, the
// recordset is open but at its end, so check isEOF before reading Class.
void openClassName(db::Recordset& rs, const db::Connection& con, const std::string& type, const std::string& lab,
                   int serial, const std::string& shape) {
    rs.open(con, "Select Class from " + con.checkedTable(type) + " where lab=? and Serial=? and shape=?",
            {lab, serial, shape});
}

}  // namespace classdb
}  // namespace facetrix
