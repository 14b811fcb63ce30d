// Key codes and shift states as the window handlers receive them (the platform's
// virtual-key numbers: F1 is 112, A is 65, Esc is 27), and mouse buttons.
#pragma once

namespace facetrix::forms {

namespace KeyCodes {
inline constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27, Space = 32,
                     PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40,
                     Insert = 45, Delete = 46, F1 = 112, F12 = 123, BackQuote = 192;
// Letters and digits are their upper-case character codes: 'A' is 65, '0' is 48.
}  // namespace KeyCodes

namespace ShiftMask {
inline constexpr int Shift = 1, Ctrl = 2, Alt = 4;
}

namespace MouseButtons {
inline constexpr int Left = 1, Right = 2, Middle = 4;
}

}  // namespace facetrix::forms
