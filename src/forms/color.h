// Colours as the windowing platform holds them: a 24-bit value R + 256 x G + 65536 x B,
// or a system colour (high bit set, the low byte naming the role, e.g. button face).
#pragma once

#include <cstdint>

namespace facetrix::forms {

using Color = std::int32_t;

constexpr Color rgb(int red, int green, int blue) {
    return static_cast<Color>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int redOf(Color c) { return c & 0xFF; }
constexpr int greenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(Color c) { return (c >> 16) & 0xFF; }

// System colours: &H80000000 plus the role number.
constexpr Color systemColor(int role) { return static_cast<Color>(0x80000000u | static_cast<unsigned>(role)); }
constexpr bool isSystemColor(Color c) { return (static_cast<std::uint32_t>(c) & 0x80000000u) != 0; }
constexpr int systemColorRole(Color c) { return c & 0xFF; }

namespace SystemColors {
inline constexpr Color WindowBackground = systemColor(0x05);
inline constexpr Color WindowText = systemColor(0x08);
inline constexpr Color Highlight = systemColor(0x0D);
inline constexpr Color HighlightText = systemColor(0x0E);
inline constexpr Color ButtonFace = systemColor(0x0F);
inline constexpr Color ButtonShadow = systemColor(0x10);
inline constexpr Color ButtonText = systemColor(0x12);
inline constexpr Color ApplicationWorkspace = systemColor(0x0C);
inline constexpr Color ToolTipBackground = systemColor(0x18);
}  // namespace SystemColors

}  // namespace facetrix::forms
