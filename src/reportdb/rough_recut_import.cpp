// The main window's import of the rough planning export into the rough tables, and
// the summary runs of roughdata5 that both windows' imports fill.

#include "reportdb/rough_recut_import.h"

#include "common/common_state.h"
#include "platform/fs.h"
#include "program.h"
#include "reportdb/import_line_scheme.h"
#include "reportdb/scan_import.h"
#include "vb/step.h"

#include <string>
#include <vector>

namespace facetrix {
namespace {

// The import makes two passes over the plan, each in its own transaction. The first clears four
// tables and writes each key's value to the column of that name; the second finds three start keys
// and stores what follows them in numbered columns. One KeyValueSplit serves a whole pass, because
// a text without "=" takes its key from the text before it, so texts must be split in file order.
struct SummaryRun {
    const char* start;
    const char* stop;
};

constexpr SummaryRun kSummaryRuns[] = {
    {"DIAMOND_WEIGHT4_TOTAL_CT", "DIAMOND_PRICE_TOTAL"},
    {"ALLOCATION_CUT_GRADE_GIA_1", "ALLOCATION_SYMMETRY_GRADE_1"},
    {"ALLOCATION_SYMMETRY_GRADE_GIA_1", "ALLOCATION_OVERALL_GRADE_1"},
};

constexpr int kRunColumns = 20;

}  // namespace

void importRoughKeys(db::Connection& connection, const std::vector<std::string>& texts, RoughImportStyle style) {
    using vb::step;
    ImportTransaction transaction(connection);
    for (const char* table : {"roughdata1", "roughdata2", "roughdata3", "roughdata4"})
        step([&] { connection.execute(std::string("Delete from ") + table); });
    StoneTableRows rows;
    rows.open(connection, {"RoughData1", "RoughData2", "RoughData3", "RoughData4"});
    // The User Information typed for the stone stays: a plan read beside it is no new stone.
    db::Recordset userData;
    // The row is added only when the table is empty, so a second import leaves an existing row
    // untouched.
    step([&] { userData.open(connection, "Select * from userdata"); });
    step([&] {
        if (userData.recordCount() == 0) {
            userData.addNew();
            userData.setField("RID", 101);
            userData.update();
        }
    });
    closeWhenOpen(userData);
    rows.begin(101);

    writeRoughKeys(rows, texts, style.skipEmpty);
    // With no text after the first, the four tables stay emptied and no new row is saved.
    if (texts.size() > 1) rows.save();
    rows.close();
}

void writeRoughKeys(StoneTableRows& rows, const std::vector<std::string>& texts, bool skipEmpty) {
    KeyValueSplit split;
    std::string reportDate;
    bool haveDate = false;
    for (std::size_t i = 1; i < texts.size(); ++i) {
        if ((skipEmpty && texts[i].empty()) || !split.split(texts[i])) continue;
        if (split.key() == "REPORT_DATE") {
            // The flag, not an empty string, tells the first text from later ones:
            // "REPORT_DATE=12" then "5" gives "12,5", and an empty first value then "5" gives
            // ",5".
            reportDate = haveDate ? reportDate + "," + split.value() : split.value();
            haveDate = true;
            rows.write("REPORT_DATE", reportDate);
        } else {
            rows.write(split.key(), split.value());
        }
    }
}

void fillRoughSummary(db::Connection& connection, const std::filesystem::path& file) {
    using vb::step;
    ImportTransaction transaction(connection);
    step([&] { connection.execute("Delete from roughdata5"); });
    db::Recordset summary;
    step([&] { summary.open(connection, "Select * from RoughData5"); });
    // The row stays pending while the runs fill it; the update at the end stores it, with RID
    // alone when no start key turns up.
    step([&] {
        summary.addNew();
        summary.setField("RID", 101);
    });

    const auto items = importItems(file);
    KeyValueSplit split;
    std::size_t next = 0;
    while (next < items.size()) {
        // Unlike the key pass, this one starts at the very first item.
        split.split(items[next++]);
        for (const auto& run : kSummaryRuns) {
            if (split.key() != run.start) continue;
            // The start item's own value is not stored. For "DIAMOND_WEIGHT4_TOTAL_CT=7", "A=1",
            // "B=2", column "DIAMOND_WEIGHT4_TOTAL_CT-1" gets 1 and "-2" gets 2. A piece without
            // "=" takes a number too.
            for (int n = 1; n <= kRunColumns && next < items.size(); ++n) {
                split.split(items[next++]);
                // The stop item is already consumed here, so it ends the run without being stored.
                if (split.key() == run.stop) break;
                step([&] { summary.setField(std::string(run.start) + "-" + std::to_string(n), split.value()); });
            }
        }
    }
    step([&] { summary.update(); });
    closeWhenOpen(summary);
}

void SemiMainRough(Program& program) {
    // A value holding commas arrives in pieces, the later ones without "=". A blank line
    // (an empty item) carries nothing and is passed over.
    importRoughKeys(program.common.ReportConnection, importItems(program.folder.find("ROUGH_RECUT.txt")),
                    {.skipEmpty = true});
    // This reads the file again, so the plan must still be in place after the first pass.
    LoadRoughSummary(program);
}

void LoadRoughSummary(Program& program) {
    fillRoughSummary(program.common.ReportConnection, program.folder.find("ROUGH_RECUT.txt"));
}

}  // namespace facetrix
