// The girdle description shared by AGS and the GIA family: which readings it joins.

#include "engines/girdle_descriptions.h"

#include "vb/number.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace facetrix {
namespace {

// A reading's band is the whole part of its value, its word names its table and value, so
// two readings of one band still have words of their own.
GirdleExtremes describe(LabResult& r, const std::array<const char*, 6>& values) {
    for (size_t i = 0; i < values.size(); ++i) r.girdle[i].value = values[i];
    return describeGirdles(
        r,
        [](const std::string& v, const char* table) { return std::string(table).substr(12) + " " + v; },  // "BEZEL 2.1"
        [](const std::string& v, const char*) { return vb::Variant(vb::Val(v) * 10); },
        [](const std::string& v, const char*) { return static_cast<int16_t>(std::floor(vb::Val(v))); });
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
