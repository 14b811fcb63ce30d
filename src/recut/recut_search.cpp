// The rounds of the automatic recut search and the "G +" step. Every decision rests
// on the GIA class read after a regrade, whatever laboratory is selected; only the
// suggestion asks the selected laboratory's engine. Neither handles failures.

#include "recut/recut_search.h"

#include "common/cut_geometry.h"
#include "common/division.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/profile_readers.h"
#include "common/recut_state.h"
#include "common/shape_names.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "input/parameter_adjusters.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "program.h"
#include "recut/inside_the_stone.h"
#include "recut/recut_columns.h"
#include "recut/recut_grading.h"
#include "recut/recut_steps.h"
#include "recut/recut_window.h"

#include <cmath>
#include <optional>

namespace facetrix {

namespace {

// The last round that may start: the counter is tested before it is raised, so at
// most 19 rounds run.
constexpr int kLastRound = 18;
// The value by which an engine says that it has no suggestion.
constexpr double kNoSuggestion = -99999;

}  // namespace

namespace recut {

void updateData(Program& program, int index, bool full) {
    program.grading.ChangedParamIndex = index;
    program.recut.grading(program).UpdateData(full);
}

}  // namespace recut

RecutSearch::RecutSearch(Program& program) : program_(program) {}

void RecutSearch::recordIfEmpty(int t) {
    if (program_.recut.panel.cell(recutCell::at(recutCell::Weight, t)) != "-") return;
    if (RecordRecutColumn(program_, t)) WriteRecutCandidate(program_, t);
}

bool RecutSearch::run() {
    auto& input = program_.input;
    RecutGrading& grading = program_.recut.grading(program_);
    const int16_t target = program_.recut.RecutTarget;

    input.FacetWareValuesSet = true;
    const std::string cuttingType =
        xProfileString::ReadProfileString("NumericalParameters", "CUTTING_TYPE", shownStoneExport(program_).get());
    if (!isBrilliant(cuttingType)) {
        platform::MessageRequest message;
        message.prompt = "Shape - " + input.StoneParams[stone::CuttingType] + " - is currently not graded by GIA!";
        program_.dialogs().msgBox(message);
        return false;
    }
    if (vb::CDbl(grading.giaClass()) == 0) {
        recordIfEmpty(target);
        return true;
    }
    // The rounds' values are graded as they stand, as values entered by hand: without the
    // tick every regrade would put the measured proportions back under the rounds' changes
    // (the GIA value switch), while the extreme diameters went on shrinking.
    mainwin::setManualEntry(program_, true);
    program_.grading.searchLocks = true;
    recutwin::setLockTag(program_, stone::CrownAngle, "1");
    recutwin::setLockTag(program_, stone::CrownHeight, "1");
    recutwin::setLockTag(program_, stone::TotalDepth, "0");
    recutwin::setLockTag(program_, stone::Culet, "0");
    recutwin::setLockTag(program_, stone::Table, "0");
    RoundClass = vb::CInt(grading.giaClass());
    LastClass = 5;
    RecutRound = 0;
    rounds();
    // The stone the search leaves is a proposal too, recorded in a column or not.
    keepInsideTheStone(program_);
    return true;
}

void RecutSearch::rounds() {
    auto& input = program_.input;
    const int16_t target = program_.recut.RecutTarget;
    for (;;) {
        input.ScanValuesMode = false;
        if (RoundClass == target || LastClass.toNumber() == 0 || RecutRound > kLastRound) return;
        LastClass = RoundClass - 1;
        ++RecutRound;

        repairStage();
        if (classReachedBest()) return;
        limitStage();
        if (regradeAndTest()) return;
        if (suggestionStage()) return;
        heightStage();
        roundEnd();
    }
}

void RecutSearch::repairStage() {
    program_.input.StoneParams[stone::CrownHeightBoneDev] = std::string("0");
    resetPainting();
    resetStarAndLowerHalf();
    correctCulet();
}

// Painting no recut keeps: reset, and the girdle comes down by a step chosen from the
// digging/painting serials and the semi-polish box, its means with its minima and maxima
// (the extremes alone would leave a mean above its maximum).
void RecutSearch::resetPainting() {
    auto& P = program_.input.StoneParams;
    RecutGrading& grading = program_.recut.grading(program_);
    if (!(std::fabs(recut::v(P, stone::CrownPainting)) > 2 || std::fabs(recut::v(P, stone::PavilionPainting)) > 2))
        return;
    P[stone::CrownPainting] = std::string("0");
    P[stone::PavilionPainting] = std::string("0");
    const double crown = vb::Val(grading.digPaintCrownSerial());
    const double pavilion = vb::Val(grading.digPaintPavilionSerial());
    const int semi = recutwin::semiPolishValue(program_);
    const bool one = crown == 1 || pavilion == 1, two = crown == 2 || pavilion == 2;
    if (one && semi == 1) GirdleStep = 0.7;
    if (one && semi == 0) GirdleStep = 0.25;
    if (two && semi == 1) GirdleStep = 1.0;
    if (two && semi == 0) GirdleStep = 0.4;
    if (GirdleStep > 0) {
        for (int i :
             {stone::GirdleBezel, stone::GirdleBezelMin, stone::GirdleBezelMax, stone::GirdleBone, stone::GirdleBoneMin,
              stone::GirdleBoneMax, stone::GirdleNarrow, stone::GirdleNarrowMin, stone::GirdleNarrowMax})
            P[i] = vb::CStr(recut::s(P, i) - GirdleStep);
        recut::updateData(program_, stone::GirdleBezelMin, true);
    }
}

// A star or lower half outside its range goes back to 50 or 80, the girdle values are
// rounded (bone and narrow 0.05 thinner) and the total depth is summed again.
void RecutSearch::resetStarAndLowerHalf() {
    auto& P = program_.input.StoneParams;
    bool reset = false;
    if (recut::v(P, stone::Star) < 47.51 || recut::v(P, stone::Star) > 52.49) {
        P[stone::Star] = "50";
        reset = true;
    }
    if (recut::v(P, stone::LowerHalf) < 76 || recut::v(P, stone::LowerHalf) > 82.49) {
        P[stone::LowerHalf] = "80";
        reset = true;
    }
    if (!reset) return;
    for (int i : {stone::GirdleBezel, stone::GirdleBezelMin, stone::GirdleBezelMax})
        P[i] = vb::CStr(xPublicVar::RoundOff(vb::Variant(P[i]), 2));
    for (int i : {stone::GirdleBone, stone::GirdleBoneMin, stone::GirdleBoneMax, stone::GirdleNarrow,
                  stone::GirdleNarrowMin, stone::GirdleNarrowMax})
        P[i] = vb::CStr(recut::roundOff(recut::s(P, i) - 0.05, 2));
    P[stone::TotalDepth] =
        vb::CStr(recut::v(P, stone::CrownHeight) + recut::v(P, stone::PavilionDepth) + recut::v(P, stone::GirdleBezel));
    recut::updateData(program_, stone::WholeSetChanged, true);
}

// A culet above 1.5 % is corrected as the recut corrects it.
void RecutSearch::correctCulet() {
    if (!(recut::s(program_.input.StoneParams, stone::Culet) > 1.5)) return;
    xPublicVar::ApplyCuletCorrection(program_);
    program_.grading.fBox = 6;
    recut::updateData(program_, stone::WholeSetChanged, true);
}

bool RecutSearch::classReachedBest() {
    if (vb::CDbl(program_.recut.grading(program_).giaClass()) != 0) return false;
    recordIfEmpty(program_.recut.RecutTarget);
    return true;
}

void RecutSearch::limitStage() {
    const int16_t target = program_.recut.RecutTarget;
    LastClass = target;
    selectLimitRow(Limits, target);
    applyProportionLimits(program_, Limits, LastClass.toNumber() == 0);
}

bool RecutSearch::regradeAndTest() {
    RecutGrading& grading = program_.recut.grading(program_);
    const int16_t target = program_.recut.RecutTarget;
    grading.UpdateData(true);
    LastClass = grading.giaClass();
    if (vb::Val(LastClass.toText()) < RoundClass) {
        RoundClass = vb::CInt(grading.giaClass());
        if (RoundClass <= target && RecordRecutColumn(program_, target)) WriteRecutCandidate(program_, target);
    }
    return LastClass.toNumber() == 0 || RoundClass <= target || RecutRound > kLastRound;
}

bool RecutSearch::suggestionStage() {
    SuggestedValue = askSuggestion();
    program_.grading.ChangedParamIndex = stone::WholeSetChanged;
    if (SuggestedValue == kNoSuggestion) return true;
    if (SuggestedValue > 0) applySuggestion(SuggestedValue);
    return false;
}

// AGS, AGS Gold and Hearts & Arrows are asked with their own class and the deduction
// shown, GIA and IIDGR with the GIA class; the other laboratories keep the last value.
double RecutSearch::askSuggestion() {
    auto& P = program_.input.StoneParams;
    RecutGrading& grading = program_.recut.grading(program_);
    const int16_t lab = program_.grading.CutLabIndex;
    const auto v = [&](int k) { return recut::v(P, k); };
    const auto deduction = [&] { return vb::CInt(vb::Val(recutwin::deductionCaption(program_))); };
    const auto ask = [&](int16_t engine, int16_t cGrade, int16_t sLabs, int16_t sDeduction) {
        return vb::Val(grading.eAutoSuggestion(engine, v(stone::Table), v(stone::PavilionAngle), v(stone::CrownAngle),
                                               v(stone::CrownHeight), v(stone::Weight), v(stone::Star), cGrade, sLabs,
                                               1, sDeduction));
    };
    switch (lab) {
        case lab::AGS:
        case lab::AGSGold:
        case lab::HRDHeartsArrows:
            return ask(lab, vb::CInt(grading.labClass(lab)), lab, deduction());
        case lab::GIA:
        case lab::IIDGR:
            return ask(lab, vb::CInt(vb::Val(grading.giaClassGIA())), lab::GIA, 0);
        default:
            return SuggestedValue;
    }
}

void RecutSearch::applySuggestion(double s) {
    auto& P = program_.input.StoneParams;
    switch (program_.grading.fBox) {
        case 1:
            P[stone::PavilionAngle] = vb::CStr(recut::s(P, stone::PavilionAngle) > s ? s + 0.08 : s - 0.08);
            program_.grading.ChangedParamIndex = stone::PavilionAngle;
            break;
        case 2:
            applyCrownAngle(s);
            break;
        case 5:
            program_.grading.ChangedParamIndex = stone::GirdleBezelMax;
            break;
        case 6:
            program_.grading.ChangedParamIndex = stone::WholeSetChanged;
            break;
        default:
            break;
    }
}

void RecutSearch::applyCrownAngle(double s) {
    auto& P = program_.input.StoneParams;
    RecutGrading& grading = program_.recut.grading(program_);
    P[stone::CrownAngle] = vb::CStr(recut::s(P, stone::CrownAngle) > s ? s + 0.22 : s - 0.22);
    const std::string table = P[stone::Table], crownHeight = P[stone::CrownHeight];
    recutwin::setLockTag(program_, stone::Table, "0");
    recut::updateData(program_, stone::CrownAngle, true);
    if (grading.giaClass() < LastClass.toText()) return;
    P[stone::Table] = table;
    P[stone::CrownHeight] = crownHeight;
    P[stone::CrownAngle] = vb::CStr(s + 0.22);
    recutwin::setLockTag(program_, stone::Table, "1");
    recut::updateData(program_, stone::CrownAngle, true);
    if (grading.giaClass() < LastClass.toText()) {
        recutwin::setLockTag(program_, stone::Table, "0");
        recut::updateData(program_, stone::CrownAngle, true);
    }
}

void RecutSearch::heightStage() {
    auto& input = program_.input;
    auto& P = input.StoneParams;
    RecutGrading& grading = program_.recut.grading(program_);

    if (RecutRound == 10) {
        grading.Decr_TotalHgt_AtLAst(false);
        program_.grading.ChangedParamIndex = stone::PavilionAngle;
    }
    if (recut::textAbove(P[stone::TotalDepth], Limits.depthMax)) {
        P[stone::TotalDepth] = vb::CStr(Limits.depthMax);
        P[stone::CrownHeight] = vb::CStr(recut::s(P, stone::TotalDepth) - recut::s(P, stone::PavilionDepth) -
                                         recut::s(P, stone::GirdleBezel));
        P[stone::Table] = vb::CStr(recut::roundOff(
            geometry::tableFromCrown(recut::v(P, stone::CrownHeight), recut::v(P, stone::CrownAngle)), 2));
        recut::updateData(program_, stone::WholeSetChanged, true);
    }
    grading.UpdateData(true);
    if (RecutRound == 11) {
        grading.Decr_TotalHgt_AtFinal(false);
        recutwin::setLock(program_, stone::CrownAngle, true);
        recutwin::setLock(program_, stone::Table, false);
        recut::updateData(program_, stone::WholeSetChanged, false);
        recutwin::setLock(program_, stone::Table, true);
        recutwin::setLock(program_, stone::CrownAngle, false);
    }
    keepInsideTheStone(program_);
}

void RecutSearch::roundEnd() {
    auto& input = program_.input;
    RecutGrading& grading = program_.recut.grading(program_);
    const int16_t target = program_.recut.RecutTarget;
    input.RecutParams = input.StoneParams;
    LastClass = grading.giaClass();
    if (!(vb::Val(LastClass.toText()) < RoundClass)) return;
    RoundClass = vb::CInt(grading.giaClass());
    if (RoundClass > target) return;
    const int c = vb::CInt(LastClass.toText());
    if (RecordRecutColumn(program_, c, true) && c <= 3) WriteRecutCandidate(program_, c);
    if (vb::Val(program_.recut.panel.cell(recutCell::at(recutCell::Weight, c + 1))) <= 0 && RoundClass != target) {
        if (RecordRecutColumn(program_, c + 1, true) && c + 1 <= 3) WriteRecutCandidate(program_, c + 1);
    }
}

void AutoGrade(Program& program) { RecutSearch(program).run(); }

std::optional<GPlusFound> AutoGrade1(Program& program) {
    auto& P = program.input.StoneParams;
    RecutGrading& grading = program.recut.grading(program);
    const auto v = [&](int k) { return recut::v(P, k); };
    const ParamArray shown = P;
    const double s = vb::Val(grading.eAutoSuggestion(lab::AGS, v(stone::Table), v(stone::PavilionAngle),
                                                     v(stone::CrownAngle), v(stone::CrownHeight), v(stone::Weight),
                                                     v(stone::Star), vb::CInt(grading.labClass(lab::AGS)), lab::AGS, 1,
                                                     vb::CInt(vb::Val(recutwin::deductionCaption(program)))));
    if (s == kNoSuggestion) return std::nullopt;
    const int16_t box = program.grading.fBox;
    const int index = box == 1 ? stone::PavilionAngle : box == 2 ? stone::CrownAngle : -1;
    if (s > 0 && index >= 0) {
        // The value found goes onto the stone shown (the suggestion's trials are none of it)
        // as the grader's own change of that value: its box shows it, its linked values
        // follow by its rules, every value under a lock keeps its value, and the stone is
        // regraded, as after an arrow's press.
        P = shown;
        P[static_cast<std::size_t>(index)] = vb::CStr(s);
        mainwin::setBoxText(program, index, P[static_cast<std::size_t>(index)]);
        program.grading.ChangedParamIndex = index;
        program.input.ScanValuesMode = false;
        grading.takeOneValue();
        // A recut only takes material away: a suggestion whose parts add to a stone wider
        // or deeper than the stone is fitted inside it, as every recut proposal is.
        keepInsideTheStone(program, true);
        return GPlusFound{index, s};
    }
    grading.UpdateData(true);
    return std::nullopt;
}

std::optional<GPlusFound> Gplus_Click(Program& program) {
    mainwin::setManualEntry(program, true);
    return AutoGrade1(program);
}

std::optional<GPlusFound> Gpl1_Click(Program& program) { return Gplus_Click(program); }

}  // namespace facetrix
