// Picture files the windows draw: why one is not shown, and the main window's own pictures
// of the installation's folder "icons" named when they cannot be drawn.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace facetrix {

struct Program;

// Why the picture file is not shown: "was not found", or "cannot be read: <reason>"; empty
// when it can be drawn (a run without windows draws none and misses none).
std::string pictureNotShown(Program& program, const std::filesystem::path& path);

// The pictures of the list that are there but cannot be drawn, each named with the reason,
// in one message when the windows are shown; the window goes on without them.
void tellPicturesNotShown(Program& program, const std::vector<std::filesystem::path>& pictures);

}  // namespace facetrix
