// A program with the main window loaded as the start-up road loads it and a round stone
// in StoneParams, each box showing its entry with its unit as the derivation shows it.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "app/app_home.h"
#include "common/grading_state.h"
#include "input/input_state.h"
#include "platform/settings.h"

namespace facetrix::testing {

struct GradingFixture : AppHome {
    frmgrading& w;

    GradingFixture() : w(loadedWindow()) {
        const std::pair<int, const char*> values[] = {
            {0, "0.100"}, {1, "6.45"},  {2, "56.3"},  {4, "40.8"},  {5, "43.07"}, {7, "34.5"},  {8, "15.02"},
            {10, "77.6"}, {11, "50.1"}, {12, "3.4"},  {14, "3.28"}, {16, "3.52"}, {18, "3.36"}, {20, "3.24"},
            {22, "3.48"}, {24, "1.45"}, {26, "1.15"}, {28, "1.75"}, {31, "61.49"}, {32, "3.966"}, {33, "0.2"},
            {36, "Brilliant"}, {39, "1.0065"}, {43, "78"}, {47, "0.3"}, {48, "0.2"},
        };
        for (auto& entry : program.input.StoneParams) entry = "0";
        for (const auto& [i, v] : values) program.input.StoneParams[static_cast<size_t>(i)] = v;
        show();
    }

    std::string& P(int index) { return program.input.StoneParams.at(static_cast<size_t>(index)); }
    // Every box shows its entry followed by its unit.
    void show() {
        for (int i = 0; i <= 53; ++i) w.TeBox[i].setText(P(i) + program.input.ParamUnits.at(static_cast<size_t>(i)));
    }
    double changed() const { return program.grading.ChangedParamIndex.toNumber(); }
    std::string setting(const char* key, const char* name) const { return program.settings.get(key, name); }
};

}  // namespace facetrix::testing
