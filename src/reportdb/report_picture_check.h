// A report picture is stored for the reports only when it can be drawn: one that cannot
// is named with the reason and stored as a missing one is, so the report goes without it.
#pragma once

#include <filesystem>
#include <string>

namespace facetrix {

struct Program;

// The bytes to store of the picture file read: as they are when they can be drawn or are
// none (a missing picture); else none, after the picture is named with the reason.
std::string drawablePicture(Program& program, const std::filesystem::path& file, std::string bytes);

}  // namespace facetrix
