// The main window's line import of "TEST.txt" into the stone tables of the round,
// fancy and step-cut families, and the round stone's computed proportions.

#include "reportdb/polished_import.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/division.h"
#include "common/round_off.h"
#include "input/stone_params.h"
#include "program.h"
#include "reportdb/import_line_scheme.h"
#include "reportdb/stone_table_sets.h"
#include "vb/number.h"
#include "vb/step.h"

namespace facetrix {
namespace {

// Radians to the degrees the program uses: 180 / (22/7), not 180 / pi.
constexpr double kDegreesPerRadian = 57.27272727272727;

void emptyTables(db::Connection& connection, const StoneTableSet& set) {
    for (const auto& table : set.dataTables) vb::step([&] { connection.execute("Delete from " + table); });
    vb::step([&] { connection.execute("Delete from " + set.resultTable); });
}

void reopen(db::Recordset& recordset, const db::Connection& connection, const std::string& sql) {
    closeWhenOpen(recordset);
    vb::step([&] { recordset.open(connection, sql); });
}

// The lines after the first, each written to the stone tables by its key ("N/A" for
// an empty value). A line without "=" has no key of its own and is passed over. The
// rows are stored with the lines: a file of its first line alone stores none.
// Round stones also take SemiPolishedFlag from their MODEL_IS_SEMI_POLISHED line.
void importKeyLines(Program& program, StoneTableRows& rows, const std::vector<std::string>& lines,
                 bool readsSemiPolished) {
    KeyValueSplit split;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        split.split(lines[i]);
        if (!split.hadEquals()) continue;
        if (readsSemiPolished && split.key() == "MODEL_IS_SEMI_POLISHED")
            vb::step([&] { program.input.SemiPolishedFlag = vb::CInt(split.value()); });
        rows.writeOrNA(split.key(), split.value());
    }
    if (lines.size() > 1) rows.save();
}

// The first line less its first comma item: the step-cut import reads that item alone
// and takes the rest of the line as its first KEY=value line. Empty when the line holds
// no comma after its first item.
std::string restAfterFirstItem(const std::string& line) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at != std::string::npos && line[at] == '"') {
        const std::size_t close = line.find('"', at + 1);
        at = close == std::string::npos ? line.size() : close;
    } else {
        at = 0;
    }
    const std::size_t comma = line.find(',', at);
    return comma == std::string::npos ? std::string() : line.substr(comma + 1);
}

// The computed proportions from StoneParams (table 2, pavilion depth 5, crown height 8,
// total depth 31), published for the rule-table grading. A value this stone does not
// give is cleared (the girdle to 0) rather than kept from an earlier stone. Returns
// whether the girdle was computed.
bool computeRoundProportions(Program& program) {
    auto& state = program.reportdb;
    const auto& p = program.input.StoneParams;
    state.Calc_Crn = vb::Variant();
    vb::step([&] {
        const double table = vb::Val(p.at(stone::Table)), crown = vb::Val(p.at(stone::CrownHeight));
        const double angle = std::atan(divide(crown, (100 - table) / 2)) * kDegreesPerRadian;
        state.Calc_Crn = xPublicVar::RoundOff(vb::Variant(angle), 2);
    });
    state.Calc_Pav = vb::Variant();
    vb::step([&] {
        const double angle = std::atan(vb::Val(p.at(stone::PavilionDepth)) / 50) * kDegreesPerRadian;
        state.Calc_Pav = xPublicVar::RoundOff(vb::Variant(angle), 2);
    });
    state.Calc_Tbl = vb::Variant();
    vb::step([&] { state.Calc_Tbl = xPublicVar::RoundOff(vb::Variant(p.at(stone::Table)), 2); });
    const bool girdleComputed = vb::step([&] {
        const double girdle = (vb::CDbl(p.at(stone::TotalDepth)) - vb::CDbl(p.at(stone::PavilionDepth))) -
                              vb::CDbl(p.at(stone::CrownHeight));
        state.Calc_Grd = static_cast<float>(xPublicVar::RoundOff(vb::Variant(girdle), 2));
    });
    if (!girdleComputed) state.Calc_Grd = 0;
    return girdleComputed;
}

