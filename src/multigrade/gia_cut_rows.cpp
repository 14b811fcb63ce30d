// The GIA and IIDGR result rows: the twenty inputs of the GIA-family engines (the stone
// parameter array in the main window, the grade data in the report window), the overall
// grade and the 29 columns of sub-grades, girdle descriptions, FacetWare and
// digging/painting results. The IIDGR row also lets a matching laboratory combination
// name the overall grade.

#include "common/classifier_state.h"
#include "common/common_state.h"
#include "common/gia_result.h"
#include "common/laboratory.h"
#include "common/round_off.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "engines/main_fnc.h"
#include "grading/gia_value_switch.h"
#include "input/input_state.h"
#include "multigrade/cut_row_columns.h"
#include "multigrade/cut_row_writers.h"
#include "multigrade/grade_data.h"
#include "multigrade/multigrade_state.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <array>
#include <optional>
#include <utility>

namespace facetrix {
namespace {

using GiaInputs = std::array<std::string, 20>;

// The FacetWare total height the GIA-family rows grade, on either window: the main window's
// box shows the figure but keeps none for the grading, so one stone's rows read the same
// value whichever window graded them.
constexpr const char* kFacetWareTotalHeight = "";

// The parameter-array entry each of the first eighteen inputs reads: seventeen entries
// (CrownHeightBoneDev twice) after the table.
constexpr std::array<int, 18> kInputEntries = {stone::Table,
                                               stone::PavilionAngle,
                                               stone::CrownAngle,
                                               stone::GirdleBezelMin,
                                               stone::GirdleBezelMax,
                                               stone::GirdleNarrowMin,
                                               stone::GirdleNarrowMax,
                                               stone::GirdleBoneMin,
                                               stone::GirdleBoneMax,
                                               stone::Culet,
                                               stone::Spread,
                                               stone::LowerHalf,
                                               stone::Star,
                                               stone::CrownHeightBoneDev,
                                               stone::PavilionPainting,
                                               stone::CrownPainting,
                                               stone::TotalDepth,
                                               stone::CrownHeightBoneDev};

// The main window's inputs from the stone's values: the table rounded to a whole number,
// the other seventeen entries as they stand ("-" included), the girdle thickness of the
// manual entry and the FacetWare total height. A table that is no number fails the rounding.
GiaInputs mainWindowInputs(Program& program) {
    const ParamArray& p = program.input.StoneParams;
    GiaInputs in;
    for (std::size_t i = 0; i < kInputEntries.size(); ++i) in[i] = p.at(static_cast<std::size_t>(kInputEntries[i]));
    in[0] = vb::CStr(xPublicVar::RoundOff(vb::Variant(p.at(stone::Table)), 0));
    in[18] = program.gia.result.manualGirdleThickness;
    in[19] = kFacetWareTotalHeight;
    return in;
}

// The report window's inputs: sixteen grade-data columns as number texts, fixed texts for
// the girdle wave, the digging/painting switch and the FacetWare girdle, and the FacetWare
// total height as the main window passes it.
GiaInputs reportWindowInputs(const db::Recordset& gd) {
    auto v = [&gd](const char* column) { return gradedata::leadingNumber(gd.field(column)); };
    // Read in the order of the source's columns, before any is passed on.
    const std::string table = v("TABLE_PC"), pavilion = v("PAVILION_ANGLE_DEG"), crown = v("CROWN_ANGLE_DEG"),
                      bezelMin = v("GIRDLE_WIDE_BEZEL_MIN"), bezelMax = v("GIRDLE_WIDE_BEZEL_MAX"),
                      narrowMin = v("GIRDLE_NARROW_MIN"), narrowMax = v("GIRDLE_NARROW_MAX"),
                      boneMin = v("GIRDLE_WIDE_BONE_MIN"), boneMax = v("GIRDLE_WIDE_BONE_MAX"), culet = v("CULET_PC"),
                      spread = v("SPREAD_PC"), lower = v("LENGTH_GIRDLE_FACET"), star = v("STAR_RATIO_PC"),
                      pavPaint = v("PAV_PAINTING_DEG_AVG"), crnPaint = v("CRN_PAINTING_DEG_AVG"),
                      total = v("TOTAL_DEPTH_PC");
    return {table,  pavilion, crown, bezelMin, bezelMax, narrowMin, narrowMax, boneMin, boneMax, culet,
            spread, lower,    star,  "0",      pavPaint, crnPaint,  total,     "0",     "2.51",  kFacetWareTotalHeight};
}

// The report window's inputs with the values of the GIA-rounded set taken from the parameter
// array, where GIA's reading of the stone stands: the stone as imported is the main window's.
GiaInputs withGiaReading(Program& program, GiaInputs in) {
    const ParamArray& p = program.input.StoneParams;
    for (std::size_t i = 0; i < kInputEntries.size(); ++i)
        for (const GiaRoundedSlot& slot : kGiaMeasuredSlots)
            if (slot.index == kInputEntries[i]) in[i] = p.at(static_cast<std::size_t>(slot.index));
    return in;
}

GiaInputs inputsFor(const CutRowTarget& target, const db::Recordset& gd) {
    return target.reportWindow ? reportWindowInputs(gd) : mainWindowInputs(target.program);
}

std::string findGrade(GiaFamilyEngine& engine, const GiaInputs& in) {
    return engine.FindGrade(in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7], in[8], in[9], in[10], in[11],
                            in[12], in[13], in[14], in[15], in[16], in[17], in[18], in[19]);
}

std::string slot(const CombinationRecord& record, size_t i) { return record.fields[i].value_or(std::string()); }

// A combination record whose table, angles, star, lower half and girdle equal the
// grading's names the overall grade: the class name of its serial in the IIDGR
// laboratory. Every condition is evaluated for every record, so a record whose star,
// lower half or girdle is no number fails the walk. The main window keeps the engine's
// grade when the name is that of its proportion class.
void combinationStep(const CutRowTarget& target, db::Recordset& rs, const GiaFamilyEngine& engine,
                     const std::vector<CombinationRecord>& combinations, const std::string& combinationFault) {
    Program& program = target.program;
    // Combinations that could not be read whole decide nothing: the row is not written.
    if (!combinationFault.empty()) throw vb::Failure(vb::ErrorNumber::FileNotFound, combinationFault);
    MainFNC fnc(program.engines.databases());
    fnc.OpenConnection(lab::IIDGR);
    if (combinations.empty()) return;
    const double girdle =
        xPublicVar::RoundOff(vb::Variant(vb::CDbl(program.input.StoneParams.at(stone::GirdleBezel)) * 2), 0) / 2;
    for (const CombinationRecord& record : combinations) {
        const bool table = engine.Table == slot(record, 0);
        const bool pavilion = engine.Pavilion == slot(record, 1);
        const bool crown = engine.Crown == slot(record, 2);
        const bool star = vb::CDbl(slot(record, 3)) == engine.StarFacetValue;
        const bool lower = vb::CDbl(slot(record, 4)) == engine.LowerFacetValue;
        const bool girdleMatches = xPublicVar::RoundOff(vb::Variant(slot(record, 7)), 1) == girdle;
        if (!(table && pavilion && crown && star && lower && girdleMatches)) continue;
        const std::string name =
            fnc.eClassName(vb::CInt(slot(record, 8)), program.engines.databases().labConnection(lab::IIDGR));
        if (target.reportWindow || name != engine.result[gradeItem::Proportions].name) rs.setField("CUT_OVER", name);
    }
}

}  // namespace

