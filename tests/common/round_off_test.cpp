// Rounding on the three-decimal text, its failures and what it leaves in the caller's variable.
#include <gtest/gtest.h>

#include "common/round_off.h"
#include "vb/failure.h"

namespace facetrix {
namespace {

TEST(RoundOff, RoundsOnTheThreeDecimalText) {
    struct Case { const char* in; int16_t digits; double out; };
    const Case cases[] = {
        {"2.345", 2, 2.35},   {"2.3444", 2, 2.34},  {"2.3449", 2, 2.35},  {"2.4996", 0, 3},
        {"34.5", 0, 35},      {"1.25", 1, 1.3},     {"1.2449", 1, 1.2},   {"0.04951", 1, 0.1},
        {"-2.345", 2, -2.35}, {"-0.5", 0, -1},      {"12.3456", 3, 12.346}, {"12.3454", 4, 12.345},
        {"0.0004", 2, 0},     {"0.00", 2, 0},       {"0", 1, 0},          {"57.5", 1, 57.5},
        {" 40.8 ", 2, 40.8},  {"1234.5678", 2, 1234.57}, {"2.345", 0, 2},   {"2.345", 1, 2.3},
    };
    // A second pass rounds each value again, as the grading does over and over.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : cases) {
            const vb::Variant text = std::string(c.in);
            EXPECT_DOUBLE_EQ(xPublicVar::RoundOff(text, c.digits), c.out) << c.in << " to " << c.digits;
            std::string variable = c.in;
            EXPECT_DOUBLE_EQ(xPublicVar::RoundOff(variable, c.digits), c.out) << c.in << " to " << c.digits;
        }
    }
    EXPECT_DOUBLE_EQ(xPublicVar::RoundOff(vb::Variant(2.3449), 2), 2.35);
    EXPECT_EQ(xPublicVar::RoundOff(vb::Variant(), 2), 0);
}

TEST(RoundOff, FailsOnTextThatIsNoNumberAndLeavesItAlone) {
    for (const char* bad : {"-", "", "abc", "12mm"}) {
        std::string variable = bad;
        EXPECT_THROW(xPublicVar::RoundOff(variable, 2), vb::Failure) << '"' << bad << '"';
        EXPECT_EQ(variable, bad);
        vb::Variant general = std::string(bad);
        EXPECT_THROW(xPublicVar::RoundOff(general, 2), vb::Failure) << '"' << bad << '"';
    }
    vb::Variant null = vb::NullValue{};
    EXPECT_THROW(xPublicVar::RoundOff(null, 2), vb::Failure);
}

TEST(RoundOff, LeavesTheThreeDecimalFormInTheCallersVariable) {
    std::string text = "57.5";
    EXPECT_DOUBLE_EQ(xPublicVar::RoundOff(text, 1), 57.5);
    EXPECT_EQ(text, "57.500");
    for (int16_t digits : {1, 0}) {   // rounded again: the same form is written back
        std::string again = "57.5";
        xPublicVar::RoundOff(again, digits);
        EXPECT_EQ(again, "57.500") << digits;
    }

    vb::Variant general = std::string("42.5");
    xPublicVar::RoundOff(general, 0);
    EXPECT_EQ(general, vb::Variant("42.500"));

    vb::Variant number = 2.3449;
    xPublicVar::RoundOff(number, 2);
    EXPECT_EQ(number, vb::Variant("2.345"));

    double value = 2.3449;
    xPublicVar::RoundOff(value, 2);
    EXPECT_DOUBLE_EQ(value, 2.345);

    std::string zero = "0.00";  // the zero test comes first: nothing is written back
    xPublicVar::RoundOff(zero, 2);
    EXPECT_EQ(zero, "0.00");
}

}  // namespace
}  // namespace facetrix
