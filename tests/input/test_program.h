// A Program on a temporary program folder with scripted dialogs, a test clock and its
// main window loaded, and a well-cut sample stone to start completions and loaders from.
#pragma once

#include <memory>

#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "program.h"
#include "input/stone_params.h"
#include "platform/fs.h"
#include "platform/settings.h"
#include "support/main_window_load.h"
#include "temp_folder.h"

namespace facetrix::testing {

struct TestProgram {
    TestProgram()
        : program(platform::ProgramFolder(home.path(), home.path() / "root"),
                  platform::SettingsStore(home.path() / "settings.ini")) {
        program.useDialogs(dialogs);
        program.useClock(clock);
        loadMainWindow(program);
    }

    TempFolder home;
    platform::ScriptedDialogs dialogs;
    platform::TestClock clock;
    Program program;
};

// The sample stone's values by StoneParams index.
inline void fillWellCutStone(ParamArray& P) {
    const std::pair<int, const char*> values[] = {
        {0, "0.100"}, {1, "6.450"}, {2, "56.30"}, {3, "3.631"}, {4, "40.80"}, {5, "43.07"}, {6, "2.778"},
        {7, "34.50"}, {8, "15.02"}, {9, "0.969"}, {10, "77.60"}, {11, "50.10"}, {12, "3.40"}, {13, "0.219"},
        {14, "3.28"}, {15, "0.212"}, {16, "3.52"}, {17, "0.227"}, {18, "3.36"}, {19, "0.217"}, {20, "3.24"},
        {21, "0.209"}, {22, "3.48"}, {23, "0.224"}, {24, "1.45"}, {25, "0.094"}, {26, "1.15"}, {27, "0.074"},
        {28, "1.75"}, {29, "0.113"}, {30, "0.05"}, {31, "61.49"}, {32, "3.966"}, {33, "0.20"}, {34, "0"},
        {35, "-1.59"}, {36, "Brilliant"}, {37, "6.460"}, {38, "0.31"}, {39, "1.0065"}, {40, "0"}, {41, "0"},
        {42, "0"}, {43, "78.00"}, {44, "0"}, {45, "33.2"}, {46, "1.1"}, {47, "0.3"}, {48, "0.2"},
        {49, "Painting"}, {50, "Digging"}, {51, "6.440"}, {52, "Digging"}, {53, "0.5"},
    };
    for (const auto& [i, v] : values) P[i] = v;
}

}  // namespace facetrix::testing
