// The stone-data export's grade lines, appended to the scan export: the largest
// azimuth deviation of each facet group, the fixed laboratories' blocks graded from
// the window's scan values, and the rule-table blocks each followed by the pattern grade.

#include "classifier/azimuth_summary.h"
#include "classifier/rule_table_grading.h"
#include "common/common_state.h"
#include "common/grading_state.h"
#include "common/shape_names.h"
#include "engines/ags_engines.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/hearts_arrows_engine.h"
#include "engines/hrd2009_engine.h"
#include "export/grade_lines.h"
#include "export/rule_parameter_values.h"
#include "export/stone_data_window.h"
#include "input/graded_stone.h"
#include "input/own_grade_lines.h"
#include "input/scan_export_reader.h"
#include "multigrade/multigrade_state.h"
#include "platform/db/recordset.h"
#include "platform/fs.h"
#include "platform/text_case.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <cmath>
#include <functional>
#include <vector>

namespace facetrix {

namespace {

using gradelines::line;
using vb::step;

}  // namespace

// Writes the deviations first and then the laboratory blocks in up to two passes: one over the
// shape's MultiData rows, and, for shapes other than brilliant, one over its symmetry
// laboratories. OpticalSym has to come before both passes, since GetCutClass looks up the
// deviations it stores.
void FrmStoneID::SetCutSymData() {
    // The connection is a member and may still be open from an earlier call, so it is closed
    // before the class database is opened again.
    if (classDb_.isOpen()) classDb_.close();
    classDb_.openForReading(program_.folder.find("Class.mdb"));
    OpticalSym();
    const std::string shape = GetString("NumericalParameters", "CUTTING_TYPE", scanExport());
    auto& pair = program_.multigrade;

    db::Recordset rows;
    // The shape is bound as a parameter, so a quote in its name cannot break the statement. A
    // shape without rows writes nothing in this pass.
    rows.open(classDb_, "Select * from MultiData where Shape=?", {shape});
    for (; !rows.isEOF(); rows.moveNext()) {
        // The operator's choices are copied into the shared multigrade state for each row; the
        // reference cut below reads the copy, not the choice.
        pair.CurrentSymLab = program_.grading.choices.symLab;
        pair.CurrentCutLab = program_.grading.choices.cutLab;
        const std::string& cut = pair.CurrentCutLab;
        // These five names must stay in step with the chain below. A name missing here would also
        // get a rule-table "Cut" block after its engine block; one missing from the chain would
        // get no cut block at all. The comparison is exact, including case.
        const bool fixed = cut == "AGS" || cut == "GIA" || cut == "AGSGOLD" || cut == "HRD-HA" || cut == "HRD-2009";
        if (cut == "AGS")
            DataAGS();
        else if (cut == "GIA")
            DataGIA();
        else if (cut == "AGSGOLD")
            DataAGSGOLD();
        else if (cut == "HRD-HA")
            DataHRDHA();
        else if (cut == "HRD-2009")
            DataHRD09();
        // A fixed laboratory's cut block has just come from its engine, so the rule tables add the
        // chosen symmetry laboratory alone. Otherwise both laboratories come from the row, cut in
        // column 1 and symmetry in column 2, and the choices are not used.
        if (fixed) {
            GetCutClass("Sym", pair.CurrentSymLab.toText());
        } else {
            GetCutClass("Cut", rows.field(1).toText());
            GetCutClass("Sym", rows.field(2).toText());
        }
    }
    // A brilliant is finished after the first pass; the laboratory lists below are for the other
    // shapes.
    if (isBrilliant(shape)) return;

    db::Recordset cutLabs, symLabs;
    cutLabs.open(classDb_, "Select * from CutLab where Shape=?", {shape});
    symLabs.open(classDb_, "Select * from SymLab where Shape=?", {shape});
    // cutLabs is never moved on, so it stays on its first row. With cut laboratories X and Y and
    // symmetry laboratories A and B, the blocks are X, A, X, B; Y is not written.
    for (; !symLabs.isEOF(); symLabs.moveNext()) {
        // The class database names the laboratory column: it is read by name. Every
        // symmetry laboratory of the shape goes with the shape's first cut laboratory.
        pair.CurrentSymLab = symLabs.field("Lab").toText();
        pair.CurrentCutLab = cutLabs.field("Lab").toText();
        GetCutClass("Cut", pair.CurrentCutLab);
        GetCutClass("Sym", pair.CurrentSymLab.toText());
    }
}

// The scan export's keys are the family prefix, "_" and the facet number; the families'
// compared facets are read, a missing key giving 0.
void FrmStoneID::OpticalSym() {
    // Fills deviations_ and writes the same figures to the export, one line per facet family and
    // one for the girdle.
    const auto file = scanExport();
    const auto deviation = [&](const std::string& key) {
        // The sign is dropped, so that the maximum finds the largest deviation in either
        // direction: -1.8 and 1.2 give 1.8.
        return std::fabs(vb::Val(GetString("NumericalParameters", key, file)));
    };
    // Without this, a line that fails for the present stone would leave the previous stone's
    // figure for GetCutClass to grade by.
    deviations_.clear();
    const auto kept = [&](const std::string& key, const std::function<std::string()>& value) {
        // The assignment returns the stored text, so the written line and the graded value are the
        // same string. The map key is in upper case because GetCutClass looks it up that way. A
        // value that throws is neither stored nor written.
        line(textStream_, key + "=", [&] { return deviations_[platform::toUpperAscii(key)] = value(); });
    };
    for (const AzimuthFamily& family : kAzimuthFamilies) {
        const auto facets = static_cast<size_t>(family.compared);
        std::vector<double> values(facets, 0);
        // Facet numbers in the export start at 1, so index 0 reads "_1". Each facet has its own
        // step: one that fails keeps the 0 it was initialised with and the rest still count.
        for (size_t f = 0; f < facets; ++f)
            step([&] { values[f] = deviation(std::string(family.prefix) + "_" + std::to_string(f + 1)); });
        kept(family.column, [&] { return vb::CStr(MAX(values, family.compared)); });
    }
    // The girdle's line uses the last deviation key. Both figures lose their sign before the
    // subtraction and the difference loses its own: 3 and 3.5 give 0.5.
    kept(std::string(gradelines::kDeviationLineKeys.back()),
         [&] { return vb::CStr(std::fabs(deviation("GIRDLE_WIDE_BEZEL") - deviation("GIRDLE_WIDE_BONE"))); });
}

namespace {

// The shared guard of the fixed laboratories' methods: for another shape they return before
// writing a line.
bool brilliantStone(FrmStoneID& w, const std::filesystem::path& file) {
    return isBrilliant(w.GetString("NumericalParameters", "CUTTING_TYPE", file));
}

}  // namespace

// The common part of DataAGS and DataAGSGOLD. FindGrade leaves its details in the engine and
// returns the overall grade; agsLines then writes both, so the two calls must keep this order.
void FrmStoneID::agsBlock(AgsEngineCore& engine, const std::string& prefix) {
    std::string overall;
    const auto s = [&](const char* key) { return vb::CStr(scan(key)); };
    step([&] {
        // The arguments are all texts matched by position, so a swapped pair would compile and
        // grade wrongly. This engine takes the culet in millimetres and the lower halves by
        // DEPTH_GIRDLE_FACET, where the GIA call takes CULET_PC and LENGTH_GIRDLE_FACET.
        overall = engine.FindGrade(s("DIAMETER_MM"), s("TABLE_PC"), s("PAVILION_ANGLE_DEG"), s("CROWN_ANGLE_DEG"),
                                   s("GIRDLE_WIDE_BEZEL_MIN"), s("GIRDLE_WIDE_BEZEL_MAX"), s("GIRDLE_NARROW_MIN"),
                                   s("GIRDLE_NARROW_MAX"), s("GIRDLE_WIDE_BONE_MIN"), s("GIRDLE_WIDE_BONE_MAX"),
                                   s("CULET_MM"), s("SPREAD_PC"), s("DEPTH_GIRDLE_FACET"), s("STAR_RATIO_PC"));
    });
    // Stands outside the grading step, so the lines are attempted even after a failed grading,
    // then with an empty overall grade.
    gradelines::agsLines(textStream_, prefix, engine, overall);
}

// The engine is a local object, so no result of an earlier stone or MultiData row can reach this
// block.
void FrmStoneID::DataAGS() {
    if (!brilliantStone(*this, scanExport())) return;
    step([&] { program_.common.SettingsApi.SetAppPath(program_.folder.path().string()); });
    MainAGS engine(program_.engines.databases());
    agsBlock(engine, "AGS_");
}

void FrmStoneID::DataAGSGOLD() {
    if (!brilliantStone(*this, scanExport())) return;
    // The path is set in a step of its own: a failure here does not keep the block from being
    // graded and written.
    step([&] { program_.common.SettingsApi.SetAppPath(program_.folder.path().string()); });
    MainAGSGOLD engine(program_.engines.databases());
    agsBlock(engine, "AGSGOLD_");
}

// Runs in a fixed order: the girdle and total-depth figures first, because the GIA grading takes
// them as input; then the GIA grading; then an AGS grading whose class serial the strict line
// needs; and the lines last.
void FrmStoneID::DataGIA() {
    if (!brilliantStone(*this, scanExport())) return;
    step([&] { program_.common.SettingsApi.SetAppPath(program_.folder.path().string()); });
    MainGIA engine(program_);
    MainAGS ags(program_.engines.databases());
    const auto s = [&](const char* key) { return vb::CStr(scan(key)); };
    // A figure whose step fails stays 0, and that 0 goes both into the grading and into its
    // FACETWARE line.
    double girdle = 0, totalDepth = 0;
    step([&] {
        girdle = engine.FWGirdle(scan("PAVILION_ANGLE_DEG"), scan("CROWN_ANGLE_DEG"), scan("TABLE_PC"),
                                 scan("TOTAL_DEPTH_PC"));
    });
    step([&] {
        totalDepth = engine.FWTotalHeight(scan("PAVILION_ANGLE_DEG"), scan("CROWN_ANGLE_DEG"), scan("TABLE_PC"),
                                          scan("TOTAL_DEPTH_PC"));
    });
    std::string overall;
    step([&] {
        // The engine grades the scan's stone, handed to it: its values under their keys (an
        // entry without one holds "-"), measured by the scan export the window's stone came from.
        ParamArray values(kStoneParamCount, std::string(1, '-'));
        // The map is searched directly, so that an absent key can be told from a value of 0:
        // absent leaves the "-", while 0 is entered as a number. Each key's index decides its
        // place in the array.
        for (const StoneParamKey& entry : stoneParamKeys())
            if (const auto it = ScanValues.find(entry.key); it != ScanValues.end())
                values.at(static_cast<std::size_t>(entry.index)) = vb::CStr(it->second);
        GradedStone stone = programStone(program_, values);
        // Set after programStone has filled the stone, so that it replaces whatever that call put
        // there.
        stone.recutValues = false;
        // The list is read by position and has twenty entries. The three "0" texts hold places 14
        // to 16 and must stay, or the total depth and the three figures after it would move. The
        // bezel-bone difference keeps its sign here, unlike the girdle line of OpticalSym: 3 - 3.5
        // is passed as -0.5.
        overall = engine.FindGrade(stone, {s("TABLE_PC"),
                                           s("PAVILION_ANGLE_DEG"),
                                           s("CROWN_ANGLE_DEG"),
                                           s("GIRDLE_WIDE_BEZEL_MIN"),
                                           s("GIRDLE_WIDE_BEZEL_MAX"),
                                           s("GIRDLE_NARROW_MIN"),
                                           s("GIRDLE_NARROW_MAX"),
                                           s("GIRDLE_WIDE_BONE_MIN"),
                                           s("GIRDLE_WIDE_BONE_MAX"),
                                           s("CULET_PC"),
                                           s("SPREAD_PC"),
                                           s("LENGTH_GIRDLE_FACET"),
                                           s("STAR_RATIO_PC"),
                                           "0",
                                           "0",
                                           "0",
                                           s("TOTAL_DEPTH_PC"),
                                           vb::CStr(scan("GIRDLE_WIDE_BEZEL") - scan("GIRDLE_WIDE_BONE")),
                                           vb::CStr(girdle),
                                           vb::CStr(totalDepth)});
    });
    // Run for its side effect: the returned grade is dropped, and just the Proportions serial left
    // in ags.result is used, in the giaLines call below. No AGS lines are written from it.
    step([&] {
        ags.FindGrade(s("DIAMETER_MM"), s("TABLE_PC"), s("PAVILION_ANGLE_DEG"), s("CROWN_ANGLE_DEG"),
                      s("GIRDLE_WIDE_BEZEL_MIN"), s("GIRDLE_WIDE_BEZEL_MAX"), s("GIRDLE_NARROW_MIN"),
                      s("GIRDLE_NARROW_MAX"), s("GIRDLE_WIDE_BONE_MIN"), s("GIRDLE_WIDE_BONE_MAX"), s("CULET_MM"),
                      s("SPREAD_PC"), s("DEPTH_GIRDLE_FACET"), s("STAR_RATIO_PC"));
    });
    // Table, Crown and Pavilion are already texts on the engine; the figures after them are
    // numbers and need converting.
    line(textStream_, "GIA_TABLE_PC=", [&] { return engine.Table; });
    line(textStream_, "GIA_CROWN_DEG=", [&] { return engine.Crown; });
    line(textStream_, "GIA_PAVILION_DEG=", [&] { return engine.Pavilion; });
    line(textStream_, "GIA_LOWER_HALVES_PC=", [&] { return vb::CStr(engine.LowerFacetValue); });
    line(textStream_, "GIA_STAR_PC=", [&] { return vb::CStr(engine.StarFacetValue); });
    line(textStream_, "GIA_FACETWARE_TOTALDEPTH_PC=", [&] { return vb::CStr(totalDepth); });
    line(textStream_, "GIA_FACETWARE_GIRDLE_PC=", [&] { return vb::CStr(girdle); });
    gradelines::giaLines(textStream_, engine, overall, ags.result[gradeItem::Proportions].serial);
}

// Grades from a single bezel and a single narrow girdle value instead of the minimum and maximum
// pairs that the AGS and GIA calls take. As in those calls, the pavilion angle comes before the
// crown angle.
void FrmStoneID::DataHRDHA() {
    if (!brilliantStone(*this, scanExport())) return;
    step([&] { program_.common.SettingsApi.SetAppPath(program_.folder.path().string()); });
    MainHA engine(program_.engines.databases());
    std::string overall;
    const auto s = [&](const char* key) { return vb::CStr(scan(key)); };
    step([&] {
        overall = engine.FindGrade(s("TABLE_PC"), s("PAVILION_ANGLE_DEG"), s("CROWN_ANGLE_DEG"), s("GIRDLE_WIDE_BEZEL"),
                                   s("GIRDLE_NARROW"), s("CULET_PC"), s("LENGTH_GIRDLE_FACET"), s("STAR_RATIO_PC"));
    });
    gradelines::hrdHaLines(textStream_, engine, overall);
}

// The value FindGrade returns is not kept, because hrd2009Lines asks the engine for its class. The
// call is still needed first, since it fills the result the lines read.
void FrmStoneID::DataHRD09() {
    if (!brilliantStone(*this, scanExport())) return;
    step([&] { program_.common.SettingsApi.SetAppPath(program_.folder.path().string()); });
    MainHRD2009 engine(program_.engines.databases());
    const auto s = [&](const char* key) { return vb::CStr(scan(key)); };
    step([&] {
        // Besides the angles this engine takes the pavilion depth and crown height, each right
        // after its angle, so the order differs from the other engines' calls.
        engine.FindGrade(s("TABLE_PC"), s("PAVILION_ANGLE_DEG"), s("PAVILION_DEPTH_PC"), s("CROWN_ANGLE_DEG"),
                         s("CROWN_HEIGHT_PC"), s("GIRDLE_WIDE_BEZEL"), s("GIRDLE_WIDE_BONE"), s("CULET_PC"),
                         s("DEPTH_GIRDLE_FACET"), s("STAR_RATIO_PC"), s("TOTAL_DEPTH_PC"), s("FISH_EYE_DEG"),
                         s("KOZIBE_DEG"));
    });
    gradelines::hrd2009Lines(textStream_, engine);
}

// Writes one rule-table block, "Cut" or "Sym", for one laboratory and the pattern-grade line after
// it. A MultiData row with a laboratory outside the fixed five calls it twice and so gets that
// line twice.
void FrmStoneID::GetCutClass(const std::string& pClassType, const std::string& eLab) {
    const auto file = scanExport();
    const std::string shape = GetString("NumericalParameters", "CUTTING_TYPE", file);
    db::Recordset parameters, ranges;
    const RuleTableRun run{classDb_,
                           shape,
                           parameters,
                           ranges,
                           program_.engines.databases().tables,
                           [&](const std::string& key) {
                               // A parameter's value is sought in three places in turn: the
                               // deviations of OpticalSym, whatever the case of the key; then the
                               // parameters the program computed; then the scan export's own text.
                               // A name found earlier hides the later sources.
                               const auto worked = deviations_.find(platform::toUpperAscii(key));
                               if (worked != deviations_.end()) return worked->second;
                               return exportedRuleValue(program_, key, [&](const std::string& name) {
                                   return GetString("NumericalParameters", name, file);
                               });
                           },
                           RangeSearch::ValueNotZero,
                           RunFailures::Ignored};
    // The sink writes to the same stream as the lines before it, so the block's place in the
    // export follows from the order of the calls.
    GradeLineSink lines(textStream_, pClassType, eLab, false);
    gradeRuleTable(run, pClassType, eLab, lines);

    // The pattern grade of the actual stone, from the reports database opened anew.
    auto& reports = program_.common.ReportConnection;
    // The connection is shared program state and may be open already. Closing has its own step so
    // that a failed close does not stop the attempt to open; the connection is left open
    // afterwards.
    step([&] {
        if (reports.isOpen()) reports.close();
    });
    step([&] { reports.open(program_.folder.find("Reports.mdb")); });
    // Query and output share one step: if the database or the table cannot be read, the line is
    // left out, whereas a missing grade still writes the key with nothing after "=". The query has
    // no condition, so the first row it returns is used.
    step([&] {
        db::Recordset gia;
        gia.open(reports, "Select A_STRICT from YK08_GIA");
        // No pattern grade (Null or no row) is written as an empty value.
        const vb::Variant grade = gia.isEOF() ? vb::Variant(vb::NullValue{}) : gia.field(0);
        gradelines::text(textStream_, std::string(gradelines::kPatternGradeKey) + "=" +
                                          (grade.isNull() ? std::string() : grade.toText()));
    });
}

}  // namespace facetrix
