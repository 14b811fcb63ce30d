// The main window's import of "TEST.txt" into the stone tables of the round,
// fancy and step-cut families, and the round stone's computed proportions.

#include "reportdb/polished_import.h"

#include "common/app_state.h"
#include "common/common_state.h"
#include "common/reportdb_state.h"
#include "grading/graded_stones.h"
#include "input/input_state.h"
#include "input/round_proportions.h"
#include "input/stone_params.h"
#include "program.h"
#include "reportdb/stone_table_load.h"
#include "vb/number.h"
#include "vb/step.h"

#include <functional>
#include <string>

namespace facetrix {
namespace {

// The computed proportions of the stone the actual record holds, published for the rule-table
// grading: never a recut proposal shown beside it. A value this stone does not give is cleared
// (the girdle to 0) rather than kept from an earlier stone, and so is every value while the
// main window has loaded no stone (the rough recut's import). Returns whether the girdle was
// computed.
bool computeRoundProportions(Program& program) {
    auto& state = program.reportdb;
    const RoundProportions r =
        program.input.StoneLoaded ? roundProportions(recordedStoneValues(program)) : RoundProportions{};
    state.Calc_Crn = r.crownAngle;
    state.Calc_Pav = r.pavilionAngle;
    state.Calc_Tbl = r.table;
    state.Calc_Grd = r.girdle;
    return r.girdleComputed;
}

// Round5's computed columns: a value that this stone did not give is not written, and
// the column keeps what its line gave it.
void storeRoundProportions(Program& program, db::Connection& connection, bool girdleComputed) {
    const auto& state = program.reportdb;
    const auto& p = recordedStoneValues(program);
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
    if (!program.input.StoneLoaded) return;
    vb::step([&] { store("Calc_Cht", vb::Variant(vb::Val(p.at(stone::CrownHeight)))); });
    vb::step([&] { store("Calc_Pht", vb::Variant(vb::Val(p.at(stone::PavilionDepth)))); });
}

}  // namespace

void publishRoundProportions(Program& program, db::Connection& connection) {
    const bool girdleComputed = computeRoundProportions(program);
    storeRoundProportions(program, connection, girdleComputed);
}

namespace {

// The main window's import: the rows are stored only when the export holds a key line.
StoneTableLoad mainWindowLoad(ShapeFamily family) {
    const bool round = family == ShapeFamily::Round;
    return StoneTableLoad{family, round ? 100 : 101, !round, round, false};
}

void loadTables(Program& program, ShapeFamily family, const std::function<void()>& afterRows = {}) {
    auto& state = program.reportdb;
    loadStoneTables(program, program.common.ReportConnection, state.UserRec, state.CutSymRec, program.app.ctype,
                    mainWindowLoad(family), afterRows);
}

}  // namespace

void LoadRoundTables(Program& program) {
    loadTables(program, ShapeFamily::Round, [&] { publishRoundProportions(program, program.common.ReportConnection); });
}

void LoadFancyTables(Program& program) { loadTables(program, ShapeFamily::Fancy); }

void LoadPrinceTables(Program& program) { loadTables(program, ShapeFamily::StepCut); }

}  // namespace facetrix
