// Which cell texts a workbook takes as numbers.
#include "platform/xlsx_workbook.h"

#include <gtest/gtest.h>

namespace facetrix::platform {
namespace {

// Each text is paired with the verdict expected, and for an accepted text with the value as well.
TEST(SpreadsheetNumber, OnlyAWholeDecimalNumberIsANumber) {
    struct Case {
        const char* text;
        bool number;
        double value;
    };
    const Case cases[] = {
        {"56.3", true, 56.3}, {"-0.25", true, -0.25}, {"1e3", true, 1000}, {"0", true, 0},     {"", false, 0},
        {" 5", false, 0},     {"5 ", false, 0},       {"5 ct", false, 0},  {"0x1A", false, 0}, {"nan", false, 0},
        {"inf", false, 0},    {"INFINITY", false, 0}, {"N/A", false, 0},   {"-", false, 0},    {"1.2.3", false, 0},
    };
    for (const Case& c : cases) {
        // None of the accepted cases expects -1, so an accepted text whose value was never stored
        // fails the comparison, even for "0".
        double value = -1;
        EXPECT_EQ(spreadsheetNumber(c.text, value), c.number) << c.text;
        // The 0 in the refused rows only fills the field; what the call leaves in value for them
        // is not checked.
        if (c.number) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
}

}  // namespace
}  // namespace facetrix::platform
