// The laboratory keys that the pair gradings treat themselves: the cut laboratories
// with a row writer of their own and the symmetry laboratories with a step of their
// own. Keys are matched exactly; every other key is a rule-table laboratory.
#pragma once

#include <string>

namespace facetrix::labkeys {

inline constexpr const char* AGS = "AGS";
inline constexpr const char* GIA = "GIA";
inline constexpr const char* IIDGR = "IIDGR";
inline constexpr const char* AGSGOLD = "AGSGOLD";
inline constexpr const char* HRD_HA = "HRD-HA";
inline constexpr const char* HRD_2009 = "HRD-2009";
inline constexpr const char* OPT_SYM = "OPT.SYM";

// A cut key with a row writer, in the order the gradings test them.
inline bool hasRowWriter(const std::string& key) {
    for (const char* k : {AGS, GIA, IIDGR, AGSGOLD, HRD_HA, HRD_2009})
        if (key == k) return true;
    return false;
}

}  // namespace facetrix::labkeys
