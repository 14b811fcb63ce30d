// The IIDGR cut grade: eleven sub-grades from the scan export's minimum and maximum
// values, the worst of them and of the proportion serial as the base grade, lowered
// by the girdle description, culet, digging/painting and symmetry rules it shares with
// the GIA cut grade.

#include "common/round_off.h"
#include "common/symmetry_state.h"
#include "engines/gia/cut_downgrades.h"
#include "engines/gia/export_values.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "input/input_state.h"
#include "input/stone_params.h"
#include "platform/fs.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <algorithm>

namespace facetrix {

namespace {

// Where one sub-grade comes from: the export's minimum and maximum (the worse of their
// serials counts), or a single key; the single key a newer-generation export is read by
// instead; and whether a semi-polished model leaves it at the best class.
struct ExportSubGrade {
    gradeItem::Item item;
    const char* key;
    const char* maxKey;  // null: the sub-grade reads key alone
    const char* table;
    const char* newerKey;  // null: a newer export is read as an older one
    bool bestWhenSemiPolished;
};

constexpr ExportSubGrade kExportSubGrades[] = {
    {gradeItem::Table, "TABLE_PC_MIN", "TABLE_PC_MAX", "Table_", "TABLE_PC_AVG", false},
    {gradeItem::TotalDepth, "TOTAL_HEIGHT_PC", nullptr, "TOTALDEPTH_", nullptr, false},
    {gradeItem::CrownAngle, "CROWN_ANGLE_DEG_MIN", "CROWN_ANGLE_DEG_MAX", "CROWNANGLE_", "CROWN_ANGLE_DEG", false},
    {gradeItem::CrownHeight, "CROWN_HEIGHT_PC_MIN", "CROWN_HEIGHT_PC_MAX", "CROWNHEIGHT_", "CROWN_HEIGHT_PC", false},
    {gradeItem::PavilionAngle, "PAVILION_ANGLE_DEG_MIN", "PAVILION_ANGLE_DEG_MAX", "PAVILIONANGLE_",
     "PAVILION_ANGLE_DEG", false},
    // The girdle sub-grade is the bezel's.
    {gradeItem::GirdleBezel, "GIRDLE_WIDE_BEZEL", nullptr, "GIRDLE_BEZEL", nullptr, false},
    {gradeItem::GirdleNarrow, "GIRDLE_NARROW_MIN", nullptr, "GIRDLE_NARROW_MIN", nullptr, false},
    // The bone girdle of a newer export: the bezel maximum alone.
    {gradeItem::GirdleBone, "GIRDLE_WIDE_BEZEL_MAX", "GIRDLE_WIDE_BONE_MAX", "GIRDLE_BEZEL_MAX",
     "GIRDLE_WIDE_BEZEL_MAX", false},
    {gradeItem::Star, "STAR_RATIO_PC_MIN", "STAR_RATIO_PC_MAX", "STAR", nullptr, true},
    {gradeItem::LowerHalf, "LENGTH_GIRDLE_FACET_MIN", "LENGTH_GIRDLE_FACET_MAX", "LOWERFACET", nullptr, true},
    {gradeItem::Culet, "CULET_PC_MAX", nullptr, "CULET", nullptr, true},
};

}  // namespace

std::string MainIIDGR::LGIAClass() {
    gradeExportSubGrades();
    vb::step([&] {
        result[gradeItem::GirdleBone].word =
            vb::UCase(fnc().eDescription(vb::Val(result.girdle[3].value), "GIRDLE_DESCRIPTION"));
    });
    CutDowngrades run;
    run.start = run.running = proportionsClass(baseSerial(worstExportSubGrade()));
    // The downgrade rules in the order they apply; each may only make the grade worse.
    using Rule = void (MainIIDGR::*)(CutDowngrades&);
    static constexpr Rule kRules[] = {
        &MainIIDGR::girdleDescriptionRule,
        &MainIIDGR::culetSizeRule,
        &MainIIDGR::diggingPaintingRule,
        &MainIIDGR::symmetryRule,
    };
    for (const Rule rule : kRules) vb::step([&] { (this->*rule)(run); });

    // The final serial, which the recut steps compare the sub-grades with.
    result.serial = vb::CStr(run.running);
    vb::step([&] { GirdleDescClass(); });
    std::string name;
    vb::step([&] { name = fnc().eClassName(run.running); });
    vb::step([&] { result.colour = fnc().eClassColor(run.running).toText(); });
    return name;
}

void MainIIDGR::gradeExportSubGrades() {
    GiaLabTables& t = fnc();
    const ExportValues exportValue = exportValues();
    const bool newer = carbonExport();
    const bool semi = semiPolished() == 1;
    const bool scanned = measured();
    for (const ExportSubGrade& s : kExportSubGrades) {
        // A stone file holds no extremes: a sub-grade it gives no value for is not graded
        // ("-"), and counts for nothing.
        if (!scanned && !(exportValue.has(s.key) && (!s.maxKey || exportValue.has(s.maxKey)))) {
            SubGrade& sub = result[s.item];
            sub.serial = sub.name = std::string(1, '-');
            sub.colour.clear();
            continue;
        }
        vb::step([&] {
            std::string serial("0");
            if (!(s.bestWhenSemiPolished && semi)) {
                int32_t worst = 0;
                if (newer && s.newerKey) {
                    worst = t.eGetData(exportValue(s.newerKey), s.table);
                } else {
                    worst = t.eGetData(exportValue(s.key), s.table);
                    if (s.maxKey) worst = std::max(worst, t.eGetData(exportValue(s.maxKey), s.table));
                }
                serial = vb::CStr(static_cast<double>(worst));
            }
            result[s.item].serial = serial;
        });
    }
}

int16_t MainIIDGR::worstExportSubGrade() {
    int16_t m = -99;
    for (const ExportSubGrade& s : kExportSubGrades)
        vb::step([&] { m = std::max(m, vb::CInt(vb::Val(result[s.item].serial))); });
    return m;
}

int16_t MainIIDGR::baseSerial(int16_t worstSubGrade) {
    int16_t p = 0;
    vb::step([&] { p = vb::CInt(vb::Val(AGSGClass(vb::Val(Table), Pavilion, Crown))); });
    const int16_t base = p > worstSubGrade ? p : worstSubGrade;
    // A proportion serial as bad as the worst sub-grade stands for the three angles.
    if (p >= worstSubGrade)
        for (const gradeItem::Item i : {gradeItem::PavilionAngle, gradeItem::CrownAngle, gradeItem::Table})
            result[i].serial = vb::CStr(p);
    // The base serial stands where the GIA engine keeps its grid grade.
    result[gradeItem::Proportions].serial = vb::CStr(base);
    return base;
}

int16_t MainIIDGR::proportionsClass(int16_t base) {
    if (!proportionsNamed) return base;
    // A table not graded (a stone file without the extremes) has no class.
    const std::string& table = result[gradeItem::Table].serial;
    const std::optional<int16_t> named = proportionsNamed(
        *this, vb::IsNumeric(table) ? std::optional<int16_t>(vb::CInt(std::string_view(table))) : std::nullopt);
    if (!named) return base;
    // The class named is the proportions' own: the table's sub-grade names it, as the grid
    // class does on the GIA engine, and the stone's downgrades still lower it.
    result[gradeItem::Table].serial = result[gradeItem::Proportions].serial = vb::CStr(*named);
    return *named;
}

PaintingAngles MainIIDGR::paintingAngles() {
    // The stone shown's painting values are kept rounded for the GIA border-line check.
    PaintingAngles a;
    const ParamArray& params = gradedValues();
    vb::step([&] { a.crown = xPublicVar::RoundOff(vb::Val(params[stone::CrownPainting]), 1); });
    vb::step([&] { a.pavilion = xPublicVar::RoundOff(vb::Val(params[stone::PavilionPainting]), 1); });
    if (!gradesStoneShown()) return a;
    program_.input.GiaRoundedParams.CrownPainting = a.crown;
    program_.input.GiaRoundedParams.PavilionPainting = a.pavilion;
    return a;
}

bool MainIIDGR::symmetryCounts() const {
    // Not while the recut search drives the values.
    return !recutValues();
}

}  // namespace facetrix
