// A recordset: the rows of one query, read at once, walked with a current row, and
// written back to its table by row id when the query reads a single table.
#include "platform/db/recordset.h"

#include "platform/db/query_shape.h"
#include "platform/db/statement.h"
#include "vb/failure.h"
#include "vb/failure_trace.h"
#include "vb/text.h"

#include <cmath>
#include <sqlite3.h>
#include <unordered_map>

namespace facetrix::db {

using detail::fail;

namespace {

// Whether the file stores the value written into the column exactly as it is set, so that
// reading it back gives it again: a number, a text or Null in a column of whole numbers,
// real numbers or text (the value already fitted to it). Not so minus zero (stored as
// zero) or a number that is none (stored as Null); Null is read back too, as a column
// may put its default in its place.
bool storedAsSet(const vb::Variant& value, detail::ColumnType::Kind kind) {
    using Kind = detail::ColumnType::Kind;
    switch (kind) {
        case Kind::Text:
            return value.isText();
        case Kind::Integer:
        case Kind::Real:
            return value.isNumber() && !std::isnan(value.number()) &&
                   !(value.number() == 0 && std::signbit(value.number()));
        default:
            return false;
    }
}

// Whether the columns set (positions in the query) are the table's every column, in the
// table's order: a row given whole.
bool givesWholeRow(const detail::ResultShape& shape, const std::vector<std::size_t>& set) {
    if (!shape.wholeTable || set.size() != shape.columns.size()) return false;
    for (std::size_t k = 0; k < set.size(); ++k)
        if (set[k] != k) return false;
    return true;
}

// Up to this many fields, a field is found by looking through the names in order.
constexpr std::size_t kFewFields = 16;

const char* const kNoCurrentRow =
    "Either BOF or EOF is true, or the current row has been deleted; the operation needs a current row.";

// True when every column of the prepared query (all but the added row id) comes
// straight from the table the query names (not through a view); its stored name.
std::optional<std::string> singleTable(sqlite3_stmt* stmt, int userColumns, std::string_view named) {
    std::optional<std::string> table;
    for (int i = 0; i < userColumns; ++i) {
        const char* name = sqlite3_column_table_name(stmt, i);
        const char* database = sqlite3_column_database_name(stmt, i);
        if (!name || !database || std::string_view(database) != "main" || !detail::sameName(name, named)) {
            return std::nullopt;
        }
        table = name;
    }
    return table;
}

// The columns of the prepared query (all but the added row id) and, where it reads one
// table by row id (named), that table when every column comes straight from it, and
// whether they are its every column (the query reads "*": everyColumn) under the schema
// version the statement was prepared under.
std::shared_ptr<const detail::ResultShape> describe(sqlite3_stmt* stmt, int userColumns, std::string_view named,
                                                    bool everyColumn, int schemaVersion) {
    auto shape = std::make_shared<detail::ResultShape>();
    shape->columns.reserve(userColumns);
    shape->names.reserve(userColumns);
    std::unordered_map<std::string_view, std::size_t, detail::NameHash, detail::NameEqual> firstByOrigin;
    for (int i = 0; i < userColumns; ++i) {
        const char* origin = sqlite3_column_origin_name(stmt, i);
        shape->columns.push_back(
            {sqlite3_column_name(stmt, i), origin ? origin : "", detail::columnType(sqlite3_column_decltype(stmt, i))});
        shape->names.push_back(shape->columns.back().name);
    }
    // Views of the columns' own texts, which no longer move.
    for (std::size_t i = 0; i < shape->columns.size(); ++i) {
        shape->firstOfOrigin.push_back(firstByOrigin.emplace(shape->columns[i].origin, i).first->second);
        if (shape->firstOfOrigin.back() != i) shape->originShared = true;
    }
    if (shape->names.size() > kFewFields)
        for (std::size_t i = 0; i < shape->names.size(); ++i)
            shape->positions.emplace(shape->names[i], static_cast<int>(i));
    if (!named.empty()) shape->table = singleTable(stmt, userColumns, named).value_or("");
    shape->wholeTable = everyColumn && !shape->table.empty();
    shape->schemaVersion = schemaVersion;
    return shape;
}

}  // namespace

void Recordset::open(const Connection& connection, std::string_view sql, const std::vector<vb::Variant>& params) {
    if (isOpen()) fail("The recordset is already open.");
    const detail::Session& session = connection.openSession();
    const auto plan = detail::queryPlan(sql);
    // A recordset opened on a table's name holds the whole table.
    if (plan->bare) {
        const std::string query = "SELECT * FROM " + connection.checkedTable(*plan->bare);
        return open(connection, query, params);
    }

    // A query of one table with row ids (not a view) is read with its row ids, in
    // row-id order.
    std::unique_ptr<detail::Statement> statement;
    bool withRowid = false;
    const auto& rewritten = plan->rowid;
    if (rewritten && detail::hasRowid(session.handle, rewritten->table)) {
        try {
            statement = std::make_unique<detail::Statement>(session.handle, rewritten->sql);
            withRowid = true;
        } catch (const vb::Failure& failure) {
            // Read as it stands, read-only.
            vb::noteCaught(failure);
        }
    }
    if (!statement) statement = std::make_unique<detail::Statement>(session.handle, sql);
    statement->bind(params);

    const int userColumns = statement->columnCount() - (withRowid ? 1 : 0);
    if (!statement->shape())
        statement->keepShape(describe(statement->get(), userColumns, withRowid ? rewritten->table : "",
                                      withRowid && rewritten->everyColumn, statement->schemaVersion()));
    std::shared_ptr<const detail::ResultShape> shape = statement->shape();

    std::vector<std::vector<vb::Variant>> rows;
    std::vector<std::int64_t> rowids;
    while (statement->step()) {
        std::vector<vb::Variant> row;
        row.reserve(userColumns);
        for (int i = 0; i < userColumns; ++i) row.push_back(statement->column(i));
        rows.push_back(std::move(row));
        if (withRowid) rowids.push_back(statement->columnInteger(userColumns));
    }

    session_ = connection.session_;
    generation_ = session.generation;
    open_ = true;
    shape_ = std::move(shape);
    readRowSql_.clear();
    rows_ = std::move(rows);
    rowids_ = std::move(rowids);
    position_ = 0;
    deleted_ = false;
    mode_ = Mode::None;
    pending_.clear();
    noteSynced();
}

void Recordset::close() {
    requireOpen();
    open_ = false;
    session_.reset();
    syncedHandle_ = nullptr;
    shape_.reset();
    readRowSql_.clear();
    rows_.clear();
    rowids_.clear();
    mode_ = Mode::None;
    pending_.clear();
}

bool Recordset::isOpen() const { return open_ && session_ && session_->handle && session_->generation == generation_; }

bool Recordset::isUpdatable() const { return isOpen() && !table().empty(); }

const std::vector<Recordset::Column>& Recordset::columns() const {
    static const std::vector<Column> none;
    return shape_ ? shape_->columns : none;
}

const std::vector<std::string>& Recordset::names() const {
    static const std::vector<std::string> none;
    return shape_ ? shape_->names : none;
}

const std::string& Recordset::table() const {
    static const std::string none;
    return shape_ ? shape_->table : none;
}

void Recordset::requireOpen() const {
    if (!isOpen()) fail("The recordset is closed.");
}

void Recordset::requireUpdatable() const {
    requireOpen();
    if (table().empty()) fail("The recordset does not support updating: its query does not read a single table.");
}

bool Recordset::hasCurrent() const { return !deleted_ && position_ >= 0 && position_ < static_cast<int>(rows_.size()); }

bool Recordset::isBOF() const {
    requireOpen();
    return mode_ != Mode::Adding && !deleted_ && (position_ < 0 || rows_.empty());
}

bool Recordset::isEOF() const {
    requireOpen();
    return mode_ != Mode::Adding && !deleted_ && position_ >= static_cast<int>(rows_.size());
}

void Recordset::moveTo(int position) {
    position_ = position;
    deleted_ = false;
}

void Recordset::moveNext() {
    requireOpen();
    if (mode_ != Mode::None) storePending();
    if (isEOF()) fail(kNoCurrentRow);
    // After a delete the next row has already moved up into the current place.
    moveTo(deleted_ ? position_ : position_ + 1);
}

void Recordset::movePrevious() {
    requireOpen();
    if (mode_ != Mode::None) storePending();
    if (isBOF()) fail(kNoCurrentRow);
    moveTo(position_ - 1);
}

void Recordset::moveFirst() {
    requireOpen();
    if (mode_ != Mode::None) storePending();
    if (rows_.empty()) fail(kNoCurrentRow);
    moveTo(0);
}

void Recordset::moveLast() {
    requireOpen();
    if (mode_ != Mode::None) storePending();
    if (rows_.empty()) fail(kNoCurrentRow);
    moveTo(static_cast<int>(rows_.size()) - 1);
}

int Recordset::recordCount() const {
    requireOpen();
    return static_cast<int>(rows_.size());
}

int Recordset::absolutePosition() const {
    requireOpen();
    return mode_ != Mode::Adding && hasCurrent() ? position_ + 1 : 0;
}

int Recordset::fieldCount() const {
    requireOpen();
    return static_cast<int>(columns().size());
}

const std::vector<std::string>& Recordset::fieldNames() const {
    requireOpen();
    return names();
}

std::shared_ptr<const void> Recordset::fieldsDescription() const {
    requireOpen();
    return shape_;
}

void Recordset::checkIndex(int index) const {
    requireOpen();
    if (index < 0 || index >= static_cast<int>(columns().size())) {
        fail("The recordset has no field number " + std::to_string(index) + ".");
    }
}

const std::string& Recordset::fieldName(int index) const {
    checkIndex(index);
    return names()[index];
}

bool Recordset::hasField(std::string_view name) const { return positionOf(name) >= 0; }

int Recordset::positionOf(std::string_view name) const {
    requireOpen();
    if (names().size() <= kFewFields) {
        for (std::size_t i = 0; i < names().size(); ++i)
            if (detail::sameName(names()[i], name)) return static_cast<int>(i);
        return -1;
    }
    const auto& positions = shape_->positions;
    const auto it = positions.find(name);
    return it == positions.end() ? -1 : it->second;
}

int Recordset::indexOf(std::string_view name) const {
    const int position = positionOf(name);
    if (position < 0) fail("The recordset has no field named '" + std::string(name) + "'.");
    return position;
}

vb::Variant Recordset::field(std::string_view name) const { return field(indexOf(name)); }

vb::Variant Recordset::field(int index) const {
    checkIndex(index);
    if (mode_ != Mode::None && pending_[index]) return *pending_[index];
    if (mode_ == Mode::Adding) return vb::NullValue{};
    if (!hasCurrent()) fail(kNoCurrentRow);
    return rows_[position_][index];
}

void Recordset::addNew() {
    requireUpdatable();
    if (mode_ != Mode::None) storePending();
    mode_ = Mode::Adding;
    pending_.clear();
    pending_.resize(columns().size());
}

void Recordset::edit() {
    requireUpdatable();
    if (mode_ != Mode::None) return;
    if (!hasCurrent()) fail(kNoCurrentRow);
    mode_ = Mode::Editing;
    pending_.clear();
    pending_.resize(columns().size());
}

void Recordset::setField(std::string_view name, const vb::Variant& value) { setField(indexOf(name), value); }

void Recordset::setField(int index, const vb::Variant& value) {
    checkIndex(index);
    requireUpdatable();
    if (mode_ == Mode::None && !hasCurrent()) fail(kNoCurrentRow);
    vb::Variant fitted = detail::fitToColumn(value, columns()[index].type, names()[index]);
    if (mode_ == Mode::None) edit();
    pending_[index] = std::move(fitted);
}

void Recordset::update() {
    requireUpdatable();
    if (mode_ != Mode::None) storePending();
}

void Recordset::cancelUpdate() {
    requireOpen();
    mode_ = Mode::None;
    pending_.clear();
}

std::vector<vb::Variant> Recordset::readRow(std::int64_t rowid) const {
    if (readRowSql_.empty()) {
        std::string& sql = readRowSql_;
        sql = "SELECT ";
        for (std::size_t i = 0; i < columns().size(); ++i) {
            if (i) sql += ", ";
            sql += quoteName(columns()[i].origin);
        }
        sql += " FROM " + quoteName(table()) + " WHERE _rowid_ = ?";
    }
    detail::Statement statement(session_->handle, readRowSql_);
    statement.bind({static_cast<double>(rowid)});
    std::vector<vb::Variant> row;
    if (statement.step()) {
        for (int i = 0; i < statement.columnCount(); ++i) row.push_back(statement.column(i));
    }
    return row;
}

void Recordset::storePending() {
    // The columns set, each once (the last setting of a column read twice wins).
    std::vector<std::size_t> set;
    const std::vector<std::size_t>& origin = shape_->firstOfOrigin;
    constexpr std::size_t kUnset = static_cast<std::size_t>(-1);
    std::vector<std::size_t> lastSetting(pending_.size(), kUnset);  // by table column
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (!pending_[i]) continue;
        lastSetting[origin[i]] = i;
        set.push_back(i);
    }
    std::erase_if(set, [&](std::size_t i) { return lastSetting[origin[i]] != i; });
    auto bindSet = [&](detail::Statement& statement) {
        for (std::size_t k = 0; k < set.size(); ++k) {
            const vb::Variant& value = *pending_[set[k]];
            if (columns()[set[k]].type.kind == detail::ColumnType::Bytes && value.isText()) {
                statement.bindBytesAt(static_cast<int>(k) + 1, value.text());
            } else {
                statement.bindAt(static_cast<int>(k) + 1, value);
            }
        }
    };

