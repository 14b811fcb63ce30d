// What every control of the main window leaves: one stone. The values the boxes show are
// the values graded and the values both records hold; the total depth is the sum of its
// parts and the crown fits its table and angle; each value held shows what it showed; and
// a tile click and "Refresh Reports" after the control change none of it.
#pragma once

#include "common/grading_state.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "reportdb/stone_record.h"
#include "vb/number.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace facetrix::testing {

// The record's value without the mark of a value that differs from the stone's.
inline std::string unmarkedValue(std::string text) {
    while (!text.empty() && text.back() == '*') text.pop_back();
    return text;
}

// The shown values of the boxes that are held now (the lock boxes whose tag reads 1).
inline std::map<int, double> heldValues(GradedHome& t) {
    std::map<int, double> held;
    auto& w = t.window();
    for (int i : {stone::Table, stone::CrownAngle, stone::CrownHeight, stone::TotalDepth, stone::Culet})
        if (w.CheBx[i].Tag() == "1") held[i] = vb::Val(w.TeBox[i].Text());
    return held;
}

// Both records hold the stone P and the grades the tiles show.
inline void expectRecordsHold(GradedHome& t, const std::string& what) {
    const ParamArray& P = t.program.input.StoneParams;
    auto actual = t.reportRow("YK08_ACTUAL");
    auto recut = t.reportRow("YK08_RECUT");
    for (const StoneColumn& c : kStoneColumns) {
        const std::string& value = P.at(static_cast<std::size_t>(c.index));
        if (!vb::IsNumeric(value)) continue;
        const std::string name = c.name;
        EXPECT_EQ(vb::Val(unmarkedValue(actual["ACT_" + name])), vb::Val(value)) << what << ": ACT_" << name;
        EXPECT_EQ(vb::Val(unmarkedValue(recut["RCT_" + name])), vb::Val(value)) << what << ": RCT_" << name;
    }
    for (const auto& [column, lab] : {std::pair{"AGS_OVERALL_GRADE", 0}, std::pair{"GIA_OVERALL_GRADE", 2}}) {
        EXPECT_EQ(unmarkedValue(actual[std::string("ACT_") + column]), t.tabClass(lab)) << what << ": " << column;
        EXPECT_EQ(unmarkedValue(recut[std::string("RCT_") + column]), t.tabClass(lab)) << what << ": " << column;
    }
}

// The stone's main values by entry, read as numbers.
inline std::map<int, double> stoneValues(const ParamArray& P) {
    std::map<int, double> values;
    for (const StoneColumn& c : kStoneColumns) {
        const std::string& value = P.at(static_cast<std::size_t>(c.index));
        if (vb::IsNumeric(value)) values[c.index] = vb::Val(value);
    }
    return values;
}

// The entries whose values differ, "entry: before -> after".
inline std::string changedValues(const std::map<int, double>& before, const std::map<int, double>& after) {
    std::string changed;
    for (const auto& [i, value] : after) {
        const auto was = before.find(i);
        if (was == before.end() || was->second != value)
            changed += std::to_string(i) + ": " + (was == before.end() ? "-" : vb::CStr(was->second)) + " -> " +
                       vb::CStr(value) + "; ";
    }
    return changed;
}

// The rule after a control, `held` the values held before it (their boxes' values).
inline void expectOneStone(GradedHome& t, const std::map<int, double>& held, const std::string& what) {
    auto& w = t.window();
    const ParamArray& P = t.program.input.StoneParams;
    const auto v = [&](int i) { return vb::Val(P.at(static_cast<std::size_t>(i))); };
    const std::map<int, double> stone = stoneValues(P);
    // Shown and graded.
    for (const auto& [i, value] : stone) {
        EXPECT_EQ(vb::Val(w.TeBox[i].Text()), value) << what << ": box " << i << " shows the stone";
        EXPECT_EQ(vb::Val(t.program.input.GradedParams.at(static_cast<std::size_t>(i))), value)
            << what << ": entry " << i << " graded";
    }
    // The parts add up.
    EXPECT_NEAR(v(stone::TotalDepth), v(stone::CrownHeight) + v(stone::PavilionDepth) + v(stone::GirdleBezel), 0.011)
        << what << ": total depth and its parts";
    const double crown = (100 - v(stone::Table)) / 2 * std::tan(v(stone::CrownAngle) * 3.14159265358979 / 180);
    EXPECT_NEAR(v(stone::CrownHeight), crown, 0.02) << what << ": the crown of table and angle";
    // What was held stays.
    for (const auto& [i, value] : held)
        EXPECT_EQ(vb::Val(w.TeBox[i].Text()), value) << what << ": box " << i << " held";
    expectRecordsHold(t, what);
    // A tile click grades the stone shown and changes none of it; the refresh stores it so.
    const auto tabs = t.program.grading.tabTexts;
    w.TbPic[t.program.grading.CutLabIndex].Click();
    EXPECT_EQ(changedValues(stone, stoneValues(P)), "") << what << ": a tile click after it";
    EXPECT_EQ(t.program.grading.tabTexts, tabs) << what << ": a tile click after it";
    w.refreshReportsButton.click();
    expectRecordsHold(t, what + ", after Refresh Reports");
}

}  // namespace facetrix::testing
