// A sample stone with a value family shifted, and the print of the report shown as the
// grader presses it, for the road tests of the controls that change the stone.
#pragma once

#include "graded_home.h"
#include "reports/show_report.h"
#include "vb/number.h"

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace facetrix::testing {

// Whether a key is the measure named by the stem: the stem itself, a facet's value of it
// ("_1" ...) or its least, largest or mean value.
inline bool measureOf(const std::string& key, const std::string& stem) {
    if (!key.starts_with(stem)) return false;
    const std::string rest = key.substr(stem.size());
    if (rest.empty() || rest == "_MIN" || rest == "_MAX" || rest == "_AVG") return true;
    return rest.size() > 1 && rest[0] == '_' && rest.find_first_not_of("0123456789", 1) == std::string::npos;
}

// Every value of the measures named moved by the same amount, written with as many
// decimals as before.
inline void moveKeys(GradedHome& t, const std::vector<std::pair<std::string, double>>& moves) {
    std::istringstream lines(t.read("Test.txt"));
    std::string text;
    for (std::string line; std::getline(lines, line);) {
        const auto eq = line.find('=');
        for (const auto& [stem, by] : moves) {
            if (eq == std::string::npos || !measureOf(line.substr(0, eq), stem)) continue;
            const std::string value = line.substr(eq + 1, line.find('\r') - eq - 1);
            const auto point = value.find('.');
            const int decimals = point == std::string::npos ? 0 : static_cast<int>(value.size() - point - 1);
            std::ostringstream moved;
            moved.setf(std::ios::fixed);
            moved.precision(decimals);
            moved << vb::Val(value) + by;
            line = line.substr(0, eq + 1) + moved.str() + "\r";
        }
        text += line + "\n";
    }
    t.write("Test.txt", text);
}

// The sample stone with its crown 2.5 degrees steeper and its crown height and total depth
// 1.45 % higher, every facet's value with it: crown angle 37, crown height 16.47, total
// depth 62.94 (AGS "3 Good", GIA-V under the installation's locks).
inline void steeperCrown(GradedHome& t) {
    moveKeys(t, {{"CROWN_ANGLE_DEG", 2.5},
                 {"CROWN_HEIGHT_PC", 1.45},
                 {"CROWN_HEIGHT_MM", 0.094},
                 {"TOTAL_DEPTH_PC", 1.45},
                 {"TOTAL_DEPTH_MM", 0.094}});
}

// The poor stone (6.450 mm) with its girdle 1.3 % thicker at every point, and its total
// depth with it: the bezels 4.58 to 4.82 %, the narrow points 2.45 to 3.05 % (GIA's
// "SLIGHTLY THICK" to "THICK").
inline void thickerGirdle(GradedHome& t) {
    moveKeys(t, {{"GIRDLE_WIDE_BEZEL", 1.3},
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
