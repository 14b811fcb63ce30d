// The GIA grade grid and the GIA grade database may lie beside the program as two stored
// parts each ("GIAGrid.dat.part1" and ".part2", ...); the file is their plain
// concatenation, first part then second.
#pragma once

#include "platform/fs.h"

#include <filesystem>
#include <string_view>

namespace facetrix {

// Makes fileName whole beside the program. When both stored parts are present and the
// file is missing or its length is not the two parts' together (a join cut short), the
// parts are joined under a temporary name, the length is checked, and the temporary file
// is renamed into place; a failed join leaves no half file behind. Without the parts an
// existing file is taken as it is. Returns whether the file is present and whole.
bool joinStoredParts(const platform::ProgramFolder& folder, std::string_view fileName);

// The join itself: first, then second, written to target whole (platform::writeWhole: a
// join killed part-way leaves a copy under way that the next start removes).
// vb::Failure (FileNotFound for a missing part) when it cannot be made; nothing is left
// behind then.
void joinGiaParts(const std::filesystem::path& first, const std::filesystem::path& second,
                  const std::filesystem::path& target);

}  // namespace facetrix
