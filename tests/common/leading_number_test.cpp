// The leading-number reading of rule-table values and bounds.
#include "common/leading_number.h"

#include "vb/failure.h"
#include "vb/number.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

TEST(LeadingNumber, ReadsOnlyTheNumberATextBeginsWith) {
    struct Case {
        const char* text;
        double number;
    };
    const Case cases[] = {
        {"34.5", 34.5}, {"  -1.25", -1.25}, {"+3", 3},   {"12.5mm", 12.5}, {"3 4", 3},
        {"1E5", 1},     {"1.2.3", 1.2},     {".5", 0.5}, {"-.5", -0.5},    {"N/A", 0},
        {"", 0},        {"-", 0},           {".", 0},    {"\t7", 0},       {"7,5", 7},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(LeadingNumber, FieldsGoThroughTheirTextAndNullFails) {
    EXPECT_DOUBLE_EQ(leadingNumberOf(vb::Variant(41.8)), 41.8);
    EXPECT_DOUBLE_EQ(leadingNumberOf(vb::Variant("42.2 deg")), 42.2);
    EXPECT_DOUBLE_EQ(leadingNumberOf(vb::Variant()), 0);
    EXPECT_THROW(leadingNumberOf(vb::Variant(vb::NullValue{})), vb::Failure);
}

// A number reads through its text, so its exponent form stops the reading and its
// fifteen digits round it; the reading kept for a value gives the same the next time.
TEST(LeadingNumber, ANumberReadsAsItsText) {
    const double values[] = {41.8,    1e20, -2.5e-7, 0.1 + 0.2,         123456789012345678.0,
                             -12.345, 0.0,  -0.0,    99.999999999999999};
    for (int pass = 0; pass < 2; ++pass)
        for (const double v : values)
            EXPECT_EQ(leadingNumberOf(vb::Variant(v)), leadingNumber(vb::CStr(v))) << vb::CStr(v) << ", pass " << pass;
    EXPECT_EQ(leadingNumberOf(vb::Variant(1e20)), 1);
    EXPECT_EQ(leadingNumberOf(vb::Variant(0.1 + 0.2)), 0.3);
    EXPECT_EQ(leadingNumberOf(vb::Variant(0.1f)), leadingNumber(vb::CStr(0.1f)))
        << "a single reads through its own text";
}

}  // namespace
}  // namespace facetrix
