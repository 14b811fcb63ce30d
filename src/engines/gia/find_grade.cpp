// The GIA-family engine object: FindGrade, which stores and snaps the stone's values
// into the engine's fields and runs its grade routine, the five-step rule, and the
// helpers the engines' steps share.

#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/result_views.h"
#include "common/round_off.h"
#include "common/symmetry_state.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "engines/gia/gia_trial_grader.h"
#include "input/graded_stone.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "platform/db/damage_notes.h"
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

const ParamArray& GiaFamilyEngine::gradedValues() const {
    return handed_ ? handed_->valuesFor(lab_) : program_.input.StoneParams;
}

std::string GiaFamilyEngine::shownOrHandedText(int index) const {
    return handed_ ? gradedValues().at(static_cast<std::size_t>(index)) : boxText(index);
}

bool GiaFamilyEngine::recutValues() const { return handed_ ? handed_->recutValues : program_.input.FacetWareValuesSet; }

int16_t GiaFamilyEngine::semiPolished() const {
    return handed_ ? handed_->semiPolished : program_.input.SemiPolishedFlag;
}

bool GiaFamilyEngine::measured() const { return handed_ ? handed_->measured : stoneHasScanExport(program_.input); }

bool GiaFamilyEngine::carbonExport() const { return handed_ ? handed_->carbonExport : program_.input.IsCarbonExport; }

ExportValues GiaFamilyEngine::exportValues() const {
    return handed_ ? ExportValues(program_, *handed_) : ExportValues(program_);
}

GiaGradingFigures& GiaFamilyEngine::figures() { return handed_ ? handedFigures_ : program_.gia; }

GiaResult& GiaFamilyEngine::notes() { return handed_ ? handedNotes_ : program_.gia.result; }

void GiaFamilyEngine::notesWritten() {
    if (!handed_) program_.grading.resultViews->giaNotesWritten(program_.gia.result);
}

double& GiaFamilyEngine::spread() { return handed_ ? handedSpread_ : program_.input.SpreadPercent; }

vb::Variant& GiaFamilyEngine::symGrade() { return handed_ ? handedSymGrade_ : program_.symmetry.SymGrade; }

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
    // and leave the best serial. One found damaged as it opened (a table missing) leaves
    // nothing of an earlier grading, as a table the grading could not read empties it.
    if (!fnc().connectionSet() || !fnc().connection().isOpen()) {
        const std::string& file = fnc().connection().connectionText();
        if (!file.empty() && !db::damageNoted(file).empty()) clearGrade();
        return "";
    }

    Table = vb::CStr(xPublicVar::RoundOff(vb::Val(pTable), 0));
    Pavilion = vb::CStr(snapPavilion(numberText(pPavilion)));
    Crown = vb::CStr(fnc().FormatCrown(numberText(pCrown), lab::GIA));
    const std::string* girdle[] = {&pBezelMin, &pBezelMax, &pBoneMin, &pBoneMax, &pNarrowMin, &pNarrowMax};
    for (size_t i = 0; i < result.girdle.size(); ++i) result.girdle[i].value = numberText(*girdle[i]);
    result[gradeItem::GirdleThickness].value = numberText(pGirdleThickness);
    result[gradeItem::Culet].value = numberText(pCuletPC);
    spread() = vb::Val(pSpread);
    result[gradeItem::LowerHalf].value = numberText(pLengthGirdleFacet);
    result[gradeItem::Star].value = numberText(pStar);
    result[gradeItem::GirdleWavy].value = numberText(pGIRDLE_WAVY);
    result[gradeItem::PaintCrown].value = vb::CStr(std::fabs(vb::Val(pDIG_PAINT_CRN)));
    result[gradeItem::PaintPavilion].value = vb::CStr(std::fabs(vb::Val(pDIG_PAINT_PAV)));
    result[gradeItem::TotalDepth].value = numberText(pTotalHeight);
    result[gradeItem::DigPaint].value = numberText(pDigPaint);
    eDigPaint = vb::CStr(std::fabs(vb::Val(pDigPaint)));
    result[gradeItem::TotalDepthGia].value = numberText(pTotalHeight_GIA);
    StarFacetValue = fiveStep(vb::Val(pStar), program_.engines.databases().FiveStepRemainder);
    LowerFacetValue =
        fiveStep(vb::Val(result[gradeItem::LowerHalf].value), program_.engines.databases().FiveStepRemainder);
    result[gradeItem::Culet].word = fnc().eDescription(vb::Val(result[gradeItem::Culet].value), "CULET_DESCRIPTION");

    beforeGrade();
    gradeFault_ = false;
    const std::string name = gradeEntry();
    // A grading that could not grade (its data files are out of order) leaves no names.
    if (!gradeFault_) AllClassName();
    return name;
}

std::string GiaFamilyEngine::FindGrade(const GiaInputs& in) {
    return FindGrade(in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7], in[8], in[9], in[10], in[11], in[12],
                     in[13], in[14], in[15], in[16], in[17], in[18], in[19]);
}

std::string GiaFamilyEngine::FindGrade(const GradedStone& stone, const GiaInputs& in) {
    // The stone is the engine's for this grading alone, however it ends.
    struct Handed {
        const GradedStone*& handed;
        ~Handed() { handed = nullptr; }
    };
    handed_ = &stone;
    const Handed during{handed_};
    return FindGrade(in);
}

void GiaFamilyEngine::clearGrade() {
    gradeFault_ = true;
    result.serial.clear();
    result.colour.clear();
    for (SubGrade& g : result.items)
        for (std::string* f : {&g.serial, &g.name, &g.colour, &g.firstSerial, &g.firstName}) f->clear();
    result[gradeItem::GirdleType].word.clear();
    result[gradeItem::GirdleType].wordColour.clear();
    result[gradeItem::Culet].wordColour.clear();
    result[gradeItem::FinalGirdle].word.clear();
    for (std::string* f : {&result.girdleMinWord, &result.girdleMaxWord, &bestClassName}) f->clear();
    // The readings' values are the stone's, not the grading's: they stay.
    for (GirdleReading& g : result.girdle) {
        g.word.clear();
        g.colour = vb::Variant();
        g.band = 0;
    }
}

double MainGIA::snapPavilion(const std::string& value) { return fnc().FormatPavilion(value, lab::GIA); }
double MainIIDGR::snapPavilion(const std::string& value) { return fnc().FormatPavilion_1(value, lab::IIDGR); }

std::string MainGIA::LGClass() {
    std::string name;
    vb::step([&] { name = LGIAClass(); });
    return name;
}

// The sub-grades make the IIDGR grade: a band table that could not be read would count
// as its best band, so such a grading gives no grade.
std::string MainIIDGR::LiClass() {
    GradingDatabases& shared = fnc().shared();
    shared.beginReads(fnc().connection());
    std::string name;
    vb::step([&] { name = LGIAClass(); });
    if (shared.readsFailed()) {
        reportUnreadTable(shared, lab::IIDGR);
        clearGrade();
        return "";
    }
    return name;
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
