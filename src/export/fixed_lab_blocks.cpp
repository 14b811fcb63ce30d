// The engine laboratories' and the matrix laboratories' cut blocks of "Grade.txt": each hands
// the stone of its laboratory pairs to the laboratory's reading, an engine laboratory with a
// new engine of its own, and writes the sub-grades, descriptions and overall grade. The shared
// engines are only read.

#include "classifier/matrix_classifier.h"
#include "classifier/matrix_cut_row.h"
#include "classifier/rule_table_grading.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/laboratory.h"
#include "common/leading_number.h"
#include "common/shape_names.h"
#include "common/symmetry_state.h"
#include "engines/ags_engines.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_family_reading.h"
#include "engines/gia/gia_state.h"
#include "engines/hearts_arrows_engine.h"
#include "engines/hrd2009_engine.h"
#include "engines/lab_readings.h"
#include "export/grade_export_file.h"
#include "export/grade_lines.h"
#include "grading/graded_stones.h"
#include "input/input_state.h"
#include "multigrade/grade_data.h"
#include "platform/db/recordset.h"
#include "platform/fs.h"
#include "program.h"
#include "vb/failure.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <optional>

namespace facetrix {

namespace {

using gradelines::line;

bool brilliant(Program& program) { return isBrilliant(program.app.ctype); }

// The stone a block grades, as the laboratory pairs grade it: the main window's stone the
// actual record holds, or, while the main window holds no stone, the first row of the grade
// data ("GradeData") read as a stone; none when that source cannot be read or holds no row.
// GIA's reading of it is its own (lab).
std::optional<GradedStone> blockStone(Program& program, int lab) {
    if (program.input.StoneLoaded) return recordedStoneGraded(program, lab);
    std::optional<GradedStone> stone;
    vb::step([&] {
        db::Recordset rows;
        gradedata::open(rows, program.common.ReportConnection, false);
        if (!rows.isEOF()) stone = programStoneOf(program, gradedata::stone(rows));
    });
    return stone;
}

// The overall grade of the block's stone, "" when there is none or its grading fails.
template <typename Grade>
std::string gradeStone(Program& program, int lab, Grade&& grade) {
    std::string overall;
    vb::step([&] {
        if (const auto stone = blockStone(program, lab)) overall = grade(*stone);
    });
    return overall;
}

void recordProgramFolder(Program& program) {
    vb::step([&] { program.common.SettingsApi.SetAppPath(program.folder.path().string()); });
}

}  // namespace

// Each block grades the stone through its laboratory's reading, the one its tile and its pair
// rows grade; GIA its rounded set where it grades that set, and the AGS serial of its pattern
// grade is AGS's grading of the same stone.
void DataGIA_Velt(Program& program, std::ostream& out, int16_t RID) {
    if (!brilliant(program)) return;
    MainGIA engine(program);
    MainAGS ags(program.engines.databases());
    const std::string overall = gradeStone(program, lab::GIA, [&](const GradedStone& stone) {
        vb::step([&] { gradeAgsReading(ags, stone.values()); });
        return gradeGiaFamilyReading(engine, stone);
    });
    line(out, "SERIAL=GIA_", [&] { return vb::CStr(RID); });
    gradelines::giaLines(out, engine, overall, ags.result[gradeItem::Proportions].serial);
}

void DataAGS_Velt(Program& program, std::ostream& out, int16_t RID) {
    if (!brilliant(program)) return;
    MainAGS engine(program.engines.databases());
    const std::string overall = gradeStone(
        program, lab::AGS, [&](const GradedStone& stone) { return gradeAgsReading(engine, stone.values()); });
    line(out, "SERIAL=AGS_", [&] { return vb::CStr(RID); });
    gradelines::agsLines(out, "AGS_", engine, overall);
}

void DataAGSGOLD_Velt(Program& program, std::ostream& out, int16_t RID) {
    if (!brilliant(program)) return;
    recordProgramFolder(program);
    MainAGSGOLD engine(program.engines.databases());
    const std::string overall = gradeStone(
        program, lab::AGSGold, [&](const GradedStone& stone) { return gradeAgsReading(engine, stone.values()); });
    line(out, "SERIAL=AGSGOLD_=", [&] { return vb::CStr(RID); });
    gradelines::agsLines(out, "AGSGOLD_", engine, overall);
}

void DataHRDHA_Velt(Program& program, std::ostream& out, int16_t /*RID*/) {
    if (!brilliant(program)) return;
    recordProgramFolder(program);
    MainHA engine(program.engines.databases());
    const std::string overall = gradeStone(program, lab::HRDHeartsArrows, [&](const GradedStone& stone) {
        return gradeHeartsArrowsReading(engine, stone.values());
    });
    gradelines::hrdHaLines(out, engine, overall);
}

void DataHRD09_Velt(Program& program, std::ostream& out, int16_t RID) {
    if (!brilliant(program)) return;
    MainHRD2009 engine(program.engines.databases());
    gradeStone(program, lab::HRD2009,
               [&](const GradedStone& stone) { return gradeHrd2009Reading(engine, stone.values()); });
    line(out, "SERIAL=HRD2009_=", [&] { return vb::CStr(RID); });
    gradelines::hrd2009Lines(out, engine);
}

namespace {

// The rule parameters IIDGR grades and the sub-grade each is: its table is its proportion
// grade, as in its table of sub-grades and its pair rows.
struct IidgrParameter {
    const char* name;
    gradeItem::Item item;
};
constexpr IidgrParameter kIidgrParameters[] = {
    {"TABLE_PC", gradeItem::Proportions},
    {"CROWN_ANGLE_DEG", gradeItem::CrownAngle},
    {"CROWN_HEIGHT_PC", gradeItem::CrownHeight},
    {"PAVILION_ANGLE_DEG", gradeItem::PavilionAngle},
    {"PAVILION_DEPTH_PC", gradeItem::PavilionDepth},
    {"GIRDLE_WIDE_BEZEL", gradeItem::GirdleBezel},
    {"GIRDLE_WIDE_BONE", gradeItem::GirdleBone},
    {"GIRDLE_NARROW", gradeItem::GirdleNarrow},
    {"TOTAL_DEPTH_PC", gradeItem::TotalDepth},
    {"CULET_PC", gradeItem::Culet},
    {"STAR_RATIO_PC", gradeItem::Star},
    {"LENGTH_GIRDLE_FACET", gradeItem::LowerHalf},
};

void writeNamedBlock(std::ostream& out, const db::Connection& classes, const std::string& lab, int16_t RID,
                     const NamedCutClasses& graded) {
    gradelines::text(out, "SERIAL=" + lab + "_" + vb::CStr(RID));
    GradeLineSink lines(out, "Cut", lab);
    writeCutClasses(graded, classes, lines);
}

}  // namespace

// IIDGR grades the stone with its laboratory combinations, as its tile and its pair rows.
void DataIIDGR_Velt(Program& program, std::ostream& out, const db::Connection& classes, int16_t RID) {
    MainIIDGR engine(program);
    NamedCutClasses graded;
    graded.grade = gradeStone(program, lab::IIDGR, [&](const GradedStone& stone) {
        const InputState& in = program.input;
        return gradeIidgrReading(program, engine, stone, in.CombinationTable, in.CombinationFault);
    });
    for (const IidgrParameter& p : kIidgrParameters) {
        const std::string& name = engine.result[p.item].name;
        graded.classes.emplace_back(p.name, name.empty() ? std::string(1, '-') : name);
    }
    writeNamedBlock(out, classes, "IIDGR", RID, graded);
}

void DataMatrix_Velt(Program& program, std::ostream& out, const db::Connection& classes, const std::string& lab,
                     int16_t RID) {
    // Without a stone to grade, the main window's values as they stand.
    const std::optional<GradedStone> stone = blockStone(program, lab::IGI);
    const std::optional<MatrixGrading> graded =
        matrixGrading(program, lab, stone ? stone->values() : program.input.StoneParams);
    if (!graded) return;
    writeNamedBlock(out, classes, lab, RID, matrixCutClasses(*graded));
}

// The table the pair rows' GIA symmetry step left for the stone they grade.
void DataGIASym_Velt(Program& program, std::ostream& out, int16_t RID) {
    const SymmetryTable& detail = program.symmetry.SymDetailTable;
    gradelines::text(out, "SERIAL=GIA_" + vb::CStr(RID));
    GradeLineSink lines(out, "Sym", "GIA");
    for (int r = 0; r <= symRow::PaintingSum; ++r) {
        const auto& row = detail[static_cast<std::size_t>(r)];
        if (row[0].empty()) continue;
        const bool classed = !row[4].empty() && row[4] != "-";
        lines.parameter(row[0], classed, classed ? row[4] : std::string(1, '-'));
    }
    const std::string& overall = detail[symRow::Overall][4];
    lines.overall(overall.empty() || overall == "-" ? std::nullopt : std::optional<std::string>(overall));
}

}  // namespace facetrix
