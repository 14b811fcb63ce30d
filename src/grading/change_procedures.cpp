// The two change procedures of the main window. After one entry of StoneParams (or
// the whole set) changed, they run the rule block of the changed entry, derive the
// dependent values, show them and, when asked, regrade every laboratory.

#include "common/grading_state.h"
#include "common/window_views.h"
#include "grading/change_rules.h"
#include "grading/gia_value_switch.h"
#include "grading/linked_values.h"
#include "input/input_state.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <string>
#include <vector>

namespace facetrix {

using change::Stone;

namespace {

double weightShown(const Stone& st) {
    double weight = 0;
    vb::step([&] { weight = st.shown(stone::EstimatedWeight); });
    return weight;
}

// The edited box of Update_Manual: a bare number goes into its entry; a text that
// still carries its unit is cut to the number, which stays in the box only. Boxes
// without a unit (step size, cutting type, paintings) are not taken: their entries
// are not proportions the operator edits, and the paintings are reset at the start.
void takeEditedBox(Stone& st, int index) {
    if (index < 0 || index > kLastStoneParam) return;
    const std::string& unit = st.program.input.ParamUnits.at(static_cast<std::size_t>(index));
    if (unit.empty()) return;
    const std::string shown = st.boxText(index);
    const int p = vb::InStr(shown, unit);
    if (p == 0) {
        st.at(index) = shown;
    } else {
        vb::step([&] { st.views.showBoxText(index, vb::CStr(vb::CSng(vb::Left(shown, p)))); });
    }
}

// The rules of a named value that UpdateData takes first: pavilion angle (and the crown
// painting), table, crown angle, crown height.
bool namedValueRules(int index) {
    return index == stone::CrownPainting || index == stone::PavilionAngle || index == stone::Table ||
           index == stone::CrownAngle || index == stone::CrownHeight;
}

// What those rules read and write: the value named, the entries (all but the estimated
// weight, which the manual-entry box estimates anew before its run), the boxes, the locks
// and the spin direction.
std::vector<std::string> stoneForRules(const Program& program, int index) {
    const auto& input = program.input;
    std::vector<std::string> stone{std::to_string(index), std::to_string(program.grading.SpinDirection)};
    for (int k = 0; k < kStoneParamCount; ++k)
        if (k != stone::EstimatedWeight) stone.push_back(input.StoneParams.at(static_cast<std::size_t>(k)));
    stone.insert(stone.end(), input.ShownParams.begin(), input.ShownParams.end());
    for (double lock : program.grading.choices.locks) stone.push_back(vb::CStr(lock));
    return stone;
}

// The girdle values whose change the recut links take up while a proposal is driven by
// them: an extreme (the girdle and the crown height follow) or the bezel girdle (the whole
// set shifts).
bool recutGirdleRules(int index) {
    return index == stone::GirdleBezel || index == stone::GirdleBezelMin || index == stone::GirdleBezelMax ||
           index == stone::GirdleBoneMin || index == stone::GirdleBoneMax || index == stone::GirdleNarrowMin ||
           index == stone::GirdleNarrowMax;
}

// What the recut links read: the stone as stoneForRules gives it, with the semi-polish box.
std::vector<std::string> stoneForLinks(const Program& program) {
    std::vector<std::string> stone = stoneForRules(program, -1);
    stone.push_back(program.grading.choices.semiPolish ? "1" : "0");
    return stone;
}

// The values the pavilion depth rests on: its angle, itself (the depth is the angle's), the
// culet.
bool pavilionValue(int index) {
    return index == stone::PavilionAngle || index == stone::PavilionDepth || index == stone::Culet ||
           index == stone::CuletMm;
}

// A change that may move a girdle extreme or the millimetres it is measured in: a girdle
// value, the diameter, or no value named.
bool movesGirdleExtremes(int index) {
    return index < 0 || index > kLastStoneParam || (index >= stone::GirdleBezel && index <= stone::GirdleNarrowMaxMm) ||
           index == stone::Diameter || index == stone::DiameterMax || index == stone::DiameterMin;
}

// The value named and its text as they stand now.
GradingState::TakenValue namedValue(const Program& program, int index) {
    return {index, program.input.StoneParams.at(static_cast<std::size_t>(index))};
}

}  // namespace

void UpdateData(Program& program, bool& ful_l) {
    auto& input = program.input;
    if (!input.StoneLoaded) return;
    // The rules read the boxes: they show the stone, not a view of its GIA-rounded set.
    leaveGiaValuesView(program);
    Stone st(program);
    const double weightAtEntry = weightShown(st);
    const std::optional<int> index = change::changedIndex(program);
    const int i = index.value_or(-1);

    // A run that finds the stone as the last run of these rules left it, or the value named
    // as its change was taken (or as the focus found it), takes them no second time: what
    // nobody changed keeps its values. The diameter's rules run whatever ScanValuesMode
    // holds, and so too only on a diameter not taken yet (after a step of it, a tile click
    // took the held total depth from its millimetres again, 61.49 to 61.50); so do the
    // girdle rules of a recut proposal (a girdle extreme only clicked into moved the locked
    // crown height).
    const bool girdleRules = input.FacetWareValuesSet && recutGirdleRules(i);
    const bool rules = (!input.ScanValuesMode && namedValueRules(i)) || i == stone::Diameter || girdleRules;
    auto& after = program.grading.stoneAfterRules;
    auto& taken = program.grading.valueTaken;
    const bool untaken =
        rules && !(after && *after == stoneForRules(program, i)) && !(taken && *taken == namedValue(program, i));
    if (untaken) {
        switch (i) {
            case stone::CrownPainting:
                change::crownPaintingChanged(st);
                break;
            case stone::PavilionAngle:
                change::pavilionAngleChanged(st);
                break;
            case stone::Table:
                change::tableChanged(st);
                break;
            case stone::CrownAngle:
                change::crownAngleChanged(st, false);
                break;
            case stone::CrownHeight:
                change::crownHeightChanged(st);
                break;
            default:
                break;
        }
    }
    if (i == stone::Diameter && untaken) change::diameterChanged(st);
    if (i == stone::DiameterMax) change::largestDiameterChanged(st);
    const auto& left = program.grading.stoneAfterChange;
    if (input.FacetWareValuesSet && !(left && *left == stoneForLinks(program)))
        change::recutValuesChanged(st, girdleRules && !untaken ? -1 : i);

    change::deriveAfterData(st);
    change::closeUpdateData(st, ful_l, weightAtEntry);
    if (rules) {
        after = stoneForRules(program, i);
        taken = namedValue(program, i);
    }
}

void changeTakenOnStoneShown(Program& program) {
    const int i = change::changedIndex(program).value_or(-1);
    if (namedValueRules(i) || i == stone::Diameter) program.grading.stoneAfterRules = stoneForRules(program, i);
    program.grading.stoneAfterChange = stoneForLinks(program);
}

void valueChangeTaken(Program& program, int index) {
    if (index < 0 || index > kLastStoneParam) {
        program.grading.valueTaken.reset();
        return;
    }
    program.grading.valueTaken = namedValue(program, index);
}

void stepUpdateData(Program& program, bool full) {
    program.grading.stoneAfterRules.reset();
    program.grading.valueTaken.reset();
    program.grading.stoneAfterChange.reset();
    UpdateData(program, full);
}

namespace change {

double manualDerivation(Stone& st, ManualChange change) {
    auto& input = st.program.input;
    std::optional<double> heldTotalDepth;
    vb::step([&] { heldTotalDepth = st.number(stone::TotalDepth); });
    input.ScanValuesMode = false;
    // The paintings an edit grades are 0, and so is their sum, which the window shows beside them.
    for (int k : kValuesEveryEditZeroes) st.at(k).assign(1, '0');
    const double weightAtEntry = weightShown(st);
    const int i = changedIndex(st.program).value_or(-1);
    // A value picked changes that value alone: the girdle means stay as they stand, but where
    // the bezel girdle's own rule sets every extreme from it. Nor does a value typed or
    // stepped that moves no girdle extreme take the means again: a proposal's girdle is no
    // mean of its extremes (its recut links keep it), and a star typed on it moved the girdle
    // and the held total depth with it.
    st.girdleMeansKept = (change == ManualChange::PickedValue && i != stone::GirdleBezel) ||
                         (change != ManualChange::WholeSet && !movesGirdleExtremes(i));
    takeEditedBox(st, i);
    // A total depth given for itself (typed, stepped or picked) is the one the parts are
    // brought to, whatever its lock says: the sum would put the one before back.
    if (i == stone::TotalDepth) vb::step([&] { heldTotalDepth = st.number(stone::TotalDepth); });

    // The pavilion depth follows its angle when the change can move it: a whole set, the
    // pavilion or the culet. A change of another value leaves the pavilion as it was (the
    // depth worked out again from the rounded angle moves it, 43.07 to 43.06 %, and the
    // girdle or the total depth with it).
    if (change == ManualChange::WholeSet || pavilionValue(i))
        vb::step([&] {
            st.at(stone::PavilionDepth) = fixed2(st.pavilionDepthFor(st.value(stone::PavilionAngle), st.culetMm()));
        });

    switch (i) {
        case stone::Table:
            tableTyped(st);
            break;
        case stone::CrownAngle:
            crownAngleChanged(st, true, change == ManualChange::GivenValue || change == ManualChange::PickedValue);
            break;
        case stone::CrownHeight:
            crownHeightTyped(st);
            break;
        case stone::GirdleBezel:
            bezelGirdleTyped(st);
            break;
        case stone::Diameter:
            diameterTyped(st);
            break;
        case stone::DiameterMax:
            // The largest diameter's own rule, at once: one above the stone's own is refused
            // now, not put back by the next tile.
            largestDiameterChanged(st);
            break;
        default:
            break;
    }

    deriveAfterManual(st);
    if (change != ManualChange::WholeSet) keepTotalDepthHeld(st, heldTotalDepth, i);
    return weightAtEntry;
}

}  // namespace change

void Update_Manual(Program& program, ManualChange change) {
    Stone st(program);
    const double weightAtEntry = change::manualDerivation(st, change);
    change::closeUpdateManual(st, weightAtEntry);
    // The typed or stepped value's change is taken here, once.
    valueChangeTaken(program, change::changedIndex(program).value_or(-1));
    program.grading.stoneAfterChange = stoneForLinks(program);
}

}  // namespace facetrix