// Every step runs with errors ignored. The engine is the writer's own, so a grading
// that does not run leaves its columns empty.
void writeGiaRow(const CutRowTarget& target, const double& RID) {
    Program& program = target.program;
    MainGIA engine(program);
    db::Recordset rs, gd;
    vb::step([&] { rs.open(target.reports, "Select * from " + target.reports.checkedTable(target.resultTable)); });
    vb::step([&] { gradedata::open(gd, target.reports, target.recutMode); });
    vb::step([&] { rs.addNew(); });
    vb::step([&] {
        if (target.reportWindow)
            rs.setField("RID", RID);
        else
            rs.setField("RID", static_cast<int>(program.multigrade.CurrentGradeRid));
    });
    vb::step([&] { rs.setField("CUT_LAB", "GIA"); });
    vb::step([&] { rs.setField("SYM_LAB", program.multigrade.CurrentSymLab); });
    // One unit: without the row's CUT_OVER column or any input, the engine does not grade.
    // GIA grades the stone as the grade panel's GIA grading reads it: the main window's
    // stone, or the report window's as imported, with the GIA-rounded set in place; not the
    // report window's recut model, a proposal's values.
    vb::step([&] {
        if (!rs.isOpen() || !rs.hasField("CUT_OVER")) throw vb::Failure("Item not found in this collection.");
        std::optional<GiaReadingInPlace> reading;
        if (!(target.reportWindow && target.recutMode)) reading.emplace(program);
        GiaInputs in = inputsFor(target, gd);
        if (target.reportWindow && reading && reading->inPlace()) in = withGiaReading(program, in);
        rs.setField("CUT_OVER", findGrade(engine, in));
    });
    // The combination check changes nothing in this row, so it is not run.
    for (const auto& column : giaFamilyRowColumns(engine.result))
        vb::step([&] { rs.setField(column.first, column.second); });
    vb::step([&] { rs.update(); });
    vb::step([&] { rs.close(); });
}

// No failure is caught: the first one ends the writer with the row unsaved. The engine is
// the writer's own, as the GIA row's: the laboratory's tile, its table of sub-grades and its
// printed sub-grades stay those of the window's grading (none while that grading leaves the
// laboratory out).
void writeIidgrRow(const CutRowTarget& target, const double& RID, const std::vector<CombinationRecord>& combinations,
                   const std::string& combinationFault) {
    Program& program = target.program;
    db::Recordset rs, gd;
    rs.open(target.reports, "Select * from " + target.reports.checkedTable(target.resultTable));
    gradedata::open(gd, target.reports, target.recutMode);
    rs.addNew();
    rs.setField("RID", RID);
    rs.setField("CUT_LAB", "IIDGR");
    rs.setField("SYM_LAB", program.multigrade.CurrentSymLab);
    const GiaInputs in = inputsFor(target, gd);
    MainIIDGR engine(program);
    // The row's grade is IIDGR's own, whichever laboratory the main window shows. A
    // grading that gave none (its database missing or unreadable) takes none from a
    // combination either.
    const std::string grade = findGrade(engine, in);
    rs.setField("CUT_OVER", grade);
    if (!target.recutMode && !grade.empty()) combinationStep(target, rs, engine, combinations, combinationFault);
    for (const auto& column : giaFamilyRowColumns(engine.result)) rs.setField(column.first, column.second);
    rs.update();
    rs.close();
}

CutRowTarget mainWindowTarget(Program& program) {
    return CutRowTarget{program, program.common.ReportConnection, program.classifier.ResultTable,
                        program.multigrade.RecutMode, false};
}

void GradeCutGIA(Program& program, const double& RID) { writeGiaRow(mainWindowTarget(program), RID); }

void GradeCutIIDGR(Program& program, const double& RID) {
    writeIidgrRow(mainWindowTarget(program), RID, program.input.CombinationTable, program.input.CombinationFault);
}

}  // namespace facetrix
