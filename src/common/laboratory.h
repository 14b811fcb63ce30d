// The grading laboratories by their number: the main window's tab index, the value kept
// as "LastSelLab", the database a laboratory's engine opens and the grid it snaps to.
#pragma once

#include <cstdint>

namespace facetrix {

// The number of laboratories, and of laboratory tabs.
constexpr int kLabCount = 8;

namespace lab {

// An unscoped enumeration: the number also indexes the tabs and per-laboratory arrays,
// and the selected laboratory (GradingState::CutLabIndex) holds whatever number the
// settings or a tab gave, in range or not, so it stays an int16_t compared with these.
enum Lab : int16_t {
    AGS = 0,
    AGSGold = 1,
    GIA = 2,
    HRDHeartsArrows = 3,
    HRD2009 = 4,
    IGI = 5,
    UserLab = 6,  // the user laboratory, graded by its rule tables as IGI is
    IIDGR = 7,
};

}  // namespace lab
}  // namespace facetrix
