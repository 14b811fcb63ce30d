// The built-in girdle-thickness and culet-size words: each band from its lower bound
// (inclusive) to below the next, values carrying two decimals.

#include "engines/builtin_bands.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

// Runs the girdle and culet lookups over one list of probes, so both answer to the same checks.
// Each row gives the lookup to call, a value and the expected word and id; the loop checks
// presence first, then text and id. Every band is probed at its first value and at its last value
// of two decimals, so a bound shifted by 0.01 either way fails.
TEST(BuiltinWords, EachBandStartsOnItsBoundAndEndsOneHundredthBelowTheNext) {
    struct Case {
        std::optional<BuiltinWord> (*word)(double);
        double value;
        const char* text;  // nullptr: no band
        int16_t id;
    };
    const auto girdle = girdleThicknessWord;
    const auto culet = culetSizeWord;
    const Case cases[] = {
        {girdle, -0.01, nullptr, 0},
        {girdle, 0, "Extr.Thin(ETN)", 1},
        {girdle, 0.09, "Extr.Thin(ETN)", 1},
        {girdle, 0.1, "Very Thin(VTN)", 2},
        {girdle, 0.74, "Very Thin(VTN)", 2},
        {girdle, 0.75, "Thin(THN)", 3},
        {girdle, 1.24, "Thin(THN)", 3},
        {girdle, 1.25, "Med(MED)", 4},
        {girdle, 2.04, "Med(MED)", 4},
        {girdle, 2.05, "Slightly Thick(STK)", 5},
        {girdle, 2.94, "Slightly Thick(STK)", 5},
        {girdle, 2.95, "Thick(THK)", 6},
        {girdle, 4.14, "Thick(THK)", 6},
        {girdle, 4.15, "Very Thick(VTK)", 7},
        {girdle, 6.14, "Very Thick(VTK)", 7},
        {girdle, 6.15, "Extremely Thick(ETK)", 8},
        {girdle, 998.99, "Extremely Thick(ETK)", 8},
        {girdle, 999, nullptr, 0},
        {culet, -0.01, nullptr, 0},
        {culet, 0, "NON", 1},
        {culet, 1.24, "NON", 1},
        {culet, 1.25, "SML", 1},
        {culet, 2.24, "SML", 1},
        {culet, 2.25, "MED", 2},
        {culet, 3.74, "MED", 2},
        {culet, 3.75, "SLG", 3},
        {culet, 5.74, "SLG", 3},
        {culet, 5.75, "LGE", 3},
        {culet, 8.74, "LGE", 3},
        {culet, 8.75, "VLG", 4},
        {culet, 13.74, "VLG", 4},
        {culet, 13.75, "ELG", 5},
        {culet, 99.99, "ELG", 5},
        {culet, 100, nullptr, 0},
    };
    for (const auto& c : cases) {
        // Tells a failing row apart by the lookup's address and the value, for instance "girdle
        // 0.740000", as to_string prints six decimals.
        const std::string what = std::string(c.word == girdle ? "girdle " : "culet ") + std::to_string(c.value);
        const std::optional<BuiltinWord> w = c.word(c.value);
        EXPECT_EQ(w.has_value(), c.text != nullptr) << what;
        // Stops before an empty optional or a null text is read; a row where only one of them is
        // missing has already failed above.
        if (!w || !c.text) continue;
        EXPECT_EQ(w->text, c.text) << what;
        // Ids repeat across neighbouring culet bands, NON and SML both 1, SLG and LGE both 3, so
        // only the text check tells those apart.
        EXPECT_EQ(w->id, c.id) << what;
    }
}

}  // namespace
}  // namespace facetrix
