// A sample stone with a value family shifted, and the print of the report shown as the
// grader presses it, for the road tests of the controls that change the stone.
#pragma once

#include "graded_home.h"
#include "reports/show_report.h"

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

namespace facetrix::testing {

// The sample stone with its crown 2.5 degrees steeper and its crown height and total depth
// 1.45 % higher, every facet's value with it: crown angle 37, crown height 16.47, total
// depth 62.94 (AGS "3 Good", GIA-V under the installation's locks).
inline void steeperCrown(GradedHome& t) {
    const std::pair<const char*, double> shifts[] = {{"CROWN_ANGLE_DEG", 2.5},
                                                     {"CROWN_HEIGHT_PC", 1.45},
                                                     {"CROWN_HEIGHT_MM", 0.094},
                                                     {"TOTAL_DEPTH_PC", 1.45},
                                                     {"TOTAL_DEPTH_MM", 0.094}};
    std::istringstream in(t.read("Test.txt"));
    std::string line, out;
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        const std::string key = line.substr(0, eq);
        for (const auto& [family, shift] : shifts) {
            const std::string f(family);
            const bool member = key == f || (key.rfind(f + "_", 0) == 0 && !key.ends_with("_DEV"));
            if (eq == std::string::npos || !member) continue;
            const std::string text = line.substr(eq + 1, line.find('\r') - eq - 1);
            const auto point = text.find('.');
            const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
            char shifted[32];
            std::snprintf(shifted, sizeof shifted, "%.*f", decimals, std::stod(text) + shift);
            line = key + "=" + shifted + "\r";
        }
        out += line + "\n";
    }
    t.write("Test.txt", out);
}

// Key P on the main window, once the report display is idle.
inline void printShown(GradedHome& t) {
    while (displayBusy(t.program, Display::Main)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    auto& w = t.window();
    w.focusMoved(&w.TbPic[0]);
    w.keyDown(&w.TbPic[0], 'P', 0);
}

}  // namespace facetrix::testing