    sqlite3* handle = session_->handle;
    if (mode_ == Mode::Adding) {
        // A row for a table the query reads whole goes in by position, while the table has
        // the columns the query was described with: naming the columns makes SQLite look
        // each name up among the table's columns, a wide table's many. A row given in part
        // has each column not given filled as the table fills a column left out (Null or
        // its default).
        const bool whole = givesWholeRow(*shape_, set);
        std::vector<std::string> fills;
        if (!whole && shape_->wholeTable && !set.empty()) {
            fills = detail::columnFills(handle, table());
            if (fills.size() != columns().size()) fills.clear();
        }
        const bool positional = whole || !fills.empty();
        auto insertText = [&](bool named) {
            std::string sql = "INSERT INTO " + quoteName(table());
            if (set.empty()) return sql + " DEFAULT VALUES";
            if (named) {
                sql += " (";
                for (std::size_t k = 0; k < set.size(); ++k) {
                    if (k) sql += ", ";
                    sql += quoteName(columns()[set[k]].origin);
                }
                sql += ')';
            }
            sql += " VALUES (";
            if (named || whole) {
                for (std::size_t k = 0; k < set.size(); ++k) sql += k ? ", ?" : "?";
            } else {
                for (std::size_t i = 0, k = 0; i < fills.size(); ++i) {
                    if (i) sql += ", ";
                    const bool given = k < set.size() && set[k] == i;
                    sql.append(given ? std::string_view("?") : std::string_view(fills[i]).substr(1));
                    if (given) ++k;
                }
            }
            return sql + ")";
        };
        // The new row's fields: those set where the file stores them as set; the insert
        // itself returns the others (a default, or the value as the file stored it).
        std::vector<vb::Variant> row(columns().size(), vb::NullValue{});
        std::vector<std::size_t> returned, returnedByName;
        for (std::size_t i = 0; i < columns().size(); ++i) {
            const std::size_t last = lastSetting[origin[i]];
            if (last != kUnset && storedAsSet(*pending_[last], columns()[last].type.kind)) {
                row[i] = *pending_[last];
                continue;
            }
            returnedByName.push_back(i);
            // A column filled with Null by position holds Null.
            if (last == kUnset && !fills.empty() && fills[i].front() == 'K') continue;
            returned.push_back(i);
        }
        std::unique_ptr<detail::Statement> statement;
        bool readAfter = false;
        const std::vector<std::size_t>* reading = &returned;
        auto prepare = [&](bool named) {
            const std::string sql = insertText(named);
            statement.reset();
            readAfter = false;
            reading = named ? &returnedByName : &returned;
            if (!reading->empty()) {
                std::string returning = sql + " RETURNING ";
                for (std::size_t k = 0; k < reading->size(); ++k) {
                    if (k) returning += ", ";
                    returning += quoteName(columns()[(*reading)[k]].origin);
                }
                try {
                    statement = std::make_unique<detail::Statement>(handle, returning);
                } catch (const vb::Failure& failure) {
                    // A library without RETURNING: the row is read after the insert.
                    vb::noteCaught(failure);
                    readAfter = true;
                }
            }
            if (!statement) statement = std::make_unique<detail::Statement>(handle, sql);
        };
        bool byNames = !positional;
        if (positional) {
            try {
                prepare(false);
                // Prepared under the schema the query was described under, or by names.
                byNames = statement->schemaVersion() < 0 || statement->schemaVersion() != shape_->schemaVersion;
            } catch (const vb::Failure& failure) {
                vb::noteCaught(failure);
                byNames = true;
            }
        }
        if (byNames) prepare(true);
        bindSet(*statement);
        const bool wasCurrent = rowsAreCurrent();
        const std::int64_t before = sqlite3_total_changes64(handle);
        if (statement->step() && !readAfter) {
            for (std::size_t k = 0; k < reading->size(); ++k)
                row[(*reading)[k]] = statement->column(static_cast<int>(k));
            while (statement->step()) {}
        }
        const std::int64_t rowid = sqlite3_last_insert_rowid(handle);
        // A trigger that changed rows may have changed the new one too: it is read.
        if (readAfter || sqlite3_total_changes64(handle) != before + 1) {
            row = readRow(rowid);
            if (row.empty()) row.assign(columns().size(), vb::NullValue{});
        }
        rows_.push_back(std::move(row));
        rowids_.push_back(rowid);
        position_ = static_cast<int>(rows_.size()) - 1;
        deleted_ = false;
        keepSynced(wasCurrent, before);
    } else {
        // A field written with the value it holds stays as it is: it is left out, and a
        // row whose fields all hold their values already is not written at all.
        const bool wasCurrent = rowsAreCurrent();
        if (wasCurrent)
            std::erase_if(set, [&](std::size_t i) {
                return detail::storedAlready(*pending_[i], rows_[position_][i], columns()[i].type.kind);
            });
        if (!set.empty()) {
            std::string sql = "UPDATE " + quoteName(table()) + " SET ";
            for (std::size_t k = 0; k < set.size(); ++k) {
                if (k) sql += ", ";
                sql += quoteName(columns()[set[k]].origin);
                sql += " = ?";
            }
            sql += " WHERE _rowid_ = ?";
            detail::Statement statement(handle, sql);
            bindSet(statement);
            statement.bindAt(static_cast<int>(set.size()) + 1, static_cast<double>(rowids_[position_]));
            const std::int64_t before = sqlite3_total_changes64(handle);
            statement.step();
            if (sqlite3_changes(handle) == 0) {
                fail("The row to update cannot be found; it may have been deleted.");
            }
            if (keepSynced(wasCurrent, before)) {
                takeWritten(set);  // only the fields written changed
            } else {
                std::vector<vb::Variant> row = readRow(rowids_[position_]);
                if (!row.empty()) rows_[position_] = std::move(row);
            }
        }
    }
    mode_ = Mode::None;
    pending_.clear();
}

