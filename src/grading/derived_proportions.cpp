// The derivation step that ends every change: millimetre values from the
// percentages and the diameter, the main proportions brought to their decimals,
// and the total depth that the closing steps work with.

#include "common/division.h"
#include "common/grading_state.h"
#include "common/leading_number.h"
#include "grading/change_rules.h"
#include "grading/linked_values.h"
#include "input/input_state.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <array>
#include <optional>
#include <string>

namespace facetrix::change {

namespace {

constexpr int kGirdleMm[] = {13, 15, 17, 19, 21, 23, 25, 27, 29};

// A value the export lacks ("-") stays missing: it is no measure of 0.
bool missing(Stone& st, int i) { return st.at(i) == "-"; }

void reformat(Stone& st, int i, const char* pattern) {
    if (missing(st, i)) return;
    vb::step([&] { st.at(i) = vb::Format(std::string_view(st.at(i)), pattern); });
}

// The millimetre value of percentage entry `source`, rounded to 3.
double millimetres(const Stone& st, int source) {
    return rounded(st.value(source) * st.value(stone::Diameter) / 100, 3);
}

// The culet in mm from its percentage and the diameter, to three decimals and shown with two.
void culetMillimetres(Stone& st) {
    vb::step([&] { st.at(stone::CuletMm) = fixed3(millimetres(st, stone::Culet)); });
    reformat(st, stone::CuletMm, "0.00");
}

// Pavilion depth, crown height and girdle after a manual edit; the stored total
// depth while the values are those loaded.
void chooseWorkTotalDepth(Stone& st) {
    auto& input = st.program.input;
    vb::step([&] {
        st.program.grading.WorkTotalDepth =
            input.ScanValuesMode
                ? st.value(stone::TotalDepth)
                : st.value(stone::PavilionDepth) + st.value(stone::CrownHeight) + st.value(stone::GirdleBezel);
    });
}

// The millimetres of the table, the pavilion depth and the crown height from their
// percentages and the diameter, with the total depth's first where it follows too.
void depthMillimetres(Stone& st, bool totalDepth) {
    if (totalDepth) vb::step([&] { st.at(stone::TotalDepthMm) = fixed3(millimetres(st, stone::TotalDepth)); });
    vb::step([&] { st.at(stone::TableMm) = fixed3(millimetres(st, stone::Table)); });
    vb::step([&] { st.at(stone::PavilionDepthMm) = fixed3(millimetres(st, stone::PavilionDepth)); });
    vb::step([&] { st.at(stone::CrownHeightMm) = fixed3(millimetres(st, stone::CrownHeight)); });
}

// The decimals the derivation after a data change brings an entry to; none where it leaves
// the entry's decimals as they are.
std::optional<int> keptDecimals(int index) {
    switch (index) {
        case stone::Diameter:
            return 3;
        case stone::Table:
        case stone::PavilionAngle:
        case stone::CrownAngle:
        case stone::GirdleBezel:
        case stone::GirdleNarrowMin:
        case stone::GirdleNarrowMax:
        case stone::TotalDepth:
        case stone::Culet:
            return 2;
        default:
            return std::nullopt;
    }
}

void reformatKept(Stone& st, int i) { reformat(st, i, *keptDecimals(i) == 3 ? "0.000" : "0.00"); }

// The derivation's last part, one for every change: the table, the total depth and the
// angles to two decimals, the millimetres from the percentages and the diameter, and the
// girdles, the culet and the diameter in the decimals they are kept with. Both change
// procedures end with it, so the next tile click finds every entry as it leaves it (the
// manual change kept a typed "41" and girdle millimetres of "0.21" that the next click
// rewrote as "41.00" and "0.210").
void keptForms(Stone& st, bool totalDepthMm) {
    for (int i : {2, 31, 4, 7}) vb::step([&] { st.at(i) = fixed2(rounded(st.value(i), *keptDecimals(i))); });
    depthMillimetres(st, totalDepthMm);
    for (int target : kGirdleMm)
        vb::step([&] { st.at(target) = missing(st, target - 1) ? "-" : fixed3(millimetres(st, target - 1)); });
    reformatKept(st, 12);
    culetMillimetres(st);
    for (int i : {28, 26, 1, 33}) reformatKept(st, i);
}

}  // namespace

void deriveAfterData(Stone& st) {
    vb::step([&] { st.at(stone::TotalDepthMm) = fixed3(rounded(st.value(stone::TotalDepthMm), 3)); });
    // After an edit the total depth in mm follows its percentage and the diameter, as the
    // other millimetres do; the values as loaded and a recut's keep theirs.
    keptForms(st, !st.program.input.ScanValuesMode && !st.program.input.FacetWareValuesSet);
    chooseWorkTotalDepth(st);
}

void deriveAfterManual(Stone& st) {
    vb::step([&] {
        st.at(stone::DiameterDeviation) = plain(rounded(
            divide((st.value(stone::DiameterMax) - st.value(stone::DiameterMin)) * 100, st.value(stone::Diameter)), 2));
    });
    // Each girdle value is the mean of its extremes; where the export lacks one of them
    // the girdle keeps the value it has, which a missing extreme taken as 0 would halve.
    for (const auto& girdle : {std::array{12, 14, 16}, std::array{18, 20, 22}, std::array{24, 26, 28}}) {
        const int target = girdle[0], low = girdle[1], high = girdle[2];
        if (st.girdleMeansKept || missing(st, low) || missing(st, high)) continue;
        vb::step([&] { st.at(target) = plain((st.value(low) + st.value(high)) / 2); });
    }
    // The girdle at the bezel position as the derivation after any other change shows it,
    // with two decimals, before the total depth is summed from it: the next tile or command
    // keeps it (2.825 would be graded, then shown as 2.83).
    reformatKept(st, stone::GirdleBezel);
    vb::step([&] {
        st.at(stone::TotalDepth) = plain(
            rounded(st.value(stone::PavilionDepth) + st.value(stone::CrownHeight) + st.value(stone::GirdleBezel), 2));
    });
    // The total depth in mm follows its percentage and the diameter as the other depths'
    // do, not left at the millimetres of the stone before the change.
    keptForms(st, true);
    chooseWorkTotalDepth(st);
}

}  // namespace facetrix::change

namespace facetrix {

std::string inKeptDecimals(int index, const std::string& number) {
    const auto decimals = change::keptDecimals(index);
    if (!decimals || !isPlainNumber(number)) return number;
    const double value = vb::Val(number);
    const double kept = change::rounded(value, *decimals);
    return kept == value ? number : change::plain(kept);
}

}  // namespace facetrix
