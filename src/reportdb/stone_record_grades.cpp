// The laboratory grade columns of the stone record: an AGS block and a GIA block copied
// from the main window's result labels, its overall classes, the GIA and AGS engines'
// fields and the border-line buttons, and the FacetWare girdle figures worked out from
// the working values.

#include "common/cut_geometry.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/result_panel.h"
#include "common/round_off.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "grading/grade_display.h"
#include "grading/lab_results.h"
#include "input/input_state.h"
#include "program.h"
#include "reportdb/reports_connection.h"
#include "reportdb/stone_record.h"
#include "vb/number.h"
#include "vb/step.h"

#include <cmath>
#include <optional>

namespace facetrix {

using xPublicVar::RoundOff;

double facetWareGirdleStep(double g1) {
    double g2 = RoundOff(vb::Variant(2 * g1), 0) / 2;
    for (int k = 0; k <= 12; ++k) {
        const double x = k * 0.5;
        if (g1 > x && g1 <= x + 0.5) g2 = x + 0.5;
    }
    return g2;
}

// Each figure is one statement with errors ignored: a value that fails (a "-" that
// RoundOff refuses, for one) leaves its figure, and those built on it, at 0.
FacetWareGirdle facetWareGirdleFigures(Program& program) {
    const auto& P = program.input.StoneParams;
    MainFNC& grid = program.engines.GradeTables();
    double pavilionTerm = 0, crownTerm = 0, p = 0, c = 0, t = 0;
    FacetWareGirdle f;
    vb::step([&] { p = grid.FormatPavilion(P.at(stone::PavilionAngle), lab::GIA); });
    vb::step([&] { pavilionTerm = geometry::pavilionDepth(p); });
    vb::step([&] { c = grid.FormatCrown(P.at(stone::CrownAngle), lab::GIA); });
    vb::step([&] { t = RoundOff(vb::Variant(P.at(stone::Table)), 0); });
    vb::step([&] { crownTerm = geometry::crownHeight(t, c); });
    vb::step([&] {
        f.g1 = RoundOff(vb::Variant(RoundOff(vb::Variant(P.at(stone::TotalDepth)), 1) - pavilionTerm - crownTerm), 2);
    });
    vb::step([&] { f.g2 = facetWareGirdleStep(f.g1); });
    vb::step([&] { f.bezelStep = RoundOff(vb::Variant(2 * vb::Val(P.at(stone::GirdleBezel))), 0) * 0.5; });
    return f;
}

std::string patternGrade(Program& program) { return giaPatternGrade(program); }

std::vector<std::pair<const char*, std::string>> giaGirdleWords(Program& program) {
    const MainGIA& e = program.gia.GIAEngine(program);
    return {{"GIA_GIRDLE_BEZEL_MIN_DESCRIPTION", e.result.girdle[0].word},
            {"GIA_GIRDLE_BEZEL_MAX_DESCRIPTION", e.result.girdle[1].word},
            {"GIA_GIRDLE_BONE_MIN_DESCRIPTION", e.result.girdle[2].word},
            {"GIA_GIRDLE_BONE_MAX_DESCRIPTION", e.result.girdle[3].word},
            {"GIA_GIRDLE_NARROW_MIN_DESCRIPTION", e.result.girdle[4].word},
            {"GIA_GIRDLE_NARROW_MAX_DESCRIPTION", e.result.girdle[5].word},
            {"GIA_FINAL_GIRDLE_GRADE", e.result[gradeItem::FinalGirdle].name},
            {"GIA_FINAL_GIRDLE_DESCRIPTION", e.result[gradeItem::FinalGirdle].word}};
}

namespace {

// Where a GIA column of a record takes its text: a row of GIA's grade rows (what GIA's
// tab shows), a fixed text, or nothing (the column is not written).
struct GiaSource {
    std::optional<panelRow::Row> row;
    const char* text = nullptr;
};
constexpr GiaSource shown(panelRow::Row row) { return {row, nullptr}; }
constexpr GiaSource fixedText(const char* text) { return {std::nullopt, text}; }
constexpr GiaSource unwritten() { return {}; }

struct GiaColumn {
    const char* name;
    GiaSource stoneRecord, recutCandidate;
};

// The GIA block's panel columns of the stone record and of a recut candidate, in the
// order they are written; the engine's girdle words follow the row kGirdleWordsAfter.
// The rows whose two sources differ do so on purpose: the candidate has no pavilion
// grade and no average girdle descriptions, and its bezel grade is "-" where the stone
// record's is empty. Neither grades the bezel or bone minimum or the narrow maximum on
// its own: both write "-" there.
constexpr const char* kGirdleWordsAfter = "GIA_GIRDLE_NARROW_DESCRIPTION";
using namespace panelRow;
constexpr GiaColumn kGiaLabelColumns[] = {
    {"GIA_TPC_GRADE", shown(Table), shown(Table)},
    {"GIA_PAVILION_GRADE", shown(Pavilion), unwritten()},  // differs
    {"GIA_LOWER_HALVES_GRADE", shown(Lower), shown(Lower)},
    {"GIA_STAR_GRADE", shown(Star), shown(Star)},
    {"GIA_GIRDLE_BEZEL_GRADE", fixedText(""), fixedText("-")},  // differs
    {"GIA_GIRDLE_BEZEL_MIN_GRADE", fixedText("-"), fixedText("-")},
    {"GIA_GIRDLE_BEZEL_MAX_GRADE", shown(BezelMax), shown(BezelMax)},
    {"GIA_GIRDLE_BONE_GRADE", fixedText("-"), fixedText("-")},
    {"GIA_GIRDLE_BONE_MIN_GRADE", fixedText("-"), fixedText("-")},
    {"GIA_GIRDLE_BONE_MAX_GRADE", shown(BoneMax), shown(BoneMax)},
    {"GIA_GIRDLE_NARROW_GRADE", fixedText("-"), fixedText("-")},
    {"GIA_GIRDLE_NARROW_MIN_GRADE", shown(NarrowMin), shown(NarrowMin)},
    {"GIA_GIRDLE_NARROW_MAX_GRADE", fixedText("-"), fixedText("-")},
    {"GIA_GIRDLE_BEZEL_DESCRIPTION", shown(BezelAvgWord), fixedText("-")},    // differs
    {"GIA_GIRDLE_BONE_DESCRIPTION", shown(BoneAvgWord), fixedText("-")},      // differs
    {"GIA_GIRDLE_NARROW_DESCRIPTION", shown(NarrowAvgWord), fixedText("-")},  // differs
    {"GIA_TOTAL_DEPTH_GRADE", shown(TotalDepth), shown(TotalDepth)},
    {"GIA_CULET_GRADE", shown(Culet), shown(Culet)},
    {"GIA_CULET_DESCRIPTION", shown(CuletWord), shown(CuletWord)},
    {"GIA_SPREAD", shown(Deduction), shown(Deduction)},
};

}  // namespace

void setGiaLabelColumns(Program& program, db::Recordset& rs, const std::string& prefix, GiaBlock block) {
    const ResultPanel& giaRows = program.grading.labPanels[lab::GIA];
    for (const GiaColumn& column : kGiaLabelColumns) {
        const GiaSource& source = block == GiaBlock::StoneRecord ? column.stoneRecord : column.recutCandidate;
        if (source.row) setColumn(rs, prefix + column.name, [&] { return giaRows[*source.row]; });
        if (source.text) setColumn(rs, prefix + column.name, [&] { return std::string(source.text); });
        if (std::string_view(column.name) != kGirdleWordsAfter) continue;
        std::vector<std::pair<const char*, std::string>> girdleWords;
        vb::step([&] { girdleWords = giaGirdleWords(program); });
        for (const auto& word : girdleWords) setColumn(rs, prefix + word.first, [&] { return word.second; });
    }
}

void setGiaEngineColumns(Program& program, db::Recordset& rs, const std::string& prefix) {
    const ResultPanel& shown = program.grading.panel;
    auto put = [&](const char* name, auto value) { setColumn(rs, prefix + name, value); };
    if (giaPatternGraded(program)) put("GIA_PAT_GRADE", [&] { return patternGrade(program); });
    auto& gia = program.gia.GIAEngine(program);
    put("GIA_GIRDLE_WAVY", [&] { return gia.result[gradeItem::GirdleWavy].name; });
    put("GIA_DIG_PAINT_CRN", [&] { return gia.result[gradeItem::PaintCrown].name; });
    put("GIA_DIG_PAINT_PAV", [&] { return gia.result[gradeItem::PaintPavilion].name; });
    put("GIA_DIG_PAINT_SUM", [&] { return gia.result[gradeItem::PaintSum].name; });
    put("GIA_BORDER_LINE", [&] { return shown[panelRow::CutBorder]; });
    put("GIA_BORDER_LINE_SYM", [&] { return shown[panelRow::SymmetryBorder]; });
}

void setGradeColumns(Program& program, db::Recordset& rs, const std::string& prefix, const FacetWareGirdle& figures) {
    const ResultPanel& shown = program.grading.panel;
    const std::string dash = "-";
    auto put = [&](const char* name, auto value) { setColumn(rs, prefix + name, value); };
    auto fixed = [&](const char* name, const std::string& text) { put(name, [&] { return text; }); };
    auto symmetry = [&] { return shown[panelRow::SymmetryGrade]; };

    // The AGS block: the columns the writer leaves open stay empty in the new row.
    for (const char* name :
         {"AGS_GIRDLE_BEZEL_GRADE", "AGS_GIRDLE_BEZEL_MIN_GRADE", "AGS_GIRDLE_BONE_GRADE", "AGS_GIRDLE_BONE_MIN_GRADE",
          "AGS_GIRDLE_NARROW_GRADE", "AGS_GIRDLE_NARROW_MAX_GRADE", "AGS_GIRDLE_BEZEL_DESCRIPTION",
          "AGS_GIRDLE_BONE_DESCRIPTION", "AGS_GIRDLE_NARROW_DESCRIPTION", "AGS_GIRDLE_TYPE_GRADE",
          "AGS_GIRDLE_TYPE_DESCRIPTION", "AGS_TOTAL_DEPTH_GRADE"})
        fixed(name, dash);
    const auto spread = [&] { return program.grading.labPanels[lab::AGS][panelRow::Deduction]; };
    put("AGS_SPREAD", spread);
    put("AGS_DEDUCTION", spread);
    put("AGS_SYMMETRY_GRADE", symmetry);
    put("AGS_OVERALL_GRADE", [&] { return shownResult(program, lab::AGS).grade; });

    // The GIA block: GIA's sub-grades, whichever laboratory the panel shows.
    setGiaLabelColumns(program, rs, prefix, GiaBlock::StoneRecord);
    fixed("GIA_DEDUCTION", dash);
    put("GIA_SYMMETRY_GRADE", symmetry);
    put("GIA_OVERALL_GRADE", [&] { return shownResult(program, lab::GIA).grade; });
    put("GIA_FW_GRD1", [&] { return figures.g1; });
    put("GIA_FW_GRD2", [&] { return figures.g2; });
    put("GIA_FW_GRD", [&] { return figures.bezelStep; });
    put("GIA_FW_THT", [&] { return shown[panelRow::FacetWareTotalHeight]; });
    if (!program.input.StoneLoaded) return;
    setGiaEngineColumns(program, rs, prefix);
}

}  // namespace facetrix
