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
#include <vector>

namespace facetrix::testing {

// The scan export with families of values shifted: a key is of the longest family it names
// or begins with ("GIRDLE_WIDE_BEZEL_MM_3" of "GIRDLE_WIDE_BEZEL_MM"), every facet's and
// extreme's value with its family's, not its spread ("_DEV"); each keeps its decimals.
inline void shiftFamilies(GradedHome& t, const std::vector<std::pair<const char*, double>>& shifts) {
    std::istringstream in(t.read("Test.txt"));
    std::string line, out;
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        const std::string key = line.substr(0, eq);
        std::string family;
        double shift = 0;
        for (const auto& [f, by] : shifts) {
            const std::string name(f);
            const bool member = key == name || (key.rfind(name + "_", 0) == 0 && !key.ends_with("_DEV"));
            if (member && name.size() > family.size()) {
                family = name;
                shift = by;
            }
        }
        if (eq != std::string::npos && !family.empty()) {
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

// The sample stone with its crown 2.5 degrees steeper and its crown height and total depth
// 1.45 % higher, every facet's value with it: crown angle 37, crown height 16.47, total
// depth 62.94 (AGS "3 Good", GIA-V under the installation's locks).
inline void steeperCrown(GradedHome& t) {
    shiftFamilies(t, {{"CROWN_ANGLE_DEG", 2.5},
                      {"CROWN_HEIGHT_PC", 1.45},
                      {"CROWN_HEIGHT_MM", 0.094},
                      {"TOTAL_DEPTH_PC", 1.45},
                      {"TOTAL_DEPTH_MM", 0.094}});
}

// The poor stone (6.450 mm) with its girdle 1.3 % thicker at every point, and its total
// depth with it: the bezels 4.58 to 4.82 %, the narrow points 2.45 to 3.05 % (GIA's
// "SLIGHTLY THICK" to "THICK").
inline void thickerGirdle(GradedHome& t) {
    shiftFamilies(t, {{"GIRDLE_WIDE_BEZEL", 1.3},
                      {"GIRDLE_WIDE_BEZEL_MM", 0.084},
                      {"GIRDLE_WIDE_BONE", 1.3},
                      {"GIRDLE_WIDE_BONE_MM", 0.084},
                      {"GIRDLE_NARROW", 1.3},
                      {"GIRDLE_NARROW_MM", 0.084},
                      {"GIRDLE_WIDE_NARROW", 1.3},
                      {"TOTAL_DEPTH_PC", 1.3},
                      {"TOTAL_DEPTH_MM", 0.084}});
}

// Key P on the main window, once the report display is idle.
inline void printShown(GradedHome& t) {
    while (displayBusy(t.program, Display::Main)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    auto& w = t.window();
    w.focusMoved(&w.TbPic[0]);
    w.keyDown(&w.TbPic[0], 'P', 0);
}

}  // namespace facetrix::testing
