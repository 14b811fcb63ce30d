// Conversions to whole numbers: halves to even with overflow checks, Int and
// Fix, Mod on rounded operands, and Round.

#include "vb/failure.h"
#include "vb/number.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace facetrix;

namespace {

// Runs the body and checks the number of the vb::Failure it throws. Any other exception passes
// through to GoogleTest, which fails the test. ADD_FAILURE records without leaving the function,
// so a loop over cases goes on, and the text in what tells which case it was.
void expectFailure(const std::function<void()>& body, vb::ErrorNumber number, const std::string& what) {
    try {
        body();
        ADD_FAILURE() << what << ": no failure";
    } catch (const vb::Failure& f) {
        EXPECT_EQ(f.number(), number) << what;
    }
}

}  // namespace

TEST(CInt, RoundsHalvesToEven) {
    struct Case {
        double in;
        int16_t out;
    };
    // The range is judged after rounding: -32768.5 lies outside sixteen bits but goes to the even
    // -32768 and fits, as 32767.4 goes down to 32767.
    const Case cases[] = {
        {2.5, 2},         {3.5, 4},           {-2.5, -2},       {-3.5, -4}, {2.4999, 2},
        {2.5001, 3},      {0.5, 0},           {-0.5, 0},        {1.5, 2},   {32767, 32767},
        {32767.4, 32767}, {-32768.5, -32768}, {-32768, -32768}, {0, 0},     {-7.6, -8},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::CInt(c.in), c.out) << c.in;
}

TEST(CInt, FailsWithOverflowOutsideSixteenBits) {
    // 32767.5 is a half whose even neighbour is 32768, one too many, and -32768.51 is past the
    // half and goes to -32769. NaN must be caught on purpose, since a plain "too small or too
    // large" comparison is false for it.
    const double cases[] = {32767.5,     32768, -32768.51, -32769, 1e10, std::numeric_limits<double>::infinity(),
                            std::nan("")};
    for (double in : cases) expectFailure([&] { vb::CInt(in); }, vb::ErrorNumber::Overflow, std::to_string(in));
}

TEST(CLng, RoundsHalvesToEvenWithinThirtyTwoBits) {
    EXPECT_EQ(vb::CLng(40000.5), 40000);
    EXPECT_EQ(vb::CLng(-40001.5), -40002);
    EXPECT_EQ(vb::CLng(2147483647.0), 2147483647);
    // The lowest value is written as a subtraction because the literal 2147483648 does not fit an
    // int, even with a minus in front.
    EXPECT_EQ(vb::CLng(-2147483648.5), -2147483647 - 1);
    expectFailure([] { vb::CLng(2147483647.5); }, vb::ErrorNumber::Overflow, "2147483647.5");
    expectFailure([] { vb::CLng(-2147483649.0); }, vb::ErrorNumber::Overflow, "-2147483649");
}

TEST(CInt, ReadsTextStrictly) {
    EXPECT_EQ(vb::CInt(std::string_view(" 2.5 ")), 2);
    EXPECT_EQ(vb::CInt(std::string_view("-17")), -17);
    EXPECT_EQ(vb::CLng(std::string_view("40000")), 40000);
    expectFailure([] { vb::CInt(std::string_view("-")); }, vb::ErrorNumber::TypeMismatch, "-");
    expectFailure([] { vb::CInt(std::string_view("")); }, vb::ErrorNumber::TypeMismatch, "empty");
    expectFailure([] { vb::CInt(std::string_view("12abc")); }, vb::ErrorNumber::TypeMismatch, "12abc");
    // The text is a sound number, so the range decides and not the reading: Overflow here, while
    // CLng takes the same text above.
    expectFailure([] { vb::CInt(std::string_view("40000")); }, vb::ErrorNumber::Overflow, "40000");
}

TEST(IntAndFix, CutTowardsMinusInfinityAndTowardsZero) {
    struct Case {
        double in;
        double intOut;
        double fixOut;
    };
    // The two differ just on negative fractions: -2.5 gives -3 by Int and -2 by Fix.
    const Case cases[] = {
        {2.5, 2, 2}, {-2.5, -3, -2}, {2.9999, 2, 2}, {-0.1, -1, 0}, {7, 7, 7}, {-7, -7, -7}, {0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::Int(c.in), c.intOut) << "Int " << c.in;
        EXPECT_EQ(vb::Fix(c.in), c.fixOut) << "Fix " << c.in;
    }
}

TEST(Mod, RoundsTheOperandsAndKeepsTheSignOfTheDividend) {
    struct Case {
        double a;
        double b;
        int32_t out;
    };
    // Operands are rounded to even before dividing: 7.5 Mod 2 is 8 Mod 2, so 0; 6.5 Mod 4 is 6 Mod
    // 4, so 2; 5 Mod 2.5 is 5 Mod 2, so 1. The last case guards the lowest 32-bit value with -1,
    // whose remainder is undefined in C++ when taken with % on 32-bit ints.
    const Case cases[] = {
        {7, 3, 1},   {-7, 3, -1}, {7, -3, 1}, {-7, -3, -1}, {7.5, 2, 0}, {6.5, 4, 2},
        {8.5, 5, 3}, {13, 5, 3},  {12, 5, 2}, {0, 5, 0},    {5, 2.5, 1}, {-2147483648.0, -1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Mod(c.a, c.b), c.out) << c.a << " Mod " << c.b;
}

TEST(Mod, FailsOnAZeroDivisor) {
    expectFailure([] { vb::Mod(7, 0); }, vb::ErrorNumber::DivisionByZero, "7 Mod 0");
    // 0.4 rounds to 0, so the check for zero has to come after the rounding.
    expectFailure([] { vb::Mod(7, 0.4); }, vb::ErrorNumber::DivisionByZero, "7 Mod 0.4");
    expectFailure([] { vb::Mod(3e9, 7); }, vb::ErrorNumber::Overflow, "3e9 Mod 7");
}

TEST(Round, RoundsHalvesToEven) {
    struct Case {
        double in;
        int decimals;
        double out;
    };
    // 0.125 to two decimals is 12.5 hundredths and goes to the even 12, while 0.375 is 37.5 and
    // goes to 38. The value 1e300 has to come back as it is, so the scaling may not overflow or
    // pass through an integer type.
    const Case cases[] = {
        {2.5, 0, 2},      {3.5, 0, 4},        {-2.5, 0, -2}, {2.51, 0, 3},      {0.125, 2, 0.12},
        {0.375, 2, 0.38}, {1.2345, 3, 1.234}, {-1.5, 0, -2}, {1e300, 2, 1e300},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(vb::Round(c.in, c.decimals), c.out) << c.in << " to " << c.decimals;
    expectFailure([] { vb::Round(1.5, -1); }, vb::ErrorNumber::InvalidProcedureCall, "negative");
}

TEST(CSng, FailsBeyondSinglePrecision) {
    EXPECT_EQ(vb::CSng(0.1), 0.1f);
    EXPECT_EQ(vb::CSng(std::string_view("2.35")), 2.35f);
    // The largest finite float is about 3.4e38, so 1e39 must fail instead of turning into
    // infinity.
    expectFailure([] { vb::CSng(1e39); }, vb::ErrorNumber::Overflow, "1e39");
    expectFailure([] { vb::CSng(std::string_view("x")); }, vb::ErrorNumber::TypeMismatch, "x");
}
