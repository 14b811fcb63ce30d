// One import as one transaction: its writes reach the file at its end; an import inside a
// transaction already (the road's write batch) writes into that one; and an import whose
// commit failed leaves no transaction open, so the next import on the same connection
// reaches the file.
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/write_batch.h"
#include "reportdb/import_line_scheme.h"
#include "support/temp_folder.h"
#include "vb/failure_trace.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace facetrix {
namespace {

std::vector<std::string> notesOn(const std::filesystem::path& file) {
    db::Connection con;
    con.open(file);
    db::Recordset rs;
    rs.open(con, "Select note from Notes order by note");
    std::vector<std::string> notes;
    for (; !rs.isEOF(); rs.moveNext()) notes.push_back(rs.field(0).toText());
    return notes;
}

// A file whose Notes each name a Stone, checked at the commit: a note of no stone makes the
// commit fail and leaves its transaction open.
std::filesystem::path notesFile(const TempFolder& dir) {
    const auto file = dir.path() / "r.mdb";
    db::Connection c;
    c.create(file);
    c.execute("CREATE TABLE Stones (id TEXT PRIMARY KEY)");
    c.execute("INSERT INTO Stones VALUES ('S1')");
    c.execute("CREATE TABLE Notes (note TEXT, stone TEXT REFERENCES Stones(id) DEFERRABLE INITIALLY DEFERRED)");
    c.close();
    return file;
}

TEST(ImportTransaction, AnImportAfterOneWhoseCommitFailedReachesTheFile) {
    TempFolder dir;
    const auto file = notesFile(dir);
    db::Connection reports;
    reports.open(file);
    reports.execute("PRAGMA foreign_keys = ON");
    {
        ImportTransaction first(reports);
        reports.execute("INSERT INTO Notes VALUES ('of no stone', 'S9')");
    }
    EXPECT_FALSE(reports.inTransaction()) << "the failed import left its transaction open";
    {
        ImportTransaction second(reports);
        reports.execute("INSERT INTO Notes VALUES ('second import', 'S1')");
    }
    EXPECT_EQ(notesOn(file), std::vector<std::string>{"second import"});
}

TEST(ImportTransaction, InsideAWriteBatchTheImportIsPartOfIt) {
    vb::FailureTrace trace;
    TempFolder dir;
    const auto file = notesFile(dir);
    db::Connection reports;
    reports.open(file);
    db::WriteBatch batch(file);
    {
        ImportTransaction import(reports);
        reports.execute("INSERT INTO Notes VALUES ('imported', 'S1')");
    }
    EXPECT_TRUE(reports.inTransaction()) << "the import ended the batch's transaction";
    EXPECT_EQ(notesOn(file), std::vector<std::string>{"imported"}) << "the batch's connections read it";
    batch.commit();
    EXPECT_EQ(notesOn(file), std::vector<std::string>{"imported"});
    EXPECT_EQ(trace.count(), 0u) << "the import tried a transaction of its own inside the batch";
}

}  // namespace
}  // namespace facetrix
