// The rounds of the automatic recut search and the "G +" step. Every decision rests
// on the GIA class read after a regrade, whatever laboratory is selected; only the
// suggestion asks the selected laboratory's engine. Neither handles failures.

#include "recut/recut_search.h"

#include <cmath>

#include "common/division.h"
#include "common/profile_readers.h"
#include "common/shape_names.h"
#include "input/main_window_link.h"
#include "program.h"
#include "input/parameter_adjusters.h"
#include "recut/recut_columns.h"
#include "recut/recut_grading.h"
#include "recut/recut_steps.h"
#include "recut/recut_window.h"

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
    if (mainwin::recutCell(program_, t) != "-") return;
    RecordRecutColumn(program_, t);
    WriteRecutCandidate(program_, t);
}

bool RecutSearch::run() {
    auto& input = program_.input;
    RecutGrading& grading = program_.recut.grading(program_);
    const int16_t target = program_.recut.RecutTarget;

    input.FacetWareValuesSet = true;
    const std::string cuttingType = xProfileString::ReadProfileString(
        "NumericalParameters", "CUTTING_TYPE", program_.folder.find("Test.txt"));
    if (!isBrilliant(cuttingType)) {
        platform::MessageRequest message;
        message.prompt = "Shape - " + input.StoneParams[36] + " - is currently not graded by GIA!";
        program_.dialogs().msgBox(message);
        return false;
    }
    if (vb::CDbl(grading.giaClass()) == 0) {
        recordIfEmpty(target);
        return true;
    }
    recutwin::setLockTag(program_, 7, "1");
    recutwin::setLockTag(program_, 8, "1");
    recutwin::setLockTag(program_, 31, "0");
    recutwin::setLockTag(program_, 33, "0");
    recutwin::setLockTag(program_, 2, "0");
    RoundClass = vb::CInt(grading.giaClass());
    LastClass = 5;
    RecutRound = 0;

    for (;;) {
        input.ScanValuesMode = false;
        if (RoundClass == target || LastClass.toNumber() == 0 || RecutRound > kLastRound) return true;
        LastClass = RoundClass - 1;
        ++RecutRound;

        repairStage();
        if (classReachedBest()) return true;
        limitStage();
        if (regradeAndTest()) return true;
        if (suggestionStage()) return true;
        heightStage();
        roundEnd();
    }
}

void RecutSearch::repairStage() {
    auto& P = program_.input.StoneParams;
    RecutGrading& grading = program_.recut.grading(program_);
    P[30] = std::string("0");

    // Painting no recut keeps: reset, and the girdle minima and maxima come down by
    // a step chosen from the digging/painting serials and the semi-polish box.
    if (std::fabs(recut::v(P, 47)) > 2 || std::fabs(recut::v(P, 48)) > 2) {
        P[47] = std::string("0");
        P[48] = std::string("0");
        const double crown = vb::Val(grading.digPaintCrownSerial());
        const double pavilion = vb::Val(grading.digPaintPavilionSerial());
        const int semi = recutwin::semiPolishValue(program_);
        const bool one = crown == 1 || pavilion == 1, two = crown == 2 || pavilion == 2;
        if (one && semi == 1) GirdleStep = 0.7;
        if (one && semi == 0) GirdleStep = 0.25;
        if (two && semi == 1) GirdleStep = 1.0;
        if (two && semi == 0) GirdleStep = 0.4;
        if (GirdleStep > 0) {
            for (int i : {14, 16, 20, 22, 26, 28}) P[i] = vb::CStr(recut::s(P, i) - GirdleStep);
            recut::updateData(program_, 14, true);
        }
    }

    bool reset = false;
    if (recut::v(P, 11) < 47.51 || recut::v(P, 11) > 52.49) {
        P[11] = "50";
        reset = true;
    }
    if (recut::v(P, 43) < 76 || recut::v(P, 43) > 82.49) {
        P[43] = "80";
        reset = true;
    }
    if (reset) {
        for (int i : {12, 14, 16}) P[i] = vb::CStr(xPublicVar::RoundOff(vb::Variant(P[i]), 2));
        for (int i : {18, 20, 22, 24, 26, 28}) P[i] = vb::CStr(recut::roundOff(recut::s(P, i) - 0.05, 2));
        P[31] = vb::CStr(recut::v(P, 8) + recut::v(P, 5) + recut::v(P, 12));
        recut::updateData(program_, 899, true);
    }

    if (recut::s(P, 33) > 1.5) {
        xPublicVar::ApplyCuletCorrection(program_);
        program_.grading.fBox = 6;
        recut::updateData(program_, 899, true);
    }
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
        if (RoundClass <= target) {
            RecordRecutColumn(program_, target);
            WriteRecutCandidate(program_, target);
        }
    }
    return LastClass.toNumber() == 0 || RoundClass <= target || RecutRound > kLastRound;
}

