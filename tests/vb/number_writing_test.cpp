// Writing numbers as text: the shortest general form and the fixed patterns,
// whose halves go away from zero on the value's decimal form.

#include "vb/failure.h"
#include "vb/number.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace facetrix;

TEST(CStr, WritesTheShortestFormWithFifteenDigits) {
    struct Case {
        double in;
        const char* out;
    };
    // Fifteen digits hide binary noise: 0.1 + 0.2 is stored as 0.30000000000000004 and comes out
    // as 0.3. They also set where the exponent form starts: 999999999999999 has fifteen digits and
    // is written out, 1e15 would need sixteen. On the small side 1e-15 is still written out and
    // 1e-16 is not. Negative zero loses its sign.
    const Case cases[] = {
        {14.5, "14.5"},
        {14.50, "14.5"},
        {-3, "-3"},
        {0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789012345, "123456789012345"},
        {999999999999999, "999999999999999"},
        {1e15, "1E+15"},
        {1234567890123456, "1.23456789012346E+15"},
        {1e20, "1E+20"},
        {-1.5e300, "-1.5E+300"},
        {0.0001, "0.0001"},
        {1e-15, "0.000000000000001"},
        {1e-16, "1E-16"},
        {-2.5e-20, "-2.5E-20"},
        {9.9999999999999999, "10"},
        {37.2 + 3 * 0.2, "37.8"},
        {100, "100"},
        {63.85, "63.85"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::CStr(c.in), c.out) << c.in;
}

namespace {

// The significant digits (no zeros at either end) and the place of the first of a number
// written as CStr writes it or as printf's "%e" does.
std::pair<std::string, int> decimalForm(std::string text) {
    // The sign is dropped, so two forms are compared by size alone.
    if (!text.empty() && text[0] == '-') text.erase(0, 1);
    int exponent = 0;
    if (const auto e = text.find_first_of("Ee"); e != std::string::npos) {
        exponent = std::stoi(text.substr(e + 1));
        text.erase(e);
    }
    // Without a point the whole text is the integer part, as if the point stood after the last
    // digit.
    const auto point = std::min(text.find('.'), text.size());
    std::string all = text.substr(0, point) + (point < text.size() ? text.substr(point + 1) : "");
    const auto first = all.find_first_not_of('0');
    // Zero has no first significant digit; the fixed answer lets "0" and "0.00000000000000e+00"
    // compare equal.
    if (first == std::string::npos) return {"", 0};
    // The place counts from the digit before the point. For "0.0123" the point is at 1 and the
    // first nonzero digit at 2 of "00123", so the place is 1 - 1 - 2 = -2, as in 1.23e-2. For
    // "123.4" it is 3 - 1 - 0 = 2.
    exponent += static_cast<int>(point) - 1 - static_cast<int>(first);
    all = all.substr(first);
    // Trailing zeros go too, so "100" and "1.00000000000000e+02" both end as the digit 1 at place
    // 2.
    all.erase(all.find_last_not_of('0') + 1);
    return {all, exponent};
}

}  // namespace

// Every double comes out as its value rounded to fifteen digits (printf rounds exactly):
// values of few digits, of many, next to powers of ten, subnormal ones.
TEST(CStr, WritesEveryDoubleRoundedToFifteenDigits) {
    // The seed is fixed, so that a value that fails turns up again on the next run.
    std::mt19937_64 random(20261215);
    std::vector<double> values = {99.99999999999999,
                                  9.999999999999999e22,
                                  0.30000000000000004,
                                  1e-307,
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::max(),
                                  123456789012345.6,
                                  5e-324,
                                  2.2250738585072e-308};
    for (int i = 0; i < 20000; ++i) {
        // Whole numbers of up to seventeen digits have more than CStr keeps, so rounding has
        // something to decide; the two powers of ten then move the point over a wide range.
        const double whole = static_cast<double>(random() % 100000000000000000ULL);
        values.push_back(whole / std::pow(10.0, static_cast<double>(random() % 30)) *
                         std::pow(10.0, static_cast<double>(random() % 20) - 10));
        double bits = 0;
        const std::uint64_t pattern = random();
        // Random bit patterns reach the whole range of exponents, which scaled numbers would not.
        // Copying the bytes is the defined way to read an integer's bits as a double.
        std::memcpy(&bits, &pattern, sizeof bits);
        // Infinities and NaN have no decimal digits to compare, so they are left out.
        if (std::isfinite(bits)) values.push_back(bits);
        // The nearest double below a power of ten is all nines at the front, so rounding to
        // fifteen digits must carry through and move the exponent: 99.99999999999999 becomes 100.
        values.push_back(std::nextafter(std::pow(10.0, static_cast<double>(random() % 40) - 20), 0.0));
    }
    for (const double value : values) {
        char printed[64];
        // One digit before the point and fourteen after it make the fifteen that CStr keeps.
        std::snprintf(printed, sizeof printed, "%.14e", value);
        // ASSERT stops at the first difference; a general fault would otherwise report tens of
        // thousands of values.
        ASSERT_EQ(decimalForm(vb::CStr(value)), decimalForm(printed)) << printed;
    }
}

TEST(CStr, WritesASingleWithSevenDigits) {
    struct Case {
        float in;
        const char* out;
    };
    // A float keeps seven digits: 1234567 is written out, while 12345678 has eight and becomes
    // 1.234568E+07. Written with the fifteen digits of a double, 0.1f would show its binary
    // remainder.
    const Case cases[] = {
        {0.1f, "0.1"},
        {2.35f, "2.35"},
        {12.346f, "12.346"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {1.0f / 3, "0.3333333"},
        {-57.5f, "-57.5"},
        {1e-8f, "1E-08"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::CStr(c.in), c.out) << c.in;
}

TEST(CStr, WritesIntegers) {
    EXPECT_EQ(vb::CStr(42), "42");
    EXPECT_EQ(vb::CStr(int16_t{-7}), "-7");
}

TEST(Str, PutsABlankInPlaceOfThePlusSign) {
    struct Case {
        double in;
        const char* out;
    };
    // The zero before the point is dropped as well, so 0.5 is " .5" and -0.5 is "-.5", but a plain
    // 0 keeps its digit.
    const Case cases[] = {{0, " 0"}, {7, " 7"}, {-7, "-7"}, {0.5, " .5"}, {-0.5, "-.5"}, {14.5, " 14.5"}};
    for (const auto& c : cases) EXPECT_EQ(vb::Str(c.in), c.out) << c.in;
}

TEST(Format, RoundsHalvesAwayFromZeroOnTheDecimalForm) {
    struct Case {
        double in;
        const char* pattern;
        const char* out;
    };
    // Halves are decided on the decimal digits and not on the stored binary value: 1.005 is stored
    // slightly below the half and still gives 1.01. Rounding happens once, so 0.04951 to one
    // decimal is 0.0 and not 0.1 by way of 0.05. A negative value that rounds to nothing keeps its
    // minus, "-0.00", but negative zero itself has none. With "0.##" the point stays even when no
    // digit follows it.
    const Case cases[] = {
        {2.345, "0.00", "2.35"},
        {2.3449, "0.00", "2.34"},
        {2.3449, "0.000", "2.345"},
        {1.005, "0.00", "1.01"},
        {-2.345, "0.00", "-2.35"},
        {-0.5, "0", "-1"},
        {0.5, "0", "1"},
        {2.5, "0", "3"},
        {1.5, "0", "2"},
        {-0.001, "0.00", "-0.00"},
        {-0.004, "0", "-0"},
        {0, "0.00", "0.00"},
        {-0.0, "0.00", "0.00"},
        {42.5, "0.000", "42.500"},
        {9.9996, "0.000", "10.000"},
        {999.9995, "0.000", "1000.000"},
        {0.0004, "0.00", "0.00"},
        {0.04951, "0.0", "0.0"},
        {12.3456, "0.0000", "12.3456"},
        {1.23456789, "0.000000", "1.234568"},
        {7, "00", "07"},
        {7.25, "00.0", "07.3"},
        {123.456, "00.00", "123.46"},
        {0.0005, "00.000", "00.001"},
        {-3.14159, "00.000", "-03.142"},
        {1e20, "0.00", "100000000000000000000.00"},
        {123456789.123456, "0.000", "123456789.123"},
        {0.1 + 0.2, "0.0000", "0.3000"},
        {5, "0.##", "5."},
        {5.25, "0.0#", "5.25"},
        {5.2, "0.0#", "5.2"},
        {0.5, "#.00", ".50"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Format(c.in, c.pattern), c.out) << c.in << " as " << c.pattern;
}

TEST(Format, DecidesASingleOnItsSevenDigits) {
    struct Case {
        float in;
        const char* pattern;
        const char* out;
    };
    // The digits are those of the float's seven-digit form: 2.345f counts as 2.345, a half, and
    // goes up to 2.35.
    const Case cases[] = {
        {2.345f, "0.00", "2.35"}, {12.346f, "00.000", "12.346"}, {0.1f, "0.000000", "0.100000"},
        {1.25f, "00.0", "01.3"},  {-57.5f, "00", "-58"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Format(c.in, c.pattern), c.out) << c.in << " as " << c.pattern;
}

TEST(Format, WritesTheGeneralFormAndNumericTexts) {
    EXPECT_EQ(vb::Format(14.50, ""), "14.5");
    EXPECT_EQ(vb::Format(0.1 + 0.2, "General Number"), "0.3");
    EXPECT_EQ(vb::Format(2.345, "Fixed"), "2.35");
    EXPECT_EQ(vb::Format(7, "00"), "07");
    EXPECT_EQ(vb::Format(std::string("42.5"), "0.000"), "42.500");
    EXPECT_EQ(vb::Format(std::string(" 2.345 "), "0.00"), "2.35");
    // Text that is no number comes back unchanged instead of failing, unlike CDbl on the same
    // text.
    EXPECT_EQ(vb::Format(std::string("-"), "0.00"), "-");
    EXPECT_EQ(vb::Format(std::string(""), "0.00"), "");
}

TEST(Format, FailsOnAPatternItCannotWrite) {
    // Grouping, percent, exponent and date patterns must fail, so that a caller does not get a
    // wrong text without notice.
    for (const char* pattern : {"#,##0.00", "0.00%", "0.00E+00", "yyyy"}) {
        try {
            vb::Format(1.5, pattern);
            ADD_FAILURE() << pattern << " accepted";
        } catch (const vb::Failure& f) {
            EXPECT_EQ(f.number(), vb::ErrorNumber::InvalidProcedureCall) << pattern;
        }
    }
}

TEST(NumberWriting, FailsOnAValueThatIsNotFinite) {
    // The original raised an error before such a value could exist.
    const double cases[] = {std::numeric_limits<double>::infinity(), std::nan("")};
    for (double in : cases) {
        // The empty pattern takes the general form and the other the fixed one; both must refuse
        // the value.
        for (const char* pattern : {"", "0.00"}) {
            try {
                vb::Format(in, pattern);
                ADD_FAILURE() << in << " written";
            } catch (const vb::Failure& f) {
                EXPECT_EQ(f.number(), vb::ErrorNumber::Overflow) << in;
            }
        }
    }
}
