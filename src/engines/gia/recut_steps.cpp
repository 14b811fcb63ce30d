// The engines' steps of the recut search: the girdle adjustment, the table-range
// suggestions, the automatic suggestion (star, lower half, culet, girdle, proportions,
// spread) and the two total-height corrections.

#include "common/division.h"
#include "common/grading_state.h"
#include "common/round_off.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "input/input_state.h"
#include "input/stone_params.h"
#include "input/weight_estimate.h"
#include "program.h"
#include "vb/number.h"

#include <cmath>

namespace facetrix {

namespace {
void setFBox(Program& program, int16_t value) {
    if (SuggestionWindow* window = program.engines.host().suggestionWindow()) window->setFBox(value);
}

// Passes of the spread step at most: each thins the nine girdle values by 0.2 %, so
// this allows up to 5 % of girdle, more than any girdle holds.
constexpr int kSpreadSteps = 25;
constexpr double kSpreadGirdleStep = 0.2;
}  // namespace

int GiaFamilyEngine::GirdleDescClass_Ivro(std::string&, std::string&, std::string&) {
    auto& p = program_.input.StoneParams;
    const double cls = vb::CDbl(result.serial);
    const double totalDepth = vb::CDbl(p[stone::TotalDepth]);
    const double girdle = vb::CDbl(p[stone::GirdleBezel]);

    std::string newPavilion;
    if (cls == 1 && totalDepth > 62.6 && girdle > 4.64)
        newPavilion = "40.69";
    else if (cls >= 2 && totalDepth > 63.5 && girdle > 5.74)
        newPavilion = "40.69";
    else if (const double pavilion = vb::CDbl(p[stone::PavilionAngle]); cls == 1 && pavilion < 40.7)
        newPavilion = "40.71";
    else if (cls >= 2 && pavilion < 40.6)
        newPavilion = "40.6";
    if (!newPavilion.empty()) {
        p[stone::PavilionAngle] = newPavilion;
        program_.grading.ChangedParamIndex = stone::PavilionAngle;
        if (SuggestionWindow* window = program_.engines.host().suggestionWindow()) {
            window->setChangedParamIndex(stone::PavilionAngle);
            window->UpdateData(false);
        }
        return 1;
    }

    double low = 0, high = 0;
    if (cls == 1)
        low = 1.25, high = 2.94;
    else if (cls >= 2)
        low = 1.2, high = 4.14;
    else
        return 0;
    const double smallest = vb::Val(p[stone::GirdleNarrowMin]), largest = vb::Val(p[stone::GirdleNarrowMax]);
    auto adjust = [&](double value, double bound) {
        if (program_.gia.LowerGirdleNarrow) program_.gia.LowerGirdleNarrow(program_, value, bound);
        return 1;
    };
    if (smallest < low) return adjust(smallest, low);
    if (largest < low) return adjust(largest, low);
    if (smallest > high) return adjust(smallest, high);
    if (largest > high) return adjust(largest, high);
    return 0;
}

SuggestionArray GiaFamilyEngine::eGetSuggestion(double pTable, double pPavilion, double pCrown, double pDiameter,
                                                double pStar, int16_t cGrade, int16_t sLabs, int16_t sField) {
    GiaLabTables& t = fnc();
    const double table = xPublicVar::RoundOff(pTable, 0);
    const double pavilion = t.FormatPavilion(vb::CStr(pPavilion), sLabs);
    const double crown = t.FormatCrown(vb::CStr(pCrown), sLabs);
    const double star = t.FormatStar(vb::CStr(pStar), sLabs);
    // The engine grades by its grade grid, which leaves the work table as the last recut
    // search filled it (or empty): it is filled for the stone's table before it is searched.
    AGSGClass(table, vb::CStr(pavilion), vb::CStr(crown));
    return t.eGetSuggestion(table, pavilion, crown, pDiameter, star, cGrade, sLabs, sField);
}

namespace {

// The star and the lower half, each moved onto the nearest bound of its next better band
// when it holds the grade; a star of a serial above 3 is taken from two bands better and
// its serial then counts as 1. The star length is then moved within its class.
void moveStarAndLowerHalf(GiaFamilyEngine& engine, GiaLabTables& t, ParamArray& p, double grade) {
    auto isGrade = [&](const std::string& serial) { return vb::Val(serial) == grade; };
    std::string& starSerial = engine.result[gradeItem::Star].serial;
    const double starBefore = vb::Val(p[stone::Star]);
    if (vb::Val(starSerial) > 3) {
        if (isGrade(starSerial))
            t.eGetAutoData("STAR", vb::CInt(vb::Val(starSerial) - 2), stone::Star, vb::CDbl(p[stone::Star]));
        starSerial = std::string("1");
    } else if (isGrade(starSerial)) {
        t.eGetAutoData("STAR", vb::CInt(vb::Val(starSerial)), stone::Star, vb::CDbl(p[stone::Star]));
    }
    if (vb::Val(starSerial) > 0) t.eGetAutoStarCalc(starBefore, starSerial);
    if (isGrade(engine.result[gradeItem::LowerHalf].serial))
        t.eGetAutoData("LOWERFACET", vb::CInt(vb::Val(engine.result[gradeItem::LowerHalf].serial)), stone::LowerHalf,
                       vb::CDbl(p[stone::LowerHalf]));
}

// The culet corrected as the recut corrects it; its values are written (fBox 6).
double correctCulet(Program& program) {
    if (program.gia.ApplyCuletCorrection) program.gia.ApplyCuletCorrection(program);
    setFBox(program, 6);
    return 0;
}

// The spread moved onto the bound of its next better band, then the girdle thinned pass
// by pass, the weight estimated again after each, while the spread shown is not above
// the target. Returns WholeSetChanged: the values are written (fBox 6).
double thinGirdleForSpread(Program& program, GiaLabTables& t, const std::string& spreadSerial) {
    auto& p = program.input.StoneParams;
    double& spread = program.input.SpreadPercent;
    t.eGetAutoData("SPREAD", vb::CInt(vb::Val(spreadSerial) - 1), stone::Spread, spread);
    // Thinning the girdle makes a stone lighter; where that cannot reach the target
    // (a spread that grows as the girdle thins, a target of 0) the passes are bounded,
    // and they stop before any girdle would go below 0.
    auto girdleLeft = [&] {
        for (int i = stone::GirdleBezel; i <= stone::GirdleNarrowMax; i += 2)
            if (vb::Val(p[static_cast<size_t>(i)]) - kSpreadGirdleStep < -1e-9) return false;
        return true;
    };
    for (int pass = 0; pass < kSpreadSteps && std::fabs(vb::Val(p[stone::Spread])) <= std::fabs(spread) && girdleLeft();
         ++pass) {
        for (int i = stone::GirdleBezel; i <= stone::GirdleNarrowMax; i += 2)
            p[static_cast<size_t>(i)] = vb::CStr(vb::Val(p[static_cast<size_t>(i)]) - kSpreadGirdleStep);
        const double w = xWGT::EstimateWeightSpread(
            program.input, p[stone::CuttingType], xPublicVar::RoundOff(vb::Val(p[stone::Diameter]), 3),
            vb::Val(p[stone::PavilionAngle]), vb::Val(p[stone::PavilionDepth]), vb::Val(p[stone::CrownAngle]),
            vb::Val(p[stone::CrownHeight]), vb::Val(p[stone::Table]), vb::Val(p[stone::TotalDepth]),
            vb::Val(p[stone::GirdleBezel]), vb::Val(p[stone::GirdleBone]), vb::Val(p[stone::GirdleNarrow]),
            vb::Val(p[stone::Culet]));
        p[stone::EstimatedWeight] = vb::CStr(std::floor(w * program.input.WeightFactor * 10000) / 10000);
    }
    setFBox(program, 6);
    p[stone::Spread] = vb::CStr(spread);
    return stone::WholeSetChanged;
}

}  // namespace

double GiaFamilyEngine::eAutoSuggestion(double pTable, double pPavilion, double pCrown, double pCrownH,
                                        double pDiameter, double pStar, int16_t cGrade, int16_t sLabs, int16_t sField,
                                        int16_t) {
    // Without a grade of the stone, or at the best grade, there is nothing to improve on.
    if (!vb::IsNumeric(result.serial) || vb::Val(result.serial) <= 0) return 0;
    GiaLabTables& t = fnc();
    const double grade = vb::Val(result.serial);

    // Star and lower half always; then the first of culet, girdle, proportions, spread.
    moveStarAndLowerHalf(*this, t, program_.input.StoneParams, grade);
    if (vb::Val(result[gradeItem::Culet].serial) == grade) return correctCulet(program_);
    if (result[gradeItem::FinalGirdle].serial == result.serial &&
        GirdleDescClass_Ivro(result[gradeItem::GirdleBezel].serial, result[gradeItem::GirdleBone].serial,
                             result[gradeItem::GirdleNarrow].serial) != 0)
        return 0;
    if (grade == cGrade)
        return t.eAutoSuggestion(xPublicVar::RoundOff(pTable, 0), t.FormatPavilion(vb::CStr(pPavilion), sLabs),
                                 t.FormatCrown(vb::CStr(pCrown), sLabs), pCrownH, pDiameter,
                                 t.FormatStar(vb::CStr(pStar), sLabs), cGrade, sLabs, sField);
    if (vb::Val(result[gradeItem::Spread].serial) == grade)
        return thinGirdleForSpread(program_, t, result[gradeItem::Spread].serial);
    return 0;
}

namespace {
// The total depth the main window's box shows, without its unit suffix.
double shownTotalDepth(const std::string& box) { return vb::Val(box.substr(0, box.empty() ? 0 : box.size() - 1)); }
}  // namespace

void GiaFamilyEngine::Decr_TotalHgt_AtLAst(bool flag) {
    for (const std::string* s :
         {&result[gradeItem::GirdleBezel].serial, &result[gradeItem::GirdleBone].serial,
          &result[gradeItem::GirdleNarrow].serial, &result[gradeItem::Star].serial,
          &result[gradeItem::LowerHalf].serial, &result[gradeItem::Culet].serial, &result[gradeItem::Spread].serial})
        if (vb::Val(*s) != 0) return;
    if (flag || vb::Val(result[gradeItem::TotalDepth].serial) != 1) return;
    auto& p = program_.input.StoneParams;
    const double b = shownTotalDepth(boxText(stone::TotalDepth));
    const double d = vb::CDbl(vb::CStr(divide(std::fabs(b - vb::CDbl(p[stone::TotalDepth])) * 100, b)));
    const double n = xPublicVar::RoundOff(d / 0.15, 0);
    p[stone::PavilionAngle] = vb::CStr(vb::CDbl(p[stone::PavilionAngle]) - n / 10);
}

void GiaFamilyEngine::Decr_TotalHgt_AtFinal(bool flag) {
    if (flag || vb::Val(result[gradeItem::TotalDepth].serial) != 1) return;
    auto& p = program_.input.StoneParams;
    const double b = shownTotalDepth(boxText(stone::TotalDepth));
    const double d = vb::CDbl(vb::CStr(divide(std::fabs(b - 63) * 100, b)));
    const double n = xPublicVar::RoundOff(d / 0.15, 0);
    p[stone::CrownHeight] = vb::CStr(vb::CDbl(p[stone::CrownHeight]) - n / 10);
}

}  // namespace facetrix