bool RecutSearch::suggestionStage() {
    auto& P = program_.input.StoneParams;
    RecutGrading& grading = program_.recut.grading(program_);
    const int16_t lab = program_.grading.CutLabIndex;
    const auto v = [&](int k) { return recut::v(P, k); };
    const auto deduction = [&] { return vb::CInt(vb::Val(recutwin::deductionCaption(program_))); };
    const auto ask = [&](int16_t engine, int16_t cGrade, int16_t sLabs, int16_t sDeduction) {
        return vb::Val(grading.eAutoSuggestion(engine, v(2), v(4), v(7), v(8), v(39), v(11), cGrade, sLabs, 1,
                                               sDeduction));
    };
    switch (lab) {
        case 0:
        case 1:
        case 3: SuggestedValue = ask(lab, vb::CInt(grading.labClass(lab)), lab, deduction()); break;
        case 2:
        case 7: SuggestedValue = ask(lab, vb::CInt(vb::Val(grading.giaClassGIA())), 2, 0); break;
        default: break;
    }
    program_.grading.ChangedParamIndex = 899;
    if (SuggestedValue == kNoSuggestion) return true;

    const double s = SuggestedValue;
    if (s > 0) {
        switch (program_.grading.fBox) {
            case 1:
                P[4] = vb::CStr(recut::s(P, 4) > s ? s + 0.08 : s - 0.08);
                program_.grading.ChangedParamIndex = 4;
                break;
            case 2: {
                P[7] = vb::CStr(recut::s(P, 7) > s ? s + 0.22 : s - 0.22);
                // The crown angle is tried with the table free, then with it held.
                const std::string table = P[2], crownHeight = P[8];
                recutwin::setLockTag(program_, 2, "0");
                recut::updateData(program_, 7, true);
                if (grading.giaClass() >= LastClass.toText()) {
                    P[2] = table;
                    P[8] = crownHeight;
                    P[7] = vb::CStr(s + 0.22);
                    recutwin::setLockTag(program_, 2, "1");
                    recut::updateData(program_, 7, true);
                    if (grading.giaClass() < LastClass.toText()) {
                        recutwin::setLockTag(program_, 2, "0");
                        recut::updateData(program_, 7, true);
                    }
                }
                break;
            }
            case 5: program_.grading.ChangedParamIndex = 16; break;
            case 6: program_.grading.ChangedParamIndex = 899; break;
            default: break;
        }
    }
    return false;
}

void RecutSearch::heightStage() {
    auto& input = program_.input;
    auto& P = input.StoneParams;
    RecutGrading& grading = program_.recut.grading(program_);

    if (RecutRound == 10) {
        grading.Decr_TotalHgt_AtLAst(false);
        program_.grading.ChangedParamIndex = 4;
    }
    if (recut::textAbove(P[31], Limits.depthMax)) {
        P[31] = vb::CStr(Limits.depthMax);
        P[8] = vb::CStr(recut::s(P, 31) - recut::s(P, 5) - recut::s(P, 12));
        P[2] = vb::CStr(recut::roundOff(
            100 - divide(2 * recut::v(P, 8), std::tan(recut::v(P, 7) * program_.app.DegToRad)), 2));
        recut::updateData(program_, 899, true);
    }
    grading.UpdateData(true);
    if (RecutRound == 11) {
        grading.Decr_TotalHgt_AtFinal(false);
        recutwin::setLock(program_, 7, true);
        recutwin::setLock(program_, 2, false);
        recut::updateData(program_, 899, false);
        recutwin::setLock(program_, 2, true);
        recutwin::setLock(program_, 7, false);
    }
    const double reference = input.LoadedTotalDepthMm.toNumber();
    if (recut::v(P, 32) > reference) {
        const double r = divide(reference, recut::v(P, 32));
        const double d = vb::CDbl(vb::Format(recut::s(P, 1) - r * recut::s(P, 1), "0.000"));
        for (int i : {1, 37, 51}) P[i] = vb::Format(recut::s(P, i) - d, "0.000");
        recut::updateData(program_, 899, false);
    }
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
    RecordRecutColumn(program_, c, true);
    if (c <= 3) WriteRecutCandidate(program_, c);
    if (vb::Val(mainwin::recutCell(program_, c + 1)) <= 0 && RoundClass != target) {
        RecordRecutColumn(program_, c + 1, true);
        if (c + 1 <= 3) WriteRecutCandidate(program_, c + 1);
    }
}

void AutoGrade(Program& program) { RecutSearch(program).run(); }

void AutoGrade1(Program& program) {
    auto& P = program.input.StoneParams;
    RecutGrading& grading = program.recut.grading(program);
    const auto v = [&](int k) { return recut::v(P, k); };
    const double s = vb::Val(grading.eAutoSuggestion(0, v(2), v(4), v(7), v(8), v(39), v(11),
                                                     vb::CInt(grading.labClass(0)), 0, 1,
                                                     vb::CInt(vb::Val(recutwin::deductionCaption(program)))));
    if (s == kNoSuggestion) return;
    if (s > 0) {
        if (program.grading.fBox == 1) {
            P[4] = vb::CStr(s);
            program.grading.ChangedParamIndex = 4;
        } else if (program.grading.fBox == 2) {
            P[7] = vb::CStr(s);
            program.grading.ChangedParamIndex = 7;
        }
    }
    grading.UpdateData(true);
}

void Gplus_Click(Program& program) {
    mainwin::setManualEntry(program, true);
    AutoGrade1(program);
}

void Gpl1_Click(Program& program) { Gplus_Click(program); }

}  // namespace facetrix
