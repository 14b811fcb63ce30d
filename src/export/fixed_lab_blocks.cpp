// The fixed laboratories' cut blocks of "Grade.txt": each hands the stone of its laboratory
// pairs to the laboratory's reading with a new engine of its own and writes the engine's
// sub-grades, descriptions and overall grade. The shared engines are only read.

#include "common/app_state.h"
#include "common/common_state.h"
#include "common/laboratory.h"
#include "common/leading_number.h"
#include "common/shape_names.h"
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

}  // namespace facetrix
