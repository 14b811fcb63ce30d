// The leading-number reading of rule-table values and bounds.
#include <gtest/gtest.h>

#include "common/leading_number.h"
#include "vb/failure.h"

namespace facetrix {
namespace {

TEST(LeadingNumber, ReadsOnlyTheNumberATextBeginsWith) {
    struct Case { const char* text; double number; };
    const Case cases[] = {
        {"34.5", 34.5},   {"  -1.25", -1.25}, {"+3", 3},      {"12.5mm", 12.5}, {"3 4", 3},
        {"1E5", 1},       {"1.2.3", 1.2},     {".5", 0.5},    {"-.5", -0.5},    {"N/A", 0},
        {"", 0},          {"-", 0},           {".", 0},       {"\t7", 0},       {"7,5", 7},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(LeadingNumber, FieldsGoThroughTheirTextAndNullFails) {
    EXPECT_DOUBLE_EQ(leadingNumberOf(vb::Variant(41.8)), 41.8);
    EXPECT_DOUBLE_EQ(leadingNumberOf(vb::Variant("42.2 deg")), 42.2);
    EXPECT_DOUBLE_EQ(leadingNumberOf(vb::Variant()), 0);
    EXPECT_THROW(leadingNumberOf(vb::Variant(vb::NullValue{})), vb::Failure);
}

}  // namespace
}  // namespace facetrix
