// A recordset in place of the original's: the rows of one query, read at once,
// walked with a current row, read by field name or position, and, when the query
// reads a single table, written back row by row (add, edit, delete).
#pragma once

#include "platform/db/column_fit.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "vb/variant.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace facetrix::db {

class Recordset {
public:
    Recordset() = default;
    Recordset(Recordset&&) noexcept = default;
    Recordset& operator=(Recordset&&) noexcept = default;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // Runs the query with its ? parameters bound in order and keeps its rows; the
    // first row is current. Fails when the recordset is already open, when the
    // connection is closed or when the query fails. A query of one table without an
    // ORDER BY gives its rows in row-id order (insertion order). A text that is just
    // a table's name ("Images") opens the whole table.
    void open(const Connection& connection, std::string_view sql, const std::vector<vb::Variant>& params = {});
    // Closes it; a pending change is dropped. Fails when it is not open.
    void close();
    // Open, and its connection still open since.
    bool isOpen() const;
    // True for a query of one table: rows can be added, changed and deleted.
    bool isUpdatable() const;

    // Before the first row / after the last; both for an empty recordset.
    bool isBOF() const;
    bool isEOF() const;
    // Moving stores a pending change first. Moving past BOF or EOF fails, and so
    // does moveFirst or moveLast without rows.
    void moveNext();
    void movePrevious();
    void moveFirst();
    void moveLast();
    int recordCount() const;
    // The current row's number counted from 1; 0 without a current row.
    int absolutePosition() const;

    int fieldCount() const;
    // Field names in query order.
    const std::vector<std::string>& fieldNames() const;
    // The description of the fields, one object for every recordset of the same query while
    // the schema it was prepared under stands: a caller that keeps it and meets the same
    // object again meets the same fields.
    std::shared_ptr<const void> fieldsDescription() const;
    const std::string& fieldName(int index) const;
    bool hasField(std::string_view name) const;
    // A field of the current row, by name (letter case aside) or position from 0:
    // Null, a number or a text. Fails without a current row or for an unknown field.
    vb::Variant field(std::string_view name) const;
    vb::Variant field(int index) const;

    // Starts a new row (storing a pending change first); its fields start as Null.
    void addNew();
    // Starts changing the current row; setField does that by itself.
    void edit();
    // Sets a field of the new or current row. The value is converted to the column's
    // type at once, and refused (a failure; the field keeps its value) when it does
    // not fit. Fails on a read-only recordset or without a current row.
    void setField(std::string_view name, const vb::Variant& value);
    void setField(int index, const vb::Variant& value);
    // Stores the new or changed row; the new row is added at the end and becomes
    // current. Nothing to store: nothing happens. A changed row writes only the fields
    // whose stored value changes (none: nothing is written), while nothing has changed the
    // file since the recordset read or wrote its rows.
    void update();
    // Drops the pending change.
    void cancelUpdate();
    // Deletes the current row from the table; there is no current row until the next move.
    void deleteCurrent();

private:
    using Column = detail::ResultColumn;
    enum class Mode { None, Editing, Adding };

    std::shared_ptr<detail::Session> session_;
    std::uint64_t generation_ = 0;
    bool open_ = false;
    // The query's columns and its one table (empty when it is not updatable), kept with
    // the prepared statement and shared by every recordset opened on the same text.
    std::shared_ptr<const detail::ResultShape> shape_;
    mutable std::string readRowSql_;  // the statement that reads one row back, made at first use
    std::vector<std::vector<vb::Variant>> rows_;
    std::vector<std::int64_t> rowids_;
    int position_ = 0;      // -1: before the first row; rows_.size(): after the last
    bool deleted_ = false;  // the current row was deleted
    Mode mode_ = Mode::None;
    std::vector<std::optional<vb::Variant>> pending_;
    // The handle, its count of changed rows and the file's data version when the rows
    // were last read or written: while all three stand, the rows held are the file's.
    sqlite3* syncedHandle_ = nullptr;
    std::int64_t syncedChanges_ = 0;
    unsigned syncedVersion_ = 0;

    const std::vector<Column>& columns() const;
    const std::vector<std::string>& names() const;
    const std::string& table() const;
    void requireOpen() const;
    void requireUpdatable() const;
    bool hasCurrent() const;
    int indexOf(std::string_view name) const;     // fails for an unknown field
    int positionOf(std::string_view name) const;  // -1 for an unknown field
    void checkIndex(int index) const;
    void storePending();
    std::vector<vb::Variant> readRow(std::int64_t rowid) const;
    // After the given columns of the current row were written: takes the values written
    // where the file stores them as set, and reads the others back from its table.
    void takeWritten(std::vector<std::size_t> written);
    // Reads the given columns of the current row back from its table.
    void readBack(const std::vector<std::size_t>& written);
    // The value into field k of the row and every other field that shows its table column.
    void setAlike(std::vector<vb::Variant>& row, std::size_t k, const vb::Variant& value) const;
    void noteSynced();
    bool rowsAreCurrent() const;
    // After a write of one row: whether the rows held are still the file's (noted so).
    bool keepSynced(bool wasCurrent, std::int64_t changesBefore);
    void moveTo(int position);
};

}  // namespace facetrix::db