void Recordset::takeWritten(std::vector<std::size_t> written) {
    auto& row = rows_[position_];
    std::erase_if(written, [&](std::size_t k) {
        const vb::Variant& value = *pending_[k];
        if (!storedAsSet(value, columns()[k].type.kind)) return false;
        setAlike(row, k, value);
        return true;
    });
    if (!written.empty()) readBack(written);
}

void Recordset::readBack(const std::vector<std::size_t>& written) {
    std::string sql = "SELECT ";
    for (std::size_t k = 0; k < written.size(); ++k) {
        if (k) sql += ", ";
        sql += quoteName(columns()[written[k]].origin);
    }
    sql += " FROM " + quoteName(table()) + " WHERE _rowid_ = ?";
    detail::Statement statement(session_->handle, sql);
    statement.bind({static_cast<double>(rowids_[position_])});
    if (!statement.step()) return;
    auto& row = rows_[position_];
    for (std::size_t k = 0; k < written.size(); ++k) {
        setAlike(row, written[k], statement.column(static_cast<int>(k)));
    }
}

void Recordset::setAlike(std::vector<vb::Variant>& row, std::size_t k, const vb::Variant& value) const {
    if (!shape_->originShared) {
        row[k] = value;
        return;
    }
    // Every field of the query that shows the same column of the table.
    for (std::size_t i = 0; i < columns().size(); ++i)
        if (shape_->firstOfOrigin[i] == shape_->firstOfOrigin[k]) row[i] = value;
}

