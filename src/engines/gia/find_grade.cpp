// The GIA-family engine object: FindGrade, which stores and snaps the stone's values
// into the engine's fields and runs its grade routine, the five-step rule, and the
// helpers the engines' steps share.

#include "common/laboratory.h"
#include "common/round_off.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "engines/gia/gia_trial_grader.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <cmath>

namespace facetrix {

namespace {
// The number value of a text written back as text: "-" and "" become "0".
std::string numberText(const std::string& text) { return vb::CStr(vb::Val(text)); }
}  // namespace

double fiveStep(double value, double& remainder) {
    const double r = xPublicVar::RoundOff(value, 0);
    const int32_t m = vb::Mod(r, 5);
    remainder = m;
    return m > 2.5 ? r + 5 - m : r - m;
}

GiaLabTables& GiaFamilyEngine::fnc() {
    if (!fnc_) fnc_ = std::make_unique<GiaLabTables>(program_, lab_);
    return *fnc_;
}

// A serial that is no number ("", "-") leaves the target as it was, as the failing step
// would; it is told apart without a failure thrown, as most sub-grades have none.
void GiaFamilyEngine::nameOf(std::string& target, const std::string& serial) {
    if (!vb::IsNumeric(serial)) return;
    vb::step([&] { target = fnc().eClassName(vb::CInt(std::string_view(serial))); });
}

void GiaFamilyEngine::colourOf(std::string& target, const std::string& serial) {
    if (!vb::IsNumeric(serial)) return;
    vb::step([&] { target = fnc().eClassColor(vb::CInt(std::string_view(serial))).toText(); });
}

std::string GiaFamilyEngine::boxText(int index) const { return mainwin::boxText(program_, index); }

std::string GiaFamilyEngine::FindGrade(
    const std::string& pTable, const std::string& pPavilion, const std::string& pCrown, const std::string& pBezelMin,
    const std::string& pBezelMax, const std::string& pNarrowMin, const std::string& pNarrowMax,
    const std::string& pBoneMin, const std::string& pBoneMax, const std::string& pCuletPC, const std::string& pSpread,
    const std::string& pLengthGirdleFacet, const std::string& pStar, const std::string& pGIRDLE_WAVY,
    const std::string& pDIG_PAINT_PAV, const std::string& pDIG_PAINT_CRN, const std::string& pTotalHeight,
    const std::string& pDigPaint, const std::string& pGirdleThickness, const std::string& pTotalHeight_GIA) {
    const KeptClassNames names(fnc().shared());
    fnc().OpenConnection();
    // A laboratory whose database did not open grades nothing: its lookups would all fail
    // and leave the best serial.
    if (!fnc().connectionSet() || !fnc().connection().isOpen()) return "";

    Table = vb::CStr(xPublicVar::RoundOff(vb::Val(pTable), 0));
    Pavilion = vb::CStr(snapPavilion(numberText(pPavilion)));
    Crown = vb::CStr(fnc().FormatCrown(numberText(pCrown), lab::GIA));
    BezelMin = numberText(pBezelMin);
    BezelMax = numberText(pBezelMax);
    BoneMin = numberText(pBoneMin);
    BoneMax = numberText(pBoneMax);
    NarrowMin = numberText(pNarrowMin);
    NarrowMax = numberText(pNarrowMax);
    GirdleThickness = numberText(pGirdleThickness);
    Culet = numberText(pCuletPC);
    program_.input.SpreadPercent = vb::Val(pSpread);
    Lower = numberText(pLengthGirdleFacet);
    Star = numberText(pStar);
    GIRDLE_WAVY = numberText(pGIRDLE_WAVY);
    DIG_PAINT_CRN = vb::CStr(std::fabs(vb::Val(pDIG_PAINT_CRN)));
    DIG_PAINT_PAV = vb::CStr(std::fabs(vb::Val(pDIG_PAINT_PAV)));
    TotalDepth = numberText(pTotalHeight);
    DigPaint = numberText(pDigPaint);
    eDigPaint = vb::CStr(std::fabs(vb::Val(pDigPaint)));
    TotalDepth_GIA = numberText(pTotalHeight_GIA);
    StarFacetValue = fiveStep(vb::Val(pStar), program_.engines.databases().FiveStepRemainder);
    LowerFacetValue = fiveStep(vb::Val(Lower), program_.engines.databases().FiveStepRemainder);
    CuletDesc = fnc().eDescription(vb::Val(Culet), "CULET_DESCRIPTION");

    beforeGrade();
    gradeFault_ = false;
    const std::string result = gradeEntry();
    // A grading that could not grade (its data files are out of order) leaves no names.
    if (!gradeFault_) AllClassName();
    return result;
}

void GiaFamilyEngine::clearGrade() {
    gradeFault_ = true;
    for (std::string* f : {&ClassGIA,
                           &Class,
                           &GrdMxDesc,
                           &GrdMnDesc,
                           &GrdMxValue,
                           &GrdMnValue,
                           &TBCClass,
                           &TBCColor,
                           &BezelSerial,
                           &BezelClass,
                           &BezelColor,
                           &shownBezelSerial,
                           &shownBoneSerial,
                           &shownNarrowSerial,
                           &shownGirdleThicknessSerial,
                           &shownTotalDepthSerial,
                           &shownGirdleWavySerial,
                           &shownCrownPaintingSerial,
                           &shownPavilionPaintingSerial,
                           &shownCuletSerial,
                           &shownSpreadSerial,
                           &shownDigPaintSerial,
                           &shownTotalDepthGiaSerial,
                           &bestClassName,
                           &shownBezelClass,
                           &shownBoneClass,
                           &shownNarrowClass,
                           &shownTotalDepthClass,
                           &shownGirdleThicknessClass,
                           &shownTotalDepthGiaClass,
                           &shownGirdleWavyClass,
                           &shownDigPaintClass,
                           &shownCuletClass,
                           &shownSpreadClass,
                           &GrdThkSerial,
                           &GrdThkClass,
                           &GrdThkColor,
                           &BoneSerial,
                           &BoneClass,
                           &BoneColor,
                           &NarrowSerial,
                           &NarrowClass,
                           &NarrowColor,
                           &GirdleType,
                           &GirdleTypeColor,
                           &TotalDepthSerial,
                           &TotalDepthClass,
                           &TotalDepthColor,
                           &TotalDepth_GIASerial,
                           &TotalDepth_GIAClass,
                           &TotalDepth_GIAColor,
                           &StarSerial,
                           &StarClass,
                           &StarColor,
                           &GIRDLE_WAVYSerial,
                           &GIRDLE_WAVYClass,
                           &GIRDLE_WAVYColor,
                           &DIG_PAINT_CRNSerial,
                           &DIG_PAINT_CRNClass,
                           &DIG_PAINT_CRNColor,
                           &DIG_PAINT_PAVSerial,
                           &DIG_PAINT_PAVClass,
                           &DIG_PAINT_PAVColor,
                           &DIG_PAINT_SUMSerial,
                           &DIG_PAINT_SUMClass,
                           &DIG_PAINT_SUMColor,
                           &LowerSerial,
                           &LowerClass,
                           &LowerColor,
                           &CuletSerial,
                           &CuletClass,
                           &CuletColor,
                           &CuletDescColor,
                           &SpreadSerial,
                           &SpreadClass,
                           &SpreadColor,
                           &DigPaintSerial,
                           &DigPaintClass,
                           &DigPaintColor,
                           &BezelMinDesc,
                           &BezelMaxDesc,
                           &BoneMinDesc,
                           &BoneMaxDesc,
                           &NarrowMaxDesc,
                           &NarrowMinDesc,
                           &FinalGrdDesc,
                           &FinalGrdDescID,
                           &FinalGrdClass,
                           &FinalGrdColor})
        f->clear();
    for (vb::Variant* c :
         {&BezelMaxColor, &BezelMinColor, &BoneMaxColor, &BoneMinColor, &NarrowMaxColor, &NarrowMinColor})
        *c = vb::Variant();
    for (int16_t* id :
         {&BezelMaxDescID, &BezelMinDescID, &BoneMaxDescID, &BoneMinDescID, &NarrowMaxDescID, &NarrowMinDescID})
        *id = 0;
}

double MainGIA::snapPavilion(const std::string& value) { return fnc().FormatPavilion(value, lab::GIA); }
double MainIIDGR::snapPavilion(const std::string& value) { return fnc().FormatPavilion_1(value, lab::IIDGR); }

std::string MainGIA::LGClass() {
    std::string result;
    vb::step([&] { result = LGIAClass(); });
    return result;
}

// The sub-grades make the IIDGR grade: a band table that could not be read would count
// as its best band, so such a grading gives no grade.
std::string MainIIDGR::LiClass() {
    GradingDatabases& shared = fnc().shared();
    shared.UnreadTable.clear();
    std::string result;
    vb::step([&] { result = LGIAClass(); });
    if (!shared.UnreadTable.empty()) {
        reportUnreadTable(shared, lab::IIDGR);
        clearGrade();
        return "";
    }
    return result;
}

GiaState::GiaState() = default;
GiaState::~GiaState() = default;

MainGIA& GiaState::GIAEngine(Program& program) {
    if (!gia_) {
        gia_ = std::make_unique<MainGIA>(program);
        // The grading-database services grade their suggestion trials with it.
        trials_ = std::make_unique<GiaEngineTrials>(*gia_);
        program.engines.host().gia = trials_.get();
    }
    return *gia_;
}

MainIIDGR& GiaState::IIDGREngine(Program& program) {
    if (!iidgr_) iidgr_ = std::make_unique<MainIIDGR>(program);
    return *iidgr_;
}

}  // namespace facetrix
