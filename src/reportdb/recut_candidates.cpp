// The recut candidate records: one row per target grade column of the recut search in
// "YK08_AutoGrade_0" to "YK08_AutoGrade_3", the candidate's geometry from its snapshot
// in RecutCandidates and the GIA grade block as the main window shows it at the call.

#include "forms/windows/frmgrading.h"
#include "engines/gia/gia_engine.h"
#include "program.h"
#include "reportdb/record_writers.h"
#include "reportdb/reports_connection.h"
#include "reportdb/stone_record.h"

namespace facetrix {

// Every step runs with errors ignored. A candidate column outside 0 to 5 fails every
// read of the snapshot, so only RID and the grade columns are written.
void SetDBData_Ivro(Program& program, const std::string& TableName, const std::string& Suffix, int16_t& idx_val) {
    auto& w = loadedMainWindow(program);
    auto& con = program.common.ReportConnection;
    if (!con.isOpen()) return;

    auto& Rec = program.recordWriters.Rec;
    const auto& candidates = program.recut.RecutCandidates;
    const int column = idx_val;
    auto snapshot = [&](int index) { return candidates.at(static_cast<size_t>(index)).at(static_cast<size_t>(column)); };
    auto put = [&](const std::string& name, auto value) { setColumn(Rec, Suffix + name, value); };

    beginRecordRewrite(con, Rec, TableName);
    setColumn(Rec, "Shape", [&] { return snapshot(36); });
    put("Weight", [&] { return snapshot(Suffix == "RCT_" ? 40 : 39); });
    for (const StoneColumn& stone : kStoneColumns) {
        // The candidate's lower-girdle facet depth, not its lower-half length.
        const int index = std::string_view(stone.name) == "LOWER_HALVES_PC" ? 10 : stone.index;
        put(stone.name, [&] { return snapshot(index); });
    }

    auto label = [&](const char* name, const forms::Label& source) { put(name, [&] { return source.Caption(); }); };
    auto dash = [&](const char* name) { put(name, [] { return std::string("-"); }); };
    label("GIA_TPC_GRADE", w.Table);
    label("GIA_LOWER_HALVES_GRADE", w.Lower);
    label("GIA_STAR_GRADE", w.Star);
    dash("GIA_GIRDLE_BEZEL_GRADE");
    label("GIA_GIRDLE_BEZEL_MIN_GRADE", w.BZmin);
    label("GIA_GIRDLE_BEZEL_MAX_GRADE", w.BZmax);
    dash("GIA_GIRDLE_BONE_GRADE");
    label("GIA_GIRDLE_BONE_MIN_GRADE", w.BNmin);
    label("GIA_GIRDLE_BONE_MAX_GRADE", w.BNmax);
    dash("GIA_GIRDLE_NARROW_GRADE");
    label("GIA_GIRDLE_NARROW_MIN_GRADE", w.NRmin);
    label("GIA_GIRDLE_NARROW_MAX_GRADE", w.NRmax);
    dash("GIA_GIRDLE_BEZEL_DESCRIPTION");
    dash("GIA_GIRDLE_BONE_DESCRIPTION");
    dash("GIA_GIRDLE_NARROW_DESCRIPTION");
    std::vector<std::pair<const char*, std::string>> girdleWords;
    vb::step([&] { girdleWords = giaGirdleWords(program); });
    for (const auto& [name, text] : girdleWords) put(name, [&] { return text; });
    label("GIA_TOTAL_DEPTH_GRADE", w.TotalHgt);
    label("GIA_CULET_GRADE", w.Culet);
    label("GIA_CULET_DESCRIPTION", w.CuletDesc);
    label("GIA_SPREAD", w.Deduction);
    put("GIA_OVERALL_GRADE", [&] { return program.gia.igClass; });
    put("GIA_PAT_GRADE", [&] { return patternGrade(program); });
    auto& gia = program.gia.GIAEngine(program);
    put("GIA_GIRDLE_WAVY", [&] { return gia.GIRDLE_WAVYClass; });
    put("GIA_DIG_PAINT_CRN", [&] { return gia.DIG_PAINT_CRNClass; });
    put("GIA_DIG_PAINT_PAV", [&] { return gia.DIG_PAINT_PAVClass; });
    put("GIA_DIG_PAINT_SUM", [&] { return gia.DIG_PAINT_SUMClass; });
    put("GIA_BORDER_LINE", [&] { return w.Border_line.Caption(); });
    put("GIA_BORDER_LINE_SYM", [&] { return w.Border_line_sym.Caption(); });
    vb::step([&] { Rec.update(); });
}

}  // namespace facetrix
