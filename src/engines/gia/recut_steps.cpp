// The engines' steps of the recut search: the girdle adjustment, the table-range
// suggestions, the automatic suggestion (star, lower half, culet, girdle, proportions,
// spread) and the two total-height corrections.

#include <cmath>

#include "common/division.h"
#include "common/round_off.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "program.h"
#include "common/grading_state.h"
#include "engines/engine_state.h"
#include "input/input_state.h"
#include "input/weight_estimate.h"
#include "vb/number.h"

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
    const double cls = vb::CDbl(Class);
    const double totalDepth = vb::CDbl(p[31]);
    const double girdle = vb::CDbl(p[12]);

    std::string newPavilion;
    if (cls == 1 && totalDepth > 62.6 && girdle > 4.64) newPavilion = "40.69";
    else if (cls >= 2 && totalDepth > 63.5 && girdle > 5.74) newPavilion = "40.69";
    else if (const double pavilion = vb::CDbl(p[4]); cls == 1 && pavilion < 40.7) newPavilion = "40.71";
    else if (cls >= 2 && pavilion < 40.6) newPavilion = "40.6";
    if (!newPavilion.empty()) {
        p[4] = newPavilion;
        program_.grading.ChangedParamIndex = 4;
        if (SuggestionWindow* window = program_.engines.host().suggestionWindow()) {
            window->setChangedParamIndex(4);
            window->UpdateData(false);
        }
        return 1;
    }

    double low = 0, high = 0;
    if (cls == 1) low = 1.25, high = 2.94;
    else if (cls >= 2) low = 1.2, high = 4.14;
    else return 0;
    const double smallest = vb::Val(p[26]), largest = vb::Val(p[28]);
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
    return t.eGetSuggestion(table, pavilion, crown, pDiameter, star, cGrade, sLabs, sField);
}

double GiaFamilyEngine::eAutoSuggestion(double pTable, double pPavilion, double pCrown, double pCrownH,
                                        double pDiameter, double pStar, int16_t cGrade, int16_t sLabs,
                                        int16_t sField, int16_t) {
    // Without a grade of the stone, or at the best grade, there is nothing to improve on.
    if (!vb::IsNumeric(Class) || vb::Val(Class) <= 0) return 0;
    GiaLabTables& t = fnc();
    auto& p = program_.input.StoneParams;
    const double grade = vb::Val(Class);
    auto isGrade = [&](const std::string& serial) { return vb::Val(serial) == grade; };

    // Star and lower half always; then the first of culet, girdle, proportions, spread.
    const double starBefore = vb::Val(p[11]);
    if (vb::Val(StarSerial) > 3) {
        if (isGrade(StarSerial))
            t.eGetAutoData("STAR", vb::CInt(vb::Val(StarSerial) - 2), 11, vb::CDbl(p[11]));
        StarSerial = std::string("1");
    } else if (isGrade(StarSerial)) {
        t.eGetAutoData("STAR", vb::CInt(vb::Val(StarSerial)), 11, vb::CDbl(p[11]));
    }
    if (vb::Val(StarSerial) > 0) t.eGetAutoStarCalc(starBefore, StarSerial);
    if (isGrade(LowerSerial)) t.eGetAutoData("LOWERFACET", vb::CInt(vb::Val(LowerSerial)), 43, vb::CDbl(p[43]));

    if (isGrade(CuletSerial)) {
        if (program_.gia.ApplyCuletCorrection) program_.gia.ApplyCuletCorrection(program_);
        setFBox(program_, 6);
        return 0;
    }
    if (FinalGrdDescID == Class && GirdleDescClass_Ivro(BezelSerial, BoneSerial, NarrowSerial) != 0) return 0;
    if (grade == cGrade)
        return t.eAutoSuggestion(xPublicVar::RoundOff(pTable, 0), t.FormatPavilion(vb::CStr(pPavilion), sLabs),
                                 t.FormatCrown(vb::CStr(pCrown), sLabs), pCrownH, pDiameter,
                                 t.FormatStar(vb::CStr(pStar), sLabs), cGrade, sLabs, sField);
    if (isGrade(SpreadSerial)) {
        double& spread = program_.input.SpreadPercent;
        t.eGetAutoData("SPREAD", vb::CInt(vb::Val(SpreadSerial) - 1), 35, spread);
        // Thinning the girdle makes a stone lighter; where that cannot reach the target
        // (a spread that grows as the girdle thins, a target of 0) the passes are bounded,
        // and they stop before any girdle would go below 0.
        auto girdleLeft = [&] {
            for (int i = 12; i <= 28; i += 2)
                if (vb::Val(p[static_cast<size_t>(i)]) - kSpreadGirdleStep < -1e-9) return false;
            return true;
        };
        for (int pass = 0;
             pass < kSpreadSteps && std::fabs(vb::Val(p[35])) <= std::fabs(spread) && girdleLeft(); ++pass) {
            for (int i = 12; i <= 28; i += 2)
                p[static_cast<size_t>(i)] = vb::CStr(vb::Val(p[static_cast<size_t>(i)]) - kSpreadGirdleStep);
            const double w = xWGT::EstimateWeightSpread(
                program_.input, p[36], xPublicVar::RoundOff(vb::Val(p[1]), 3), vb::Val(p[4]), vb::Val(p[5]),
                vb::Val(p[7]), vb::Val(p[8]), vb::Val(p[2]), vb::Val(p[31]), vb::Val(p[12]), vb::Val(p[18]),
                vb::Val(p[24]), vb::Val(p[33]));
            p[40] = vb::CStr(std::floor(w * program_.input.WeightFactor * 10000) / 10000);
        }
        setFBox(program_, 6);
        p[35] = vb::CStr(spread);
        return 899;
    }
    return 0;
}

namespace {
// The total depth the main window's box shows, without its unit suffix.
double shownTotalDepth(const std::string& box) { return vb::Val(box.substr(0, box.empty() ? 0 : box.size() - 1)); }
}  // namespace

void GiaFamilyEngine::Decr_TotalHgt_AtLAst(bool flag) {
    for (const std::string* s : {&BezelSerial, &BoneSerial, &NarrowSerial, &StarSerial, &LowerSerial, &CuletSerial,
                                 &SpreadSerial})
        if (vb::Val(*s) != 0) return;
    if (flag || vb::Val(TotalDepthSerial) != 1) return;
    auto& p = program_.input.StoneParams;
    const double b = shownTotalDepth(boxText(31));
    const double d = vb::CDbl(vb::CStr(divide(std::fabs(b - vb::CDbl(p[31])) * 100, b)));
    const double n = xPublicVar::RoundOff(d / 0.15, 0);
    p[4] = vb::CStr(vb::CDbl(p[4]) - n / 10);
}

void GiaFamilyEngine::Decr_TotalHgt_AtFinal(bool flag) {
    if (flag || vb::Val(TotalDepthSerial) != 1) return;
    auto& p = program_.input.StoneParams;
    const double b = shownTotalDepth(boxText(31));
    const double d = vb::CDbl(vb::CStr(divide(std::fabs(b - 63) * 100, b)));
    const double n = xPublicVar::RoundOff(d / 0.15, 0);
    p[8] = vb::CStr(vb::CDbl(p[8]) - n / 10);
}

}  // namespace facetrix