// Round5's computed columns: a value that this stone did not give is not written, and
// the column keeps what its line gave it.
void storeRoundProportions(Program& program, db::Connection& connection, bool girdleComputed) {
    const auto& state = program.reportdb;
    const auto& p = program.input.StoneParams;
    auto store = [&](const char* column, const vb::Variant& value) {
        if (value.isEmpty()) return;
        vb::step([&] {
            connection.execute(std::string("Update Round5 set ") + column + "=?", {vb::Variant(value.toText())});
        });
    };
    store("Calc_Crn", state.Calc_Crn);
    store("Calc_Pav", state.Calc_Pav);
    store("Calc_Tbl", state.Calc_Tbl);
    if (girdleComputed) store("Calc_Grd", vb::Variant(state.Calc_Grd));
    vb::step([&] { store("Calc_Cht", vb::Variant(vb::Val(p.at(stone::CrownHeight)))); });
    vb::step([&] { store("Calc_Pht", vb::Variant(vb::Val(p.at(stone::PavilionDepth)))); });
}

}  // namespace

void LoadRoundTables(Program& program) {
    db::Connection& ReportConnection = program.common.ReportConnection;
    auto& state = program.reportdb;
    const StoneTableSet& set = roundTables();
    const auto lines = importLines(program.folder.find("TEST.txt"));

    ImportTransaction transaction(ReportConnection);
    emptyTables(ReportConnection, set);
    StoneTableRows rows;
    rows.open(ReportConnection, set.dataTables);
    reopen(state.UserRec, ReportConnection, "Select * from UserData");
    reopen(state.CutSymRec, ReportConnection, "Select * from RoundCutSym");
    rows.begin(101);
    markUserDataShape(state.UserRec, 100, program.app.ctype);

    importKeyLines(program, rows, lines, true);
    rows.close();

    const bool girdleComputed = computeRoundProportions(program);
    storeRoundProportions(program, ReportConnection, girdleComputed);

    vb::step([&] { state.UserRec.update(); });
    vb::step([&] { state.CutSymRec.update(); });
}

void LoadFancyTables(Program& program) {
    db::Connection& ReportConnection = program.common.ReportConnection;
    auto& state = program.reportdb;
    const StoneTableSet& set = fancyTables();
    const auto lines = importLines(program.folder.find("TEST.txt"));

    ImportTransaction transaction(ReportConnection);
    emptyTables(ReportConnection, set);
    StoneTableRows rows;
    rows.open(ReportConnection, set.dataTables);
    reopen(state.CutSymRec, ReportConnection, "Select * from " + set.resultTable);
    reopen(state.UserRec, ReportConnection, "Select * from UserData");
    rows.begin(101);
    vb::step([&] {
        state.CutSymRec.addNew();
        state.CutSymRec.setField("RID", 101);
    });
    markUserDataShape(state.UserRec, 101, program.app.ctype);

    importKeyLines(program, rows, lines, false);
    rows.close();

    vb::step([&] { state.CutSymRec.update(); });
    vb::step([&] { state.UserRec.update(); });
}

void LoadPrinceTables(Program& program) {
    db::Connection& ReportConnection = program.common.ReportConnection;
    auto& state = program.reportdb;
    const StoneTableSet& set = stepCutTables();
    auto lines = importLines(program.folder.find("TEST.txt"));
    // The first item of the first line is dropped; what follows its comma is read as
    // the first line of keys.
    if (!lines.empty()) {
        const std::string rest = restAfterFirstItem(lines.front());
        if (!rest.empty()) lines.insert(lines.begin() + 1, rest);
    }

    ImportTransaction transaction(ReportConnection);
    emptyTables(ReportConnection, set);
    StoneTableRows rows;
    rows.open(ReportConnection, set.dataTables);
    reopen(state.UserRec, ReportConnection, "Select * from UserData");
    reopen(state.CutSymRec, ReportConnection, "Select * from " + set.resultTable);
    rows.begin(101);
    vb::step([&] {
        state.CutSymRec.addNew();
        state.CutSymRec.setField("RID", 101);
    });
    markUserDataShape(state.UserRec, 101, program.app.ctype);

    importKeyLines(program, rows, lines, false);
    rows.close();

    vb::step([&] { state.UserRec.update(); });
    vb::step([&] { state.CutSymRec.update(); });
}

}  // namespace facetrix
