// The DNA check: twenty values of the first row of DNA_Check_Export, each rounded and
// formatted to its decimals, looked for in the same table.

#include "export/dna_check.h"

#include "common/app_state.h"
#include "common/common_state.h"
#include "common/round_off.h"
#include "input/input_state.h"
#include "platform/db/recordset.h"
#include "program.h"
#include "reportdb/reports_connection.h"
#include "vb/number.h"
#include "vb/step.h"

#include <string>
#include <vector>

namespace facetrix {

namespace {

struct DnaColumn {
    const char* name;
    int16_t decimals;
};

constexpr DnaColumn kColumns[] = {
    {"WEIGHT_4_CT", 2},          {"TOTAL_DEPTH_MM", 2},           {"DIAMETER_MM", 2},
    {"DIAMETER_MM_MIN", 2},      {"DIAMETER_MM_MAX", 2},          {"CROWN_ANGLE_DEG", 1},
    {"PAVILION_DEPTH_MM", 2},    {"PAVILION_DEPTH_MM_MIN", 2},    {"PAVILION_DEPTH_MM_MAX", 2},
    {"PAVILION_DEPTH_MM_1", 2},  {"PAVILION_ANGLE_DEG", 2},       {"PAVILION_ANGLE_DEG_1", 2},
    {"HALVES_DEPTH_MM", 2},      {"HALVES_ANGLE_DEG_1", 1},       {"HALVES_ANGLE_DEG_16", 1},
    {"GIRDLE_WIDE_BEZEL_MM", 2}, {"GIRDLE_WIDE_BEZEL_MM_MIN", 2}, {"GIRDLE_WIDE_BEZEL_MM_MAX", 2},
    {"GIRDLE_WIDE_BONE_MM", 2},  {"GIRDLE_NARROW_MM", 2},
};

}  // namespace

void cmd_DNA_Click(Program& program) {
    StatusViews& views = *program.app.statusViews;
    if (program.input.SemiPolishedFlag == 1) {
        views.markDna(false);
        return;
    }
    // A missing table or column, a Null value or a failing query stops the check and
    // leaves label and marker as they were.
    vb::firstFailureEnds([&] {
        const db::Connection& connection = program.common.ReportConnection;
        // The first row is read on the main window's working recordset.
        db::Recordset& first = program.recordWriters.Rec;
        if (first.isOpen()) first.close();
        first.open(connection, "select * from DNA_Check_Export");
        if (first.isEOF()) return;
        std::vector<vb::Variant> texts;
        for (const DnaColumn& column : kColumns) {
            const double value = vb::Val(first.field(column.name).toText());
            const double rounded = xPublicVar::RoundOff(vb::Variant(value), column.decimals);
            texts.emplace_back(vb::Format(rounded, column.decimals == 1 ? "0.0" : "0.00"));
        }
        // The values are bound, never written into the query's text.
        std::string sql = "select * from DNA_Check_Export where ";
        for (size_t i = 0; i < std::size(kColumns); ++i) sql += std::string(i ? " AND " : "") + kColumns[i].name + "=?";
        db::Recordset matches;
        matches.open(connection, sql, texts);
        const bool found = !matches.isEOF();
        views.showDnaVerdict(found);
        matches.close();
        first.close();
    });
}

}  // namespace facetrix
