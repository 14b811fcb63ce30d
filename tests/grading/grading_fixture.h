// A program with the main window loaded as the start-up road loads it and a round stone
// in StoneParams, each box showing its entry with its unit as the derivation shows it.
#pragma once

#include "app/app_home.h"
#include "common/grading_state.h"
#include "input/input_state.h"
#include "platform/settings.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace facetrix::testing {

struct GradingFixture : AppHome {
    frmgrading& w;

    GradingFixture() : w(loadedWindow()) {
        const std::pair<int, const char*> values[] = {
            {stone::SpinStep, "0.100"},        {stone::Diameter, "6.45"},         {stone::Table, "56.3"},
            {stone::PavilionAngle, "40.8"},    {stone::PavilionDepth, "43.07"},   {stone::CrownAngle, "34.5"},
            {stone::CrownHeight, "15.02"},     {stone::LowerGirdleDepth, "77.6"}, {stone::Star, "50.1"},
            {stone::GirdleBezel, "3.4"},       {stone::GirdleBezelMin, "3.28"},   {stone::GirdleBezelMax, "3.52"},
            {stone::GirdleBone, "3.36"},       {stone::GirdleBoneMin, "3.24"},    {stone::GirdleBoneMax, "3.48"},
            {stone::GirdleNarrow, "1.45"},     {stone::GirdleNarrowMin, "1.15"},  {stone::GirdleNarrowMax, "1.75"},
            {stone::TotalDepth, "61.49"},      {stone::TotalDepthMm, "3.966"},    {stone::Culet, "0.2"},
            {stone::CuttingType, "Brilliant"}, {stone::Weight, "1.0065"},         {stone::LowerHalf, "78"},
            {stone::CrownPainting, "0.3"},     {stone::PavilionPainting, "0.2"},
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
