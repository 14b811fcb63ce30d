// Name comparison without regard to letter case, as the platform compares file
// names, profile sections and keys, and settings keys (ASCII letters only).
#pragma once

#include "vb/text.h"

#include <string>
#include <string_view>

namespace facetrix::platform {

inline char upperAscii(char c) { return vb::upperAsciiByte(c); }

inline std::string toUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = upperAscii(c);
    return out;
}

inline bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperAscii(a[i]) != upperAscii(b[i])) return false;
    return true;
}

}  // namespace facetrix::platform
