// The writers of the border-line report tables. Each empties its table, adds the one
// row 101 through the main window's working recordset and closes it again.

#include "borderline/border_report_tables.h"

#include "common/common_state.h"
#include "input/borderline_state.h"
#include "program.h"
#include "reportdb/reports_connection.h"
#include "vb/step.h"

#include <array>
#include <string>

namespace facetrix {

namespace {

// Empties the table and opens a new row 101 on it, each statement with errors ignored.
void beginRow(db::Connection& con, db::Recordset& rec, const char* table) {
    vb::step([&] { con.execute(std::string("Delete from ") + con.checkedTable(table)); });
    vb::step([&] {
        if (rec.isOpen()) rec.close();
    });
    vb::step([&] { rec.open(con, table); });
    vb::step([&] { rec.addNew(); });
    vb::step([&] { rec.setField(0, 101); });
}

void endRow(db::Recordset& rec) {
    vb::step([&] { rec.update(); });
    vb::step([&] { rec.close(); });
}

}  // namespace

void SaveBorderLineData(Program& program) {
    auto& state = program.borderline;
    if (state.BorderChecked == 1) return;
    auto& rec = program.recordWriters.Rec;
    beginRow(program.common.ReportConnection, rec, "BorderLine");

    // The extensive scenarios' tags: the proportion shifted and its direction.
    const char* tags[] = {"", "Tbl:-", "Tbl:+", "Pav:-", "Pav:+", "Crn:-", "Crn:+"};
    // A side that scenario 0 marked keeps that mark.
    std::array<bool, 11> minusWritten{}, plusWritten{};
    std::size_t n = 0;
    for (int s = 0; s <= 6; ++s) {
        int c = 0;
        for (std::size_t r = 1; r <= 10; ++r, ++n) {
            auto write = [&](const std::string& mark, bool& written) {
                ++c;
                if (mark.empty() || written) return;
                if (s == 0) {
                    vb::step([&] { rec.setField(c, mark); });
                    written = true;
                } else {
                    vb::step([&] { rec.setField(c, mark + "[" + tags[s] + "]"); });
                }
            };
            write(state.BorderMarksMinus.at(n), minusWritten[r]);
            write(state.BorderMarksPlus.at(n), plusWritten[r]);
        }
    }
    // Whose marks they are: the print names the stone and takes that stone's verdict.
    vb::step(
        [&] { rec.setField(std::string_view("CHECKED_STONE"), state.checkedProposal ? "Recut proposal" : "Stone"); });
    endRow(rec);
    state.BorderChecked = 1;
}

void SaveBorderLineData_Sym(Program& program) {
    auto& state = program.borderline;
    auto& rec = program.recordWriters.Rec;
    beginRow(program.common.ReportConnection, rec, "BorderLine_Sym");
    int columns = 0;
    vb::step([&] { columns = rec.fieldCount(); });
    for (std::size_t r = 0; r < state.SymBorderMarksMinus.size() && static_cast<int>(2 * r + 1) < columns; ++r) {
        const int c = static_cast<int>(2 * r + 1);
        vb::step([&] { rec.setField(c, state.SymBorderMarksMinus[r]); });
        if (c + 1 < columns) vb::step([&] { rec.setField(c + 1, state.SymBorderMarksPlus[r]); });
    }
    endRow(rec);
}

}  // namespace facetrix
