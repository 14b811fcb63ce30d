// Rounding on the three-decimal text, its failures and what it leaves in the caller's variable.
#include "common/round_off.h"

#include "vb/failure.h"
#include "vb/number.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace facetrix {
namespace {

// Checks a rounding that works in two steps: the value is first written with three decimals, then
// rounded half away from zero on that text. The three-decimal form is also written back to the
// caller's variable, so a call changes its argument as well as returning a result. Fixed cases
// come first, then failures and the write-back, and last a comparison with a plain text version
// over many values.
TEST(RoundOff, RoundsOnTheThreeDecimalText) {
    struct Case {
        const char* in;
        int16_t digits;
        double out;
    };
    // The first step can carry into the second: 2.3449 becomes 2.345 and so gives 2.35, while
    // 2.3444 becomes 2.344 and gives 2.34. Asking for four digits still gives three, as 12.3454
    // shows.
    const Case cases[] = {
        {"2.345", 2, 2.35}, {"2.3444", 2, 2.34},    {"2.3449", 2, 2.35},
        {"2.4996", 0, 3},   {"34.5", 0, 35},        {"1.25", 1, 1.3},
        {"1.2449", 1, 1.2}, {"0.04951", 1, 0.1},    {"-2.345", 2, -2.35},
        {"-0.5", 0, -1},    {"12.3456", 3, 12.346}, {"12.3454", 4, 12.345},
        {"0.0004", 2, 0},   {"0.00", 2, 0},         {"0", 1, 0},
        {"57.5", 1, 57.5},  {" 40.8 ", 2, 40.8},    {"1234.5678", 2, 1234.57},
        {"2.345", 0, 2},    {"2.345", 1, 2.3},
    };
    // A second pass rounds each value again, as the grading does over and over.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : cases) {
            const vb::Variant text = std::string(c.in);
            EXPECT_DOUBLE_EQ(xPublicVar::RoundOff(text, c.digits), c.out) << c.in << " to " << c.digits;
            // Made anew for each call, because RoundOff overwrites it.
            std::string variable = c.in;
            EXPECT_DOUBLE_EQ(xPublicVar::RoundOff(variable, c.digits), c.out) << c.in << " to " << c.digits;
        }
    }
    EXPECT_DOUBLE_EQ(xPublicVar::RoundOff(vb::Variant(2.3449), 2), 2.35);
    EXPECT_EQ(xPublicVar::RoundOff(vb::Variant(), 2), 0);
}

// The whole text must be a number, so "12mm" fails instead of reading as 12. Null fails too,
// whereas an empty Variant rounds to 0.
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
    for (int16_t digits : {1, 0}) {  // rounded again: the same form is written back
        std::string again = "57.5";
        xPublicVar::RoundOff(again, digits);
        EXPECT_EQ(again, "57.500") << digits;
    }

    // The variable gets the three-decimal form, not the rounded result, whatever number of digits
    // was asked for.
    vb::Variant general = std::string("42.5");
    xPublicVar::RoundOff(general, 0);
    EXPECT_EQ(general, vb::Variant("42.500"));

    // A Variant that held a number holds a text afterwards; the double below can only take that
    // text's value.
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

// The rounding written out on the texts, step by step: what RoundOff must give for
// every value, however it gets there.
double roundOnText(double value, int16_t n, std::string& threeDecimals) {
    const std::string t = vb::Format(value, "0.000");
    threeDecimals = t;
    // The sign comes from the whole text, since the head alone can lose it: for -0.5 to 0 digits
    // the head is "-0.", which has no size to show that the step must go down to -1.
    const double sign = vb::Val(t) < 0 ? -1.0 : 1.0;
    const size_t headLength = t.find('.') + 1 + static_cast<size_t>(n < 0 ? 0 : n);
    // With three or more digits the head takes in the whole text, so no digit is left to round on.
    const int nextDigit = headLength < t.size() ? t[headLength] - '0' : 0;
    double r = vb::Val(t.substr(0, headLength));
    if (nextDigit >= 5) r = r + sign / std::pow(10.0, n);
    // Passing through a single limits the precision: 16777217.25 to 0 digits gives 16777216, as a
    // single cannot hold 16777217.
    const float single = static_cast<float>(r);
    const char* const patterns[] = {"00", "00.0", "00.00", "00.000"};
    return vb::Val(n >= 0 && n <= 3 ? vb::Format(single, patterns[n]) : vb::CStr(single));
}

TEST(RoundOff, GivesWhatTheTextsGiveBitForBit) {
    std::vector<double> values = {1e-9,      0.0004999,   0.0005,         0.00049999999999999, 0.045,  0.05,   0.95,
                                  0.9995,    2.675,       1.005,          41.2849999,          41.285, 57.55,  99.995,
                                  999.9995,  123456.7895, 999999999.9994, 999999999.9996,      1e9,    1.5e12, 3e15,
                                  8388607.5, 16777217.25};
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(13);
    std::uniform_real_distribution<double> unit(0, 1);
    for (double scale : {1e-4, 1e-2, 1.0, 1e2, 1e4, 1e6, 1e8, 2e9})
        for (int i = 0; i < 1500; ++i) values.push_back(unit(random) * scale);
    for (int k = 0; k < 10000; ++k) {  // the halves of every place, and their neighbours
        const double half = (2 * k + 1) / 2000.0;
        values.insert(values.end(), {half, std::nextafter(half, 0.0), std::nextafter(half, 1e9), k / 20.0 + 0.05});
    }
    // The count is taken before the loop because the loop lengthens the list; testing against the
    // live size would never end.
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i) values.push_back(-values[i]);

    for (const double value : values)
        for (const int16_t n : {int16_t(0), int16_t(1), int16_t(2), int16_t(3), int16_t(4)}) {
            std::string threeDecimals;
            const double expected = roundOnText(value, n, threeDecimals);
            double variable = value;
            // Comparing bits also tells -0 from 0, which an ordinary comparison treats as equal.
            ASSERT_EQ(std::bit_cast<uint64_t>(xPublicVar::RoundOff(variable, n)), std::bit_cast<uint64_t>(expected))
                << vb::CStr(value) << " to " << n;
            ASSERT_EQ(std::bit_cast<uint64_t>(variable), std::bit_cast<uint64_t>(vb::Val(threeDecimals)))
                << vb::CStr(value);
            vb::Variant general = value;
            ASSERT_EQ(std::bit_cast<uint64_t>(xPublicVar::RoundOff(general, n)), std::bit_cast<uint64_t>(expected));
            ASSERT_EQ(general, vb::Variant(threeDecimals)) << vb::CStr(value);
        }
}

}  // namespace
}  // namespace facetrix
