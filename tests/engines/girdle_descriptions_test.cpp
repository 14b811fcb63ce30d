// The girdle description shared by AGS and the GIA family: which readings it joins.

#include "engines/girdle_descriptions.h"

#include "vb/number.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace facetrix {
namespace {

// A reading's band is the whole part of its value, its word names its table and value, so
// two readings of one band still have words of their own.
GirdleExtremes describe(LabResult& r, const std::array<const char*, 6>& values) {
    for (size_t i = 0; i < values.size(); ++i) r.girdle[i].value = values[i];
    return describeGirdles(
        r,
        [](double v, const char* table) { return std::string(table).substr(12) + " " + vb::CStr(v); },  // "BEZEL 2.1"
        [](double v, const char*) { return vb::Variant(v * 10); },
        [](double v, const char*) { return vb::CStr(std::floor(v)); });
}

TEST(GirdleDescriptions, JoinTheThinnestMinimumAndTheThickestMaximum) {
    // Readings in the order bezel, bone, narrow, each minimum then maximum.
    struct Case {
        const char* what;
        std::array<const char*, 6> values;
        const char* description;
        int16_t thin, thick;
    };
    const Case cases[] = {
        {"equal bands: the bezel stays", {"2.1", "5.1", "2.2", "5.2", "2.3", "5.3"}, "BEZEL 2.1 - BEZEL 5.1", 2, 5},
        {"the bone thinner, the narrow thicker",
         {"2.1", "5.1", "1.2", "5.2", "1.3", "6.3"},
         "BONE 1.2 - NARROW 6.3",
         1,
         6},
        {"the narrow thinner than the bone", {"2.1", "5.1", "1.2", "6.2", "0.3", "6.3"}, "NARROW 0.3 - BONE 6.2", 0, 6},
        {"a minimum is never the thickest", {"2.1", "5.1", "9.2", "5.2", "2.3", "4.3"}, "BEZEL 2.1 - BEZEL 5.1", 2, 5},
    };
    for (const Case& c : cases) {
        LabResult r(0);
        const GirdleExtremes x = describe(r, c.values);
        EXPECT_EQ(r[gradeItem::FinalGirdle].word, c.description) << c.what;
        EXPECT_EQ(r[gradeItem::FinalGirdle].word, r.girdleMinWord + " - " + r.girdleMaxWord) << c.what;
        EXPECT_EQ(x.thin, c.thin) << c.what;
        EXPECT_EQ(x.thick, c.thick) << c.what;
    }
}

// Every reading gets its band, so the grade is never left to the reading before: a girdle
// thinner than nothing (a recut's trial) is read as 0 %, and a value between the ends of
// two bands as given takes the colour and band of its two decimals, which its description
// names. A value some band holds keeps that band's colour and band, whatever its two
// decimals describe.
TEST(GirdleDescriptions, EveryReadingHasItsBand) {
    // Bands 1 to 3 ending and starting a thousandth apart, as the installed tables do.
    struct Band {
        double from, to;
    };
    static constexpr Band kBands[] = {{0, 0.099}, {0.1, 0.749}, {0.75, 999}};
    const auto bandOf = [](double v) -> std::string {
        for (size_t b = 0; b < std::size(kBands); ++b)
            if (kBands[b].from <= v && v <= kBands[b].to) return vb::CStr(static_cast<int>(b + 1));
        return std::string();
    };
    const auto describeAll = [&](LabResult& r, const char* narrowMin) {
        for (auto& reading : r.girdle) reading.value = "3.1";
        r.girdle[4].value = narrowMin;
        return describeGirdles(
            r, [&](double v, const char*) { return "W" + bandOf(xPublicVar::RoundOff(vb::Variant(v), 2)); },
            [&](double v, const char*) {
                const std::string b = bandOf(v);
                return b.empty() ? vb::Variant(std::string()) : vb::Variant(vb::Val(b) * 100);
            },
            [&](double v, const char*) { return bandOf(v); });
    };
    struct Case {
        const char* narrowMin;
        const char* word;
        double colour;
        int16_t band;
    };
    const Case cases[] = {
        {"-0.05", "W1", 100, 1},   // no girdle: the thinnest band
        {"0.0995", "W2", 200, 2},  // between bands 1 and 2: the band of 0.10
        {"0.745", "W3", 200, 2},   // band 2 holds it, while 0.75 describes it
        {"0.5", "W2", 200, 2},
    };
    for (const Case& c : cases) {
        LabResult r(0);
        const GirdleExtremes x = describeAll(r, c.narrowMin);
        EXPECT_EQ(r.girdle[4].word, c.word) << c.narrowMin;
        EXPECT_EQ(r.girdle[4].colour.toNumber(), c.colour) << c.narrowMin;
        EXPECT_EQ(r.girdle[4].band, c.band) << c.narrowMin;
        EXPECT_EQ(x.thin, c.band) << c.narrowMin;
        EXPECT_EQ(r.girdleMinWord, c.word) << c.narrowMin;
    }
}

TEST(GirdleDescriptions, EachReadingKeepsItsWordColourAndBand) {
    LabResult r(0);
    describe(r, {"2.1", "5.1", "2.2", "5.2", "2.3", "5.3"});
    EXPECT_EQ(r.girdle[3].value, "5.2");
    EXPECT_EQ(r.girdle[3].word, "BONE 5.2");
    EXPECT_EQ(r.girdle[3].colour.toNumber(), 52);
    EXPECT_EQ(r.girdle[3].band, 5);
    EXPECT_EQ(r.girdle[4].word, "NARROW 2.3");
}

}  // namespace
}  // namespace facetrix
