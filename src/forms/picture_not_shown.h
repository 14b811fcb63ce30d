// The one wording of a picture the program does not show.
#pragma once

#include <string>

namespace facetrix::forms {

// "The picture <path> <why>: it is not shown.", why as "was not found" or
// "cannot be read: <reason>".
inline std::string pictureNotShownText(const std::string& path, const std::string& why) {
    return "The picture " + path + " " + why + ": it is not shown.";
}

}  // namespace facetrix::forms
