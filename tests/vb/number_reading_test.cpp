// Reading numbers from text: the lenient leading-number rule and the strict
// whole-text rule, both with "." as the decimal point whatever the locale.

#include "vb/failure.h"
#include "vb/number.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

using namespace facetrix;

TEST(Val, ReadsTheLeadingNumber) {
    struct Case {
        std::string in;
        double out;
    };
    // Blanks, tabs and line feeds are skipped even inside the number, so " 3 4" is 34. An exponent
    // mark without digits is dropped, and "d" serves as well as "e". The long texts at the end
    // forbid a cap on the digits read: a hundred zeros after the point and then 25 make 2.5e-101,
    // which e3 lifts to 2.5e-98.
    const Case cases[] = {
        {"12.5", 12.5},
        {"12.5mm", 12.5},
        {"  -3.25", -3.25},
        {"+7", 7},
        {" 3 4", 34},
        {"- 3", -3},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"2.5d2", 250},
        {"1e", 1},
        {"1e+", 1},
        {"1 e 2", 100},
        {".5", 0.5},
        {"5.", 5},
        {"1.2.3", 1.2},
        {"\t4\n2", 42},
        {"-", 0},
        {"", 0},
        {"abc", 0},
        {".", 0},
        {"--1", 0},
        {"+-1", 0},
        {"x12", 0},
        {"0.00", 0},
        {std::string(255, '\0'), 0},
        {"57.500", 57.5},
        {"1e-400", 0},
        {"0.1", 0.1},
        {"00012", 12},
        {"12,5", 12},
        {"1" + std::string(99, '0'), 1e99},
        {"-0." + std::string(100, '0') + "25e3", -2.5e-98},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(vb::Val(c.in), c.out) << '"' << c.in << '"';
}

// The limits are not alike: a number too large fails, while one too small, such as 1e-400 in the
// table above, becomes 0.
TEST(Val, FailsBeyondDoublePrecision) {
    try {
        vb::Val("1e400");
        FAIL() << "no failure";
    } catch (const vb::Failure& f) {
        EXPECT_EQ(f.number(), vb::ErrorNumber::Overflow);
    }
}

TEST(CDbl, ReadsTheWholeTextOnly) {
    struct Case {
        std::string in;
        double out;
    };
    // Blanks and tabs are allowed around the number, not within it. IsNumeric has to agree with
    // CDbl on each text, here and in the refusals below.
    const Case cases[] = {
        {"12.5", 12.5}, {"  12.5  ", 12.5}, {"-0.25", -0.25},  {"+3", 3},    {".5", 0.5},
        {"5.", 5},      {"1e3", 1000},      {"1.5E-2", 0.015}, {"\t8\t", 8}, {"007", 7},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(vb::CDbl(c.in), c.out) << '"' << c.in << '"';
        EXPECT_TRUE(vb::IsNumeric(c.in)) << '"' << c.in << '"';
    }
}

TEST(CDbl, FailsWithTypeMismatchOnAnythingElse) {
    // Several of these, such as "3 4", "1e" and "12.5mm", are read by Val; the strict rule refuses
    // them whole.
    const std::string cases[] = {
        "", "-", "abc", ".", "12.5mm", "3 4", "1e", "1e+", "1.2.3", "- 3", "--1", std::string(255, '\0'), "12,5", "   ",
    };
    for (const auto& text : cases) {
        EXPECT_FALSE(vb::IsNumeric(text)) << '"' << text << '"';
        try {
            vb::CDbl(text);
            ADD_FAILURE() << '"' << text << "\" read as a number";
        } catch (const vb::Failure& f) {
            EXPECT_EQ(f.number(), vb::ErrorNumber::TypeMismatch) << '"' << text << '"';
        }
    }
}

TEST(CDbl, FailsWithOverflowBeyondDoublePrecision) {
    try {
        vb::CDbl("-1e309");
        FAIL() << "no failure";
    } catch (const vb::Failure& f) {
        EXPECT_EQ(f.number(), vb::ErrorNumber::Overflow);
    }
    EXPECT_EQ(vb::CDbl("1e-400"), 0);
}

TEST(NumberReading, IgnoresACommaDecimalLocale) {
    const char* chosen = nullptr;
    // The spelling of locale names differs between systems, so the first one that setlocale
    // accepts is used; it returns null and changes nothing for a name it does not know.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if ((chosen = std::setlocale(LC_ALL, name))) break;
    if (!chosen) GTEST_SKIP() << "no locale with a decimal comma installed";
    // The checks are EXPECT and not ASSERT, so that a failed one still reaches the reset at the
    // end. The locale belongs to the whole process and would otherwise leak into later tests.
    EXPECT_DOUBLE_EQ(vb::Val("12.5"), 12.5);
    EXPECT_DOUBLE_EQ(vb::CDbl("12.5"), 12.5);
    EXPECT_EQ(vb::CStr(12.5), "12.5");
    EXPECT_EQ(vb::Format(12.345, "0.00"), "12.35");
    std::setlocale(LC_ALL, "C");
}
