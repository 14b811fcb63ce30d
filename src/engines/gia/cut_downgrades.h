// One grading's way through the downgrade rules of the GIA-family cut grades: the serial
// the rules start from, the running serial they raise, and the explanation texts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace facetrix {

struct CutDowngrades {
    int16_t start = 0;    // GIA: the grid serial; IIDGR: the worse of sub-grades and proportions
    int16_t running = 0;  // the worst serial so far; a rule never lowers it
    // GIA explains every downgrade below its start on the main window; IIDGR writes no texts.
    bool explained = false;
    std::string startName;  // class name of start, which every text names
    // The text groups of the tool tip: girdle thickness and total height, girdle description
    // with culet and painting, and symmetry.
    std::string thicknessTexts, detailTexts, symmetryText;

    void raise(int16_t serial) { running = std::max(running, serial); }
    // Adds a text to a group as the tool tip shows it: " - AND -  " between two texts.
    static void add(std::string& group, const std::string& text) {
        group += group.empty() ? text : " - AND -  " + text;
    }
};

// The crown and pavilion painting angles a grading takes, in degrees.
struct PaintingAngles {
    double crown = 0, pavilion = 0;
};

}  // namespace facetrix
