// The record writers' hold on the reports database "Reports.mdb": the main window's
// working recordset, the (re)opening of the shared connection with the offer to
// restore a missing file, and the one-row rewrite that the record writers share.
#pragma once

#include "common/profile_readers.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "vb/step.h"
#include "vb/variant.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace facetrix {

struct Program;

struct RecordWriterState {
    // The main window's working recordset: the stone record, recut candidate and
    // extra-field writers close it, reopen it on their own table and leave it open.
    db::Recordset Rec;
    // The stone's entries as the actual record last stored the stone as loaded; empty
    // for a stone whose record never held it so (a stone file's). An edit is measured
    // against it (recordEditedFields).
    std::vector<std::string> RecordedAsLoaded;
    // The column positions of the recut record that carry the mark "*" since the record
    // was last written: a later marking measures the value written, not the mark.
    std::set<int> RecutMarked;
    // The recut record's column that pairs with each column of the actual record (-1 for
    // none), worked out for the two tables' fields as last described (kept while those
    // descriptions are the ones the tables' queries give).
    std::vector<int> RecutPairs;
    std::shared_ptr<const void> PairedActualFields, PairedRecutFields;
};

// frmgrading.OpenConnection: when "Reports.mdb" is missing, asks whether to restore it
// from "1.bak" (backupCopyWanted; No leaves the connection as it was); then closes
// ReportConnection when open and opens it on the file. Every step runs with errors ignored,
// so a failed open leaves the connection closed. Returns why the connection is closed, ""
// when it is open.
std::string OpenConnection(Program& program);

// The question of OpenConnection and of the Reports window's load when "Reports.mdb" is
// missing: whether to copy the backup "1.bak" in its place. Yes puts the backup there
// (RestoreReportsDb) and returns true; when the backup was put in place, the window that
// shows a stone is told (ReportPresentation::recordsCopiedFromBackup): the backup holds
// the records of an earlier run, not those of that stone.
bool backupCopyWanted(Program& program);

// Before a step of the grader, the shared connection (once it was opened) follows the file at
// its path: one that holds a file deleted or moved away since is closed, so that no writer of
// the step writes where no one reads again, and the step's first writer that needs it offers
// the backup (reportConnection); a file put back (or copied in) since is opened again, so
// every reader and writer of the step finds it.
void followReportsFile(Program& program);

// The shared connection for a record writer or a command that needs it: opened again by
// OpenConnection when something closed it (the Reports window closes it as it opens).
// When it stays closed, the window road running is told why (AppState::recordsRefused),
// so that its records are refused rather than left out unsaid; the road's later writers
// then find it closed without asking again.
db::Connection& reportConnection(Program& program);

// The reports database cannot take this stone (another program holds it locked, it is
// read-only or full, it lacks a table a step reads, or the stone's records could not be
// committed): the reason is kept (AppState::runFailed) and shown, and the program ends;
// nothing of this stone is kept.
[[noreturn]] void reportsDatabaseFailed(Program& program, const std::string& why);

// What keeps the reports database from taking a stone's records: "The database
// …/Reports.mdb is damaged: it lacks its table YK08_ACTUAL" for the first table or view of
// the installation's reports database that the file at its path lacks
// (db::Connection::lackedTable), looked at through the shared connection when it is open
// on that file, else through a connection of its own; "" when it holds every one, or there
// is no file to look at (its opening says why).
std::string reportsDatabaseLack(Program& program);
// The start-up road, before it reads or fills tables of the reports database, looks that
// the database holds every table and view of the installation's (reportsDatabaseLack): one
// it lacks is named as a damaged database is, and the run ends (reportsDatabaseFailed)
// rather than grade the stone from nothing or record a part of it. A window road that
// wrote to such a database has its records refused instead (app/road_records.h).
void requireReportTables(Program& program);

// Loads the main window: the writers are its routines, so its load (with what it opens)
// has run before they touch the database.
void loadMainWindowFirst(Program& program);

// The query that reads a whole record table, in the one spelling every writer of the
// records uses (a statement is prepared once per spelling). Fails for an unknown table.
std::string wholeTableQuery(const db::Connection& con, const std::string& table);

// The common start of a record rewrite, each statement with errors ignored: "Delete
// from" the table; the recordset closed when open and reopened on the whole table; a
// new row with RID 101. A table the database does not list makes each of them fail.
void beginRecordRewrite(db::Connection& con, db::Recordset& rs, const std::string& table);

// A value as a record stores it: a text as writtenValue gives it.
inline vb::Variant storedValue(vb::Variant value) {
    if (value.isText()) value = vb::Variant(writtenValue(value.text()));
    return value;
}

// Sets one column of the row being written; the value is worked out inside the step,
// so a failing source, a missing column or a value the column refuses leaves only
// this column unset.
template <typename Value>
void setColumn(db::Recordset& rs, const std::string& name, Value&& value, vb::Place where = vb::Place::here()) {
    vb::step([&] { rs.setField(name, storedValue(vb::Variant(value()))); }, where);
}

}  // namespace facetrix
