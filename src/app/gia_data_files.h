// The GIA grade grid and the GIA grade database are delivered beside the program as
// two stored parts each; the main window's load joins a pair byte for byte (first
// part, then second) when the joined file is missing.
#pragma once

#include <filesystem>
#include <string>

namespace facetrix {

struct Program;

// The joined files beside the program and the endings of their stored parts.
inline constexpr const char* kGiaGridFile = "GIAGrid.dat";
inline constexpr const char* kGiaGradeDatabaseFile = "GIAGrade.mdb";
inline constexpr const char* kFirstStoredPart = ".part1";
inline constexpr const char* kSecondStoredPart = ".part2";

// Writes target with the bytes of first, then of second after them. A part that
// cannot be read stops it (vb::Failure) and leaves no target.
void joinStoredParts(const std::filesystem::path& first, const std::filesystem::path& second,
                     const std::filesystem::path& target);

// The joins of the main window's load; each ends the program, without a message, when
// its file still does not exist afterwards (a stored part could not be read).
void BuildGiaGridFile(Program& program);
void BuildGiaGradeDatabase(Program& program);

}  // namespace facetrix