bool Recordset::keepSynced(bool wasCurrent, std::int64_t changesBefore) {
    // The recordset's own write is the one row changed since (a trigger would change more).
    if (wasCurrent && sqlite3_total_changes64(session_->handle) == changesBefore + 1) {
        noteSynced();
        return true;
    }
    syncedHandle_ = nullptr;
    return false;
}

void Recordset::noteSynced() {
    sqlite3* handle = session_ ? session_->handle : nullptr;
    syncedHandle_ = handle;
    syncedChanges_ = handle ? sqlite3_total_changes64(handle) : 0;
    syncedVersion_ = detail::dataVersion(handle);
}

bool Recordset::rowsAreCurrent() const {
    sqlite3* handle = session_->handle;
    if (!handle || handle != syncedHandle_ || sqlite3_total_changes64(handle) != syncedChanges_) return false;
    // The handle learns of another's commit when it next reads the file: a read first.
    detail::Statement version(handle, "PRAGMA data_version");
    version.step();
    return detail::dataVersion(handle) == syncedVersion_;
}

void Recordset::deleteCurrent() {
    requireUpdatable();
    if (mode_ == Mode::Adding) {
        cancelUpdate();
        return;
    }
    cancelUpdate();
    if (!hasCurrent()) fail(kNoCurrentRow);
    detail::Statement statement(session_->handle, "DELETE FROM " + quoteName(table()) + " WHERE _rowid_ = ?");
    statement.bind({static_cast<double>(rowids_[position_])});
    const bool wasCurrent = rowsAreCurrent();
    const std::int64_t before = sqlite3_total_changes64(session_->handle);
    statement.step();
    if (sqlite3_changes(session_->handle) == 0) {
        fail("The row to delete cannot be found; it may have been deleted.");
    }
    rows_.erase(rows_.begin() + position_);
    rowids_.erase(rowids_.begin() + position_);
    deleted_ = true;
    keepSynced(wasCurrent, before);
}

}  // namespace facetrix::db
