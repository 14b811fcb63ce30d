// The recut candidate records: one row per target grade column of the recut search in
// "YK08_AutoGrade_0" to "YK08_AutoGrade_3", the candidate's geometry from its snapshot
// in RecutCandidates and the GIA grade block as the main window shows it at the call.

#include "common/common_state.h"
#include "common/laboratory.h"
#include "common/recut_state.h"
#include "grading/lab_results.h"
#include "input/stone_params.h"
#include "program.h"
#include "reportdb/record_writers.h"
#include "reportdb/reports_connection.h"
#include "reportdb/stone_record.h"

namespace facetrix {

// Every step runs with errors ignored. A candidate column outside 0 to 5 fails every
// read of the snapshot, so only RID and the grade columns are written.
void SetDBData_Ivro(Program& program, const std::string& TableName, const std::string& Suffix, int16_t& idx_val) {
    loadMainWindowFirst(program);
    auto& con = program.common.ReportConnection;
    if (!con.isOpen()) return;

    auto& Rec = program.recordWriters.Rec;
    const auto& candidates = program.recut.RecutCandidates;
    const int column = idx_val;
    auto snapshot = [&](int index) {
        return candidates.at(static_cast<size_t>(index)).at(static_cast<size_t>(column));
    };
    auto put = [&](const std::string& name, auto value) { setColumn(Rec, Suffix + name, value); };

    beginRecordRewrite(con, Rec, TableName);
    setColumn(Rec, "Shape", [&] { return snapshot(stone::CuttingType); });
    put("Weight", [&] { return snapshot(Suffix == "RCT_" ? stone::EstimatedWeight : stone::Weight); });
    for (const StoneColumn& stoneColumn : kStoneColumns) {
        // The candidate's lower-girdle facet depth, not its lower-half length.
        const int index =
            std::string_view(stoneColumn.name) == "LOWER_HALVES_PC" ? stone::LowerGirdleDepth : stoneColumn.index;
        put(stoneColumn.name, [&] { return snapshot(index); });
    }

    setGiaLabelColumns(program, Rec, Suffix, GiaBlock::RecutCandidate);
    put("GIA_OVERALL_GRADE", [&] { return shownResult(program, lab::GIA).grade; });
    setGiaEngineColumns(program, Rec, Suffix);
    vb::step([&] { Rec.update(); });
}

}  // namespace facetrix
