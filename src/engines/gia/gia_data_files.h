// The GIA grade grid and the GIA grade database ship as two stored parts each
// ("GIAGrid.dat.part1" and ".part2", ...); the file is their plain concatenation.
#pragma once

#include <string_view>

#include "platform/fs.h"

namespace facetrix {

// When fileName is missing beside the program, writes the first stored part and then
// the second into it, byte for byte (a missing part leaves the file as far as it got).
// Returns whether the file exists afterwards.
bool joinStoredParts(const platform::ProgramFolder& folder, std::string_view fileName);

}  // namespace facetrix
