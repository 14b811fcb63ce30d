// How a scan export writes its numbers. A scanner writes plain decimals, and every reader
// of the program (the lenient and the strict reading, the rule tables' leading number, the
// reports database, a value written again as text and read back) takes a plain decimal as
// the same number; any other spelling some of them read one way and others another
// ("5.630e1" is 56.3 to one and 5.63 to another), so the export check refuses it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace facetrix {

// The most digits a number of the export may have: every decimal of 15 digits comes back
// the same from its double, so re-writing a value as text never changes it.
constexpr std::size_t kMostExportDigits = 15;

// The whole text is a plain decimal of at most kMostExportDigits digits, as a scanner
// writes it: an optional "-", digits without a leading zero, and a "." only between digits
// ("56.30", "-0.35", "0"). Not "+56.3", ".5", "56.", "056.3", "5.630e1", "1d3", "0x38",
// "56,30", "56.30 %" or a number of 16 digits.
bool isPlainDecimal(std::string_view text);

// Whether some reader takes a number from the beginning of text: the lenient reading
// skips blanks after a sign and around a leading "." ("- 5", ". 5", "+.5x" begin with one).
bool beginsWithNumber(std::string_view text);

// The number a text that begins with a number stands for, when every reader takes the
// same one: the plain decimal it begins with (at most kMostExportDigits digits), followed
// by nothing that any reader reads on with ("2024-05-01" and "12.5 mm" give 2024 and 12.5).
// Nothing for "+5", ".5", "1e5", "1d5", "3 4" (read as 34 or as 3) or a text that begins
// with no number.
std::optional<double> numberReadAlike(std::string_view text);

}  // namespace facetrix
