// How the import reads the scanner's KEY=value files into the reports database:
// the lines or comma items of a file, their split into key and value, and the one
// new row of each stone table that the keys are written into by column name.
#pragma once

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <filesystem>
#include <string>
#include <vector>

namespace facetrix {

// The lines of an import file without their line ends (CR LF, a lone CR or a lone LF
// ends a line). A file that cannot be read gives no line, so no reading loop waits on it.
std::vector<std::string> importLines(const std::filesystem::path& file);
// The comma-delimited items of an import file, read as the platform's list input reads
// them (blanks before an item skipped, a quoted item keeps its commas); none when the
// file cannot be read.
std::vector<std::string> importItems(const std::filesystem::path& file);

// Splits KEY=value texts at their first "=", nothing trimmed. A text without "=" is a
// further piece of the key before it: it keeps that key and its whole text is the value.
class KeyValueSplit {
public:
    // Splits text; false when it has no "=" and no key came before it.
    bool split(const std::string& text);
    // Whether the last text split held an "=" of its own.
    bool hadEquals() const { return hadEquals_; }
    const std::string& key() const { return key_; }
    const std::string& value() const { return value_; }

private:
    bool haveKey_ = false, hadEquals_ = false;
    std::string key_, value_;
};

// The one new row of each of a family's stone tables, written column by column by
// the names of the export's keys. Every step runs with errors ignored: a table that
// does not open is passed over, and a column a table lacks or refuses stays unset.
class StoneTableRows {
public:
    // Opens "Select * from" each table on the connection, in the order given.
    void open(const db::Connection& connection, const std::vector<std::string>& tables);
    // Begins a new row with this RID in each table.
    void begin(int rid);
    // Sets the column named key, in every table that has it, to the value as it stands;
    // never the key column RID, which begin set.
    void write(const std::string& key, const std::string& value);
    // The same, with "N/A" in place of an empty value.
    void writeOrNA(const std::string& key, const std::string& value);
    // Stores the new row of each table.
    void save();
    void close();

private:
    std::vector<db::Recordset> sets_;
};

// One import as one database transaction, so that its many small writes reach the
// file together: begun when the connection is open and in no transaction yet, committed
// when the import ends (also when it ends the program); inside a transaction already (a
// write batch), the import's writes are part of that one. Failing statements inside do
// not undo the others.
class ImportTransaction {
public:
    explicit ImportTransaction(db::Connection& connection);
    ~ImportTransaction();
    ImportTransaction(const ImportTransaction&) = delete;
    ImportTransaction& operator=(const ImportTransaction&) = delete;

private:
    db::Connection& connection_;
    bool begun_ = false;
};

// Closes a recordset when it is open.
void closeWhenOpen(db::Recordset& recordset);

// The user-information row of a recordset on UserData: a new row with this RID when
// the table has none, else its current (first) row; its SHAPE set to the shape.
// Each step with errors ignored; the row is stored by the caller's update.
void markUserDataShape(db::Recordset& userData, int rid, const std::string& shape);

}  // namespace facetrix
