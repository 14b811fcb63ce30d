// The stone of a fixed laboratory's pair row, and the recut plan read as a stone.

#include "multigrade/pair_stone.h"

#include "grading/gia_value_switch.h"
#include "grading/graded_stones.h"
#include "input/gia_rounded_sets.h"
#include "input/input_state.h"
#include "multigrade/cut_row_writers.h"
#include "multigrade/grade_data.h"
#include "platform/text_case.h"
#include "program.h"
#include "vb/step.h"

#include <map>
#include <string>
#include <utility>

namespace facetrix {

namespace {

// The grade data's row as a stone of the program's: its export the stone shown's.
GradedStone gradeDataStone(const Program& program, const db::Recordset& gradeData) {
    return programStoneOf(program, gradedata::stone(gradeData));
}

}  // namespace

bool gradesImportedColumns(const CutRowTarget& target) {
    return target.reportWindow && !target.recutMode && !target.program.input.StoneLoaded;
}

GradedStone pairRowStone(const CutRowTarget& target, const db::Recordset& gradeData, int lab) {
    Program& program = target.program;
    if (target.recutMode) {
        if (auto plan = recutPlanStone(program, target.reports, gradeData)) return std::move(*plan);
        if (!target.reportWindow && program.input.StoneLoaded) return stoneShownGraded(program, lab);
        return gradeDataStone(program, gradeData);
    }
    if (!program.input.StoneLoaded) return gradeDataStone(program, gradeData);
    return recordedStoneGraded(program, lab);
}

std::optional<GradedStone> recutPlanStone(Program& program, const db::Connection& reports,
                                          const db::Recordset& recutGradeData) {
    if (recutGradeData.isEOF()) return std::nullopt;
    // The plan's own lines: its import's row, or without one the grade data's.
    std::vector<platform::ProfileEntry> lines;
    bool scanned = false;
    vb::step([&] {
        db::Recordset row;
        row.open(reports, "Select * from " + reports.checkedTable("RecutRound1"));
        if (row.isEOF()) return;
        lines = gradedata::rowEntries(row);
        scanned = true;
    });
    if (!scanned) lines = gradedata::rowEntries(recutGradeData);
    std::map<std::string, std::string> byName;
    for (const auto& line : lines) byName[platform::toUpperAscii(line.key)] = line.value;
    const auto text = [&](const std::string& key) {
        const auto it = byName.find(platform::toUpperAscii(key));
        return it == byName.end() ? std::string(1, '-') : it->second;
    };
    // The plan is graded as its own load grades it: every laboratory but GIA its measured set,
    // GIA its GIA-rounded set, worked out from its scan's lines.
    const ParamArray values = gradedata::stone(recutGradeData);
    GradedStone stone(roundedAsMeasured(values));
    // Polished as a load reads it: the export's mark says so.
    stone.semiPolished = static_cast<int16_t>(gradedata::stoneOf(lines).at(stone::SemiPolished) == "0" ? 0 : 1);
    stone.recutValues = false;
    stone.measured = scanned;
    if (scanned) {
        const ExportGiaSet own = giaRoundedSetOf(text);
        stone.carbonExport = own.newerGeneration;
        if (!keepsItsOwnValues(program, stone.semiPolished, true))
            stone.giaGrades(withGiaRoundedSet(values, own.rounded));
    }
    stone.readsExport(std::move(lines));
    return stone;
}

}  // namespace facetrix
