// Bands that the grading-database lookups answer without a table for a round
// brilliant: the digging/painting classes of crown and pavilion, and the words of
// girdle thickness and culet size.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace facetrix {

// Digging/painting class of the crown ("DIG_PAINT_CRN") or pavilion
// ("DIG_PAINT_PAV") from the two painting angle texts: the part's own class,
// raised to the class of their sum when that is larger.
int16_t paintingClass(bool crown, const std::string& crownPainting, const std::string& pavilionPainting);

// A word of the built-in scales and the number of its band.
struct BuiltinWord {
    std::string text;
    int16_t id;
};

// Girdle thickness % and culet size % (already rounded to two decimals); no
// value when it lies in no band.
std::optional<BuiltinWord> girdleThicknessWord(double value);
std::optional<BuiltinWord> culetSizeWord(double value);

}  // namespace facetrix
