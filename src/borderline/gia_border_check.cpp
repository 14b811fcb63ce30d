// The GIA cut border check. It regrades the stone with the program's GIA engine after
// every move, lets window events run at the start of each scenario, and ends with the
// unmoved stone graded again and the BorderLine table written.

#include "borderline/gia_border_check.h"

#include "borderline/border_marks.h"
#include "borderline/border_report_tables.h"
#include "borderline/border_viewer.h"
#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/progress_display.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "forms/forms.h"
#include "grading/gia_value_switch.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "program.h"
#include "vb/number.h"

#include <cstddef>
#include <string>
#include <utility>

namespace facetrix::LimitGridLayout {

namespace {

// The GIA rows of the viewer: the StoneParams entry each moves, its allowance at
// BorderLimits(row - 2) and its flag at BorderRowFlags(row - 2).
constexpr int kGiaRowEntries[10] = {
    stone::Table,       stone::PavilionAngle,   stone::CrownAngle,      stone::Star,          stone::LowerHalf,
    stone::GirdleBezel, stone::GirdleNarrowMin, stone::GirdleNarrowMax, stone::CrownPainting, stone::PavilionPainting};

// The scenarios 1 to 6: the entry shifted first, its allowance and the direction.
struct Shift {
    int entry;
    std::size_t allowance;
    int sign;
};
constexpr Shift kShifts[6] = {{stone::Table, 0, -1},        {stone::Table, 0, 1},       {stone::PavilionAngle, 1, -1},
                              {stone::PavilionAngle, 1, 1}, {stone::CrownAngle, 2, -1}, {stone::CrownAngle, 2, 1}};

// The GIA engine as the check drives it: a regrade of StoneParams and its class.
GiaTrialGrader& giaGrader(Program& program) {
    if (!program.engines.host().giaEngine()) program.gia.GIAEngine(program);
    return *program.engines.host().giaEngine();
}

// The reference value moved by the allowance divided by the pass: the allowance and
// the pass divide in single precision, the sum is double precision.
std::string trialText(double reference, float allowance, int16_t pass, int sign) {
    const float step = allowance / static_cast<float>(pass);
    return vb::CStr(reference + sign * static_cast<double>(step));
}

// Marks the running check for its length, so the events it lets through start no
// second one; a failure halfway puts the stone's values back.
class RunningCheck {
public:
    explicit RunningCheck(Program& program) : program_(program) { program_.borderline.giaCheckRunning = true; }
    ~RunningCheck() { program_.borderline.giaCheckRunning = false; }
    RunningCheck(const RunningCheck&) = delete;
    RunningCheck& operator=(const RunningCheck&) = delete;

private:
    Program& program_;
};

}  // namespace

void CheckBorderGIA(Program& program) { CheckDoubleBorderGIA(program); }

void CheckDoubleBorderGIA(Program& program) {
    if (program.borderline.giaCheckRunning) return;
    RunningCheck running(program);

    auto& state = program.borderline;
    auto& input = program.input;
    auto& app = program.app;
    GiaTrialGrader& gia = giaGrader(program);

    // The stone as found, which the check gives back whole when it is over, its texts as
    // they stood; then the GIA-rounded values, unless the values were entered by hand.
    const ParamArray asFound = input.StoneParams;
    ParamArray lookedAt = giaGradedValues(program);
    if (!program.grading.choices.manualEntry) {
        program.grading.GiaRoundedMode = 1;
        Gia_valu1_Click(program);
    }
    // The class of the unmoved stone, graded here: the trials are compared with it,
    // and the stone's last grading may be of another stone (one opened since) or of
    // other values.
    gia.LGIAClass();
    const double base = vb::Val(gia.Class());
    // The copies.
    auto& P = input.StoneParams;
    auto& G = input.GradedParams;
    state.BorderSafeParams = P;
    state.safeSetStone = {input.MeasuredParamSet, vb::Val(P.at(stone::Weight)), app.OptExtensiveBorderline == "1"};
    state.BorderWorkParams = P;
    G = P;

    try {
        // The reference values: a scanned polished stone is checked on its GIA-rounded values.
        if (input.ScanValuesMode && input.GiaSetsOfStone && input.SemiPolishedFlag == 0) {
            const auto& R = input.GiaRoundedParams;
            for (const int entry :
                 {stone::Star, stone::LowerHalf, stone::Table, stone::PavilionAngle, stone::CrownAngle,
                  stone::GirdleBezel, stone::CrownPainting, stone::PavilionPainting}) {
                const vb::Variant& value = giaRoundedValue(R, entry);
                if (giaRoundedNumber(value) != 0) G.at(static_cast<std::size_t>(entry)) = value.toText();
            }
            G.at(stone::TotalDepth) = giaRoundedValue(R, stone::TotalDepth).toText();
        }
        // The check works from its own copy of the reference texts, so an event handler
        // that rewrites GradedParams during a yield does not move them.
        const ParamArray references = G;
        auto reference = [&](int entry) { return vb::Val(references.at(static_cast<std::size_t>(entry))); };

        // The GIA tables, at least one pass, and the scenarios from the first: the stone as it
        // is, then each value shifted in turn.
        program.engines.GradeTables().OpenConnection(lab::GIA);
        if (app.OptDouble == 0) app.OptDouble = 1;
        state.BorderScenario = 0;

        for (int s = 0; s <= 6; ++s) {
            // Progress, and the window events that waited.
            app.statusViews->showStatus("Checking Double Border..." + std::to_string(s));
            SetR7ProcessStatus::ShowProgressMain(program);
            app.statusViews->refresh();
            program.forms.DoEvents();
            // No row has changed its class yet in this scenario.
            state.BorderRowFlags.fill(0);
            // The passes: the allowance divided by k, from OptDouble down to 1.
            const Shift* shift = s >= 1 ? &kShifts[s - 1] : nullptr;
            bool shifted = false;
            for (int16_t k = app.OptDouble; k >= 1; --k) {
                state.BorderPass = k;
                if (shift && (app.OptExtensiveBorderline != "1" ||
                              (input.SemiPolishedFlag == 1 && !program.forms.get<FrmLimit>(program).Visible())))
                    break;
                if (shift) {
                    P.at(static_cast<std::size_t>(shift->entry)) =
                        trialText(reference(shift->entry), state.BorderLimits.at(shift->allowance), k, shift->sign);
                    shifted = true;
                }
                for (int row = 2; row <= 11; ++row) {
                    const auto flag = static_cast<std::size_t>(row - 2);
                    const int entry = kGiaRowEntries[flag];
                    if (state.BorderRowFlags[flag] != 0 || (shift && entry == shift->entry)) continue;
                    const auto i = static_cast<std::size_t>(entry);
                    const float a = state.BorderLimits.at(flag);
                    const double ref = reference(entry);
                    P.at(i) = trialText(ref, a, k, -1);
                    gia.LGIAClass();
                    const double minus = vb::Val(gia.Class());
                    P.at(i) = trialText(ref, a, k, 1);
                    gia.LGIAClass();
                    const double plus = vb::Val(gia.Class());
                    P.at(i) = references.at(i);
                    MarkBorderRow(program, static_cast<float>(base), static_cast<float>(minus),
                                  static_cast<float>(plus), static_cast<float>(row), 2);
                    if (minus != base || plus != base) state.BorderRowFlags[flag] = 1;
                    // The safe value lies on the side away from a trial that changed the class.
                    if (minus != base) state.BorderSafeParams->at(i) = trialText(ref, a, k, 1);
                    if (plus != base) state.BorderSafeParams->at(i) = trialText(ref, a, k, -1);
                }
                state.BorderPass = static_cast<int16_t>(k - 1);
            }
            // Every scenario starts from the reference values.
            if (shifted)
                P.at(static_cast<std::size_t>(shift->entry)) = references.at(static_cast<std::size_t>(shift->entry));
            // On to the next scenario.
            ++state.BorderScenario;
        }
    } catch (...) {
        // The stone is not left on trial values.
        P = asFound;
        state.BorderScenario = 0;
        throw;
    }

    // 9 to 14: the unmoved stone graded again, the report table, the stone as found back.
    P = state.BorderWorkParams;
    gia.LGIAClass();
    state.checkedProposal = input.ProposalShown;
    SaveBorderLineData(program);
    state.BorderScenario = 0;
    if (!program.grading.choices.manualEntry) program.grading.GiaRoundedMode = 0;
    P = asFound;
    state.BorderChecked = 1;
    state.checkedStone = std::move(lookedAt);
}

}  // namespace facetrix::LimitGridLayout
