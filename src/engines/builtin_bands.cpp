// Bands that the grading-database lookups answer without a table for a round
// brilliant: the digging/painting classes of crown and pavilion, and the words of
// girdle thickness and culet size.

#include "engines/builtin_bands.h"

#include "common/round_off.h"
#include "vb/number.h"

#include <algorithm>
#include <cmath>

namespace facetrix {

namespace {

struct Band {
    double lo, hi;  // both inclusive
};

// Classes 1 to 4 of one quantity: its bands from 0 and below 0.
struct PaintingScale {
    Band positive[4];
    Band negative[4];
};

constexpr PaintingScale kCrown{{{0, 4.2}, {4.3, 7.7}, {7.8, 9.7}, {9.8, 99}},
                               {{-3.2, -0.1}, {-5.2, -3.3}, {-7.7, -5.3}, {-99, -7.8}}};
constexpr PaintingScale kPavilion{{{0, 3.2}, {3.3, 5.2}, {5.3, 6.7}, {6.8, 99}},
                                  {{-3.2, -0.1}, {-4.7, -3.3}, {-6.2, -4.8}, {-99, -6.3}}};
constexpr PaintingScale kSum{{{0, 6.2}, {6.3, 9.7}, {9.8, 12.2}, {12.3, 99}},
                             {{-4.2, -0.1}, {-6.2, -4.3}, {-9.2, -6.3}, {-99, -9.3}}};

// The class of a one-decimal value; beyond 99 either way: `beyond`.
int16_t classOf(const PaintingScale& scale, double value, int16_t beyond) {
    const Band* bands = value >= 0 ? scale.positive : scale.negative;
    for (int16_t i = 0; i < 4; ++i)
        if (bands[i].lo <= value && value <= bands[i].hi) return static_cast<int16_t>(i + 1);
    return std::fabs(value) > 99 ? beyond : 0;
}

// A painting angle text read leniently ("-" reads as 0), rounded to one decimal.
double paintingAngle(const std::string& text) { return xPublicVar::RoundOff(vb::Variant(vb::Val(text)), 1); }

struct WordBand {
    double from, below;
    int16_t id;
    const char* text;
};

constexpr WordBand kGirdle[] = {
    {0, 0.1, 1, "Extr.Thin(ETN)"},      {0.1, 0.75, 2, "Very Thin(VTN)"},       {0.75, 1.25, 3, "Thin(THN)"},
    {1.25, 2.05, 4, "Med(MED)"},        {2.05, 2.95, 5, "Slightly Thick(STK)"}, {2.95, 4.15, 6, "Thick(THK)"},
    {4.15, 6.15, 7, "Very Thick(VTK)"}, {6.15, 999, 8, "Extremely Thick(ETK)"},
};

constexpr WordBand kCulet[] = {
    {0, 1.25, 1, "NON"},    {1.25, 2.25, 1, "SML"},  {2.25, 3.75, 2, "MED"}, {3.75, 5.75, 3, "SLG"},
    {5.75, 8.75, 3, "LGE"}, {8.75, 13.75, 4, "VLG"}, {13.75, 100, 5, "ELG"},
};

template <size_t N>
std::optional<BuiltinWord> wordOf(const WordBand (&bands)[N], double value) {
    for (const WordBand& band : bands)
        if (band.from <= value && value < band.below) return BuiltinWord{band.text, band.id};
    return std::nullopt;
}

}  // namespace

int16_t paintingClass(bool crown, const std::string& crownPainting, const std::string& pavilionPainting) {
    const double c = paintingAngle(crownPainting);
    const double p = paintingAngle(pavilionPainting);
    const double s = xPublicVar::RoundOff(vb::Variant(c + p), 1);
    const int16_t own = crown ? classOf(kCrown, c, 5) : classOf(kPavilion, p, 5);
    return std::max(own, classOf(kSum, s, 0));
}

std::optional<BuiltinWord> girdleThicknessWord(double value) { return wordOf(kGirdle, value); }
std::optional<BuiltinWord> culetSizeWord(double value) { return wordOf(kCulet, value); }

}  // namespace facetrix
