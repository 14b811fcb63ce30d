// The GIA symmetry details and classes copied into the reports database, every value
// bound as a parameter and every column name checked against the table's own columns.

#include "engines/gia/gia_symmetry_tables.h"

#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/result_panel.h"
#include "common/symmetry_state.h"
#include "engines/gia/facetware_cells.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "platform/db/recordset.h"
#include "platform/db/row_holds.h"
#include "platform/db/table_columns.h"
#include "program.h"
#include "vb/step.h"

#include <string>
#include <utility>
#include <vector>

namespace facetrix {

void data_sym_enter(Program& program, db::Connection& ReportConnection) {
    const SymmetryTable& detail = program.symmetry.SymDetailTable;
    const SymmetryTable& recut = program.symmetry.RecutSymDetailTable;
    // The record's fields in the order they are set.
    db::FieldValues record;
    record.reserve(11 * 26 + 7);
    record.emplace_back("RID", 101);
    auto set = [&](std::string column, const std::string& value) { record.emplace_back(std::move(column), value); };
    for (int c = 1; c <= 11; ++c)
        for (size_t row = 0; row <= 25; ++row)
            set(detail[row][0] + "_" + std::to_string(c),
                c <= 4 ? detail[row][static_cast<size_t>(c)] : recut[row][static_cast<size_t>(c - 5)]);
    // Each side names its own stone's GIA grade: the measured side the stone the actual
    // record holds, never a recut proposal shown beside it; the recut side the stone shown.
    set("OVERALL_CUT", facetware::recordedFigures(program).giaGrade);
    set("OVERALL_CUT_RECUT", program.gia.GIAEngine(program).result.grade);
    set("OVERALL_SYM", detail[symRow::Overall][4]);
    set("OVERALL_SYM_RECUT", recut[symRow::Overall][0]);
    // The girdle and culet words GIA's tab shows.
    const ResultPanel& giaRows = program.grading.labPanels[lab::GIA];
    set("GIRDLE_DESC", giaRows[panelRow::GirdleWord]);
    set("CULET_DESC", giaRows[panelRow::CuletWord]);

    // Every load of the symmetry window stores the record again, mostly with the values
    // it holds already: a record that holds them is neither read whole nor written.
    const char* const query = "Select * from GIA_Facetware_SYM";
    if (db::firstRowHolds(ReportConnection, query, record)) return;
    db::Recordset rs;
    if (!vb::step([&] { rs.open(ReportConnection, query); })) return;
    vb::step([&] {
        if (rs.isEOF())
            rs.addNew();
        else
            rs.edit();
    });
    for (const auto& field : record)
        vb::step([&] {
            if (rs.hasField(field.first)) rs.setField(field.first, field.second);
        });
    vb::step([&] { rs.update(); });
}

void fillgiasym(Program& program, db::Connection& ReportConnection, int16_t CurrentGradeRid) {
    const SymmetryTable& detail = program.symmetry.SymDetailTable;
    // The class of each row (the overall one last) under the column the table has for
    // it; a column the table lacks is left out, and a column named twice takes the
    // later class.
    std::vector<std::pair<std::string, std::string>> set;
    db::TableColumns columns;
    auto add = [&](const std::string& column, const std::string& value) {
        vb::step([&] {
            auto quoted = columns.quoted(ReportConnection, "Roundcutsym", column);
            if (!quoted) return;
            std::string name = std::move(*quoted);
            for (auto& known : set)
                if (known.first == name) {
                    known.second = value;
                    return;
                }
            set.emplace_back(std::move(name), value);
        });
    };
    for (size_t r = 0; r <= 21; ++r) add("sym_" + detail[r][0], detail[r][4]);
    add("sym_Over", detail[symRow::Overall][4]);
    if (set.empty()) return;

    // One statement writes them all; should it fail, each column is written on its own,
    // so that one column's failure leaves the others written.
    const int rid = CurrentGradeRid;
    std::string sql = "Update Roundcutsym set ";
    std::vector<vb::Variant> values;
    for (const auto& column : set) {
        sql += (values.empty() ? "" : ", ") + column.first + " = ?";
        values.emplace_back(column.second);
    }
    sql += " where RID=?";
    values.emplace_back(rid);
    if (vb::step([&] { ReportConnection.execute(sql, values); })) return;
    for (const auto& column : set)
        vb::step([&] {
            ReportConnection.execute("Update Roundcutsym set " + column.first + " = ? where RID=?",
                                     {column.second, vb::Variant(rid)});
        });
}

}  // namespace facetrix
