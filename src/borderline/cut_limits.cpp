// The cut border viewer's layouts per laboratory and the loader of the cut
// allowances. None traps errors: the callers decide how a failure ends.

#include "borderline/cut_limits.h"

#include "borderline/border_viewer.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/cut_geometry.h"
#include "common/main_api.h"
#include "common/profile_readers.h"
#include "common/round_off.h"
#include "engines/gia/gia_state.h"
#include "forms/forms.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "program.h"
#include "vb/number.h"
#include "vb/text.h"

#include <string>
#include <vector>

namespace facetrix::LimitGridLayout {

namespace {

// Both markers are negative so that they can never equal a box index. valueText must test them
// before its cast to size_t, which would turn them into huge indexes.
constexpr int kLgm = -1;   // the row shows the stone's LGM value
constexpr int kNone = -2;  // the row shows no value

// The caption is also the registry name of the row's allowance, after LoadCutLimits has cut it to
// 17 characters. Rewording one loses the allowance stored under the old name; "GIRDLE NARROW MIN"
// already fills all 17.
struct CutRow {
    const char* caption;
    int box;  // the parameter box whose text the row shows
};

FrmLimit& viewer(Program& program) { return program.forms.get<FrmLimit>(program); }

// A box index outside ShownParams throws from at(), and the error passes through the layout to
// whoever asked for it.
std::string valueText(Program& program, int box) {
    if (box == kNone) return "";
    if (box == kLgm) return program.input.LgmValue;
    return program.input.ShownParams.at(static_cast<std::size_t>(box));
}

// Rows from 2 on: caption in column 0, the value in column 1; then the allowances.
void layOut(Program& program, int rows, const std::vector<CutRow>& table) {
    auto& MSF = viewer(program).MSF;
    // The count must be the table's size plus the two heading rows: the nine AGS rows need 11. A
    // smaller number would leave the last rows outside the grid.
    MSF.setRows(rows);
    int r = 2;
    for (const CutRow& row : table) {
        MSF.setTextMatrix(r, 0, row.caption);
        if (row.box != kNone) MSF.setTextMatrix(r, 1, valueText(program, row.box));
        ++r;
    }
    // Comes last because it takes the number of allowances from the rows set here.
    LoadCutLimits(program);
}

// The value rounded for the captions; a missing value ("-") shows 0.
std::string rounded(const vb::Variant& value, int16_t digits) {
    // Only text that is no number is caught; numeric text such as "57.26" goes on to the rounding
    // like a number.
    if (value.isText() && !vb::IsNumeric(value.text())) return "0";
    return vb::CStr(xPublicVar::RoundOff(value, digits));
}

// "Table Border" at 1: the TABLE allowance is read like the others.
bool tableAllowanceStored(const std::string& option) { return vb::IsNumeric(option) && vb::CDbl(option) == 1; }

// 0.012 mm of table width in % of the GIA-rounded diameter, which is first taken from
// the scan export's diameters when it was never set.
float computedTableAllowance(Program& program) {
    // A reference into the input state: a diameter worked out below stays there for later users
    // and is not worked out again.
    auto& diameter = program.input.GiaRoundedParams.Diameter;
    // Zero stands for a diameter not yet set.
    if (giaRoundedNumber(diameter) == 0) {
        const auto number = [&](const char* key) {
            return vb::Val(xProfileString::ReadNumericalParameter(program, key));
        };
        diameter =
            xPublicVar::RoundOff(vb::Variant(geometry::meanExtremeDiameter(
                                     number("DIAMETER_MM_MIN"), number("DIAMETER_MM_MAX"), number("DIAMETER_MM"))),
                                 3);
    }
    // Read again, since the block above may just have filled it; it can still be 0 when the export
    // holds no diameters, and the division below must not see that.
    const double d = giaRoundedNumber(diameter);
    // Without any diameter the allowance has no value: the row gets none (0).
    if (d == 0) return 0;
    // For a diameter of 6.5 this is 1.2 / 6.5 = 0.1846, rounded to 0.18; for 4.0 it is 0.30. The
    // smaller the stone, the wider the allowance.
    return static_cast<float>(vb::Round((0.012 * 100) / d, 2));
}

}  // namespace

// The order of the rows fixes where each allowance lands: row r fills BorderLimits at r - 2, so
// TABLE is 0 and CULET, in row 10, is 8. Moving a row here or in another layout moves its
// allowance too.
void LayoutGridAGS(Program& program) {
    layOut(program, 11,
           {{"TABLE", stone::Table},
            {"PAVILION", stone::PavilionAngle},
            {"CROWN", stone::CrownAngle},
            {"STAR", stone::Star},
            {"LOWER HALVES", stone::LowerGirdleDepth},
            {"GIRDLE BEZEL MAX", stone::GirdleBezelMax},
            {"GIRDLE BONE MAX", stone::GirdleBoneMax},
            {"GIRDLE NARROW MIN", stone::GirdleNarrowMin},
            {"CULET", stone::Culet}});
}

// Does not go through layOut because its captions carry values. It keeps the same plan: parameters
// from row 2 on, and the allowances loaded last.
void LayoutGridGIA(Program& program) {
    auto& MSF = viewer(program).MSF;
    const auto& G = program.input.GiaRoundedParams;
    const auto& gia = program.gia;
    // Each row shows the GIA-rounded value of its parameter and the box of the same one.
    struct GiaRow {
        // Padded so that the first 17 characters of the finished caption hold the name alone.
        // "TABLE" with its 12 spaces is followed by " = 57", and cutting at 17 and trimming gives
        // back "TABLE" whatever the value is.
        const char* name;
        int box;
        std::string lookup;  // the grade grid's value, "" for none
    };
    const GiaRow table[] = {
        {"TABLE            ", stone::Table, vb::CStr(gia.GiaGridTable)},
        {"PAVILION         ", stone::PavilionAngle, vb::CStr(gia.GiaGridPavilion)},
        {"CROWN            ", stone::CrownAngle, vb::CStr(gia.GiaGridCrown)},
        {"STAR             ", stone::Star, vb::CStr(gia.GiaGridStar)},
        {"LOWER_HALVES     ", stone::LowerHalf, vb::CStr(gia.GiaGridLower)},
        {"GIRDLE_BEZEL     ", stone::GirdleBezel, vb::CStr(gia.GiaGridGirdle)},
        {"GIRDLE_NARROW_MIN", stone::GirdleNarrowMin, ""},
        {"GIRDLE_NARROW_MAX", stone::GirdleNarrowMax, ""},
        {"DIGGING         ", stone::CrownPainting, ""},
        {"PAINTING        ", stone::PavilionPainting, ""},
    };
    MSF.setRows(12);
    int r = 2;
    for (const GiaRow& row : table) {
        std::string caption = std::string(row.name) + " = " + rounded(giaRoundedValue(G, row.box), 2);
        // Rows without a grade grid value get no empty brackets.
        if (!row.lookup.empty()) caption += "  [ " + row.lookup + " ] ";
        MSF.setTextMatrix(r, 0, caption);
        MSF.setTextMatrix(r, 1, valueText(program, row.box));
        ++r;
    }
    // Row 0 has room for the diameter because the window's load writes its captions there from
    // column 2 on. The rounded diameter stands in column 0 and the stone's own in column 1, both
    // to three decimals.
    MSF.setTextMatrix(0, 0, std::string("DIAMETER         ") + " = " + rounded(G.Diameter, 3));
    MSF.setTextMatrix(0, 1, rounded(vb::Variant(program.input.StoneParams.at(stone::Diameter)), 3));
    LoadCutLimits(program);
}

// This layout takes the girdle from the GirdleBezel and GirdleNarrow boxes, where the AGS one uses
// the maximum and minimum boxes.
void LayoutGridHA(Program& program) {
    layOut(program, 9,
           {{"TABLE", stone::Table},
            {"PAVILION", stone::PavilionAngle},
            {"CROWN", stone::CrownAngle},
            {"LOWER HALVES", stone::LowerGirdleDepth},
            {"GIRDLE BEZEL AVG", stone::GirdleBezel},
            {"GIRDLE NARROW AVG", stone::GirdleNarrow},
            {"CULET", stone::Culet}});
}

// Pavilion and crown each have two rows, angle and depth or height, so each measure has an
// allowance of its own. The last row is no parameter box: kLgm makes valueText show LgmValue
// there.
void LayoutGridHRD09(Program& program) {
    layOut(program, 15,
           {{"TABLE", stone::Table},
            {"PAVILION", stone::PavilionAngle},
            {"PAVILION DEPTH", stone::PavilionDepth},
            {"CROWN", stone::CrownAngle},
            {"CROWN HEIGHT", stone::CrownHeight},
            {"STAR", stone::Star},
            {"LOWER HALVES", stone::LowerGirdleDepth},
            {"GIRDLE BEZEL", stone::GirdleBezel},
            {"TOTAL HEIGHT", stone::TotalDepth},
            {"CULET", stone::Culet},
            {"FISHEYE", stone::FishEye},
            {"KOZIBE", stone::Kozibe},
            {"SUM(A+B)", kLgm}});
}

void LayoutGridUser1(Program& program) {
    layOut(program, 9,
           {{"TABLE", stone::Table},
            {"PAVILION", stone::PavilionAngle},
            {"PAVILION DEPTH", stone::PavilionDepth},
            {"CROWN", stone::CrownAngle},
            {"CROWN HEIGHT", stone::CrownHeight},
            {"GIRDLE BEZEL", stone::GirdleBezel},
            {"TOTAL HEIGHT", stone::TotalDepth}});
}

void LayoutGridUser2(Program& program) {
    layOut(program, 15,
           {{"TABLE", stone::Table},
            {"PAVILION", stone::PavilionAngle},
            {"PAVILION DEPTH", stone::PavilionDepth},
            {"CROWN", stone::CrownAngle},
            {"CROWN HEIGHT", stone::CrownHeight},
            {"STAR", stone::Star},
            {"LOWER HALVES", stone::LowerGirdleDepth},
            {"GIRDLE BEZEL", stone::GirdleBezel},
            {"GIRDLE BONE", stone::GirdleBone},
            {"GIRDLE NARROW", stone::GirdleNarrow},
            {"TOTAL HEIGHT", stone::TotalDepth},
            {"CULET", stone::Culet},
            {"LGM", kLgm}});
}

void LoadCutLimits(Program& program) {
    auto& window = viewer(program);
    auto& MSF = window.MSF;
    auto& ssGrid = window.ssGrid;
    auto& limits = program.borderline.BorderLimits;

    for (int c = 2; c <= 4; ++c) MSF.setTextMatrix(0, c, "Fixed");
    // Must come before the loop, which reads the allowance names from ssGrid and expects its rows
    // to stand level with those of MSF.
    matchLimitsGrid(MSF, ssGrid);

    const std::string key = "SOFTWARE\\Brillora\\Limits\\" + program.borderline.LabRegKey;
    for (int i = 2; i < MSF.Rows(); ++i) {
        // Unless the option is 1, the TABLE allowance is computed from the diameter and the
        // registry is not read, so a TABLE limit saved in the viewer has no effect then.
        if (i == 2 && !tableAllowanceStored(program.app.OptTableBorder)) {
            limits.at(0) = computedTableAllowance(program);
            ssGrid.setTextMatrix(2, 1, vb::CStr(limits.at(0)));
            continue;
        }
        const std::string name = vb::Trim(vb::Left(ssGrid.TextMatrix(i, 0), 17));
        // Val takes the leading number and gives 0 for text without one: a stored "0.5x" counts as
        // 0.5 and "abc" as 0.
        const double allowance = vb::Val(program.common.SettingsApi.RegKeyValues(HKEY_CURRENT_USER, key, name));
        // The number actually used is written back, so the grid shows what the check works with
        // and not the text once typed.
        ssGrid.setTextMatrix(i, 1, vb::CStr(allowance));
        // Row 2 goes to index 0 and row 14, the last of the longest layouts, to index 12. A layout
        // with more rows than BorderLimits has places would throw here.
        limits.at(static_cast<std::size_t>(i - 2)) = vb::CSng(allowance);
    }

    headLimitsGrid(ssGrid);
}

}  // namespace facetrix::LimitGridLayout
