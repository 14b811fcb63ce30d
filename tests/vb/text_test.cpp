// The text functions: 1-based positions, the edge cases of empty and
// out-of-range arguments, and comparison without regard to case.

#include "vb/text.h"

#include "vb/failure.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace facetrix;
using vb::Compare;

namespace {

// Runs any callable and checks that it fails with InvalidProcedureCall, the number these functions
// share for bad arguments. A body that returns is recorded as a failure and the test goes on.
template <typename F>
void expectInvalidCall(F body, const std::string& what) {
    try {
        body();
        ADD_FAILURE() << what << ": no failure";
    } catch (const vb::Failure& f) {
        EXPECT_EQ(f.number(), vb::ErrorNumber::InvalidProcedureCall) << what;
    }
}

}  // namespace

TEST(Trim, RemovesSpacesOnly) {
    struct Case {
        const char* in;
        const char* both;
        const char* left;
        const char* right;
    };
    // Tabs stay, at the ends as well as inside; a text of blanks becomes empty.
    const Case cases[] = {
        {"  a b  ", "a b", "a b  ", "  a b"}, {"", "", "", ""},     {"   ", "", "", ""},
        {"\ta\t", "\ta\t", "\ta\t", "\ta\t"}, {"x", "x", "x", "x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::Trim(c.in), c.both) << '"' << c.in << '"';
        EXPECT_EQ(vb::LTrim(c.in), c.left) << '"' << c.in << '"';
        EXPECT_EQ(vb::RTrim(c.in), c.right) << '"' << c.in << '"';
    }
}

TEST(Case, FoldsAsciiLetters) {
    EXPECT_EQ(vb::UCase("Test.txt 1-z"), "TEST.TXT 1-Z");
    EXPECT_EQ(vb::LCase("Test.TXT 1-Z"), "test.txt 1-z");
}

TEST(LeftRightMid, CutByOneBasedPositions) {
    struct Case {
        std::string got;
        const char* want;
    };
    // The calls run while the table is built, so an unexpected failure in one of them ends the
    // test before any comparison. A length beyond the text is cut to what is there, and a Mid that
    // starts past the end gives an empty text. Only negative lengths and starts below 1 are
    // errors, as checked below.
    const Case cases[] = {
        {vb::Left("abcdef", 2), "ab"},  {vb::Left("abc", 10), "abc"},     {vb::Left("abc", 0), ""},
        {vb::Right("abcdef", 2), "ef"}, {vb::Right("abc", 10), "abc"},    {vb::Right("abc", 0), ""},
        {vb::Mid("abcdef", 3), "cdef"}, {vb::Mid("abcdef", 2, 3), "bcd"}, {vb::Mid("abc", 3, 5), "c"},
        {vb::Mid("abc", 4), ""},        {vb::Mid("abc", 9, 2), ""},       {vb::Mid("abc", 1, 0), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(vb::Len("abc"), 3);
    EXPECT_EQ(vb::Len(""), 0);
    expectInvalidCall([] { vb::Left("abc", -1); }, "Left -1");
    expectInvalidCall([] { vb::Right("abc", -1); }, "Right -1");
    expectInvalidCall([] { vb::Mid("abc", 0); }, "Mid start 0");
    expectInvalidCall([] { vb::Mid("abc", 1, -1); }, "Mid length -1");
}

TEST(InStr, FindsOneBasedPositions) {
    struct Case {
        int got;
        int want;
        const char* what;
    };
    // 0 means not found, which is why positions start at 1. An empty text to find is found at the
    // start position. For InStrRev the whole match must end at or before the start: in "abcabc"
    // the "bc" at 5 would reach 6, so a start of 5 gives 2. A start beyond the text gives 0 even
    // when the text sought is there.
    const Case cases[] = {
        {vb::InStr("abcabc", "bc"), 2, "first"},
        {vb::InStr(3, "abcabc", "bc"), 5, "from 3"},
        {vb::InStr("abc", "x"), 0, "absent"},
        {vb::InStr("abc", ""), 1, "empty find"},
        {vb::InStr(2, "abc", ""), 2, "empty find from 2"},
        {vb::InStr("", "a"), 0, "empty text"},
        {vb::InStr(4, "abc", "c"), 0, "start beyond"},
        {vb::InStr("ab", "abc"), 0, "find longer"},
        {vb::InStr("Test.TXT", "txt"), 0, "case counts"},
        {vb::InStr("Test.TXT", "txt", Compare::Text), 6, "case ignored"},
        {vb::InStrRev("a\\b\\c", "\\"), 4, "last"},
        {vb::InStrRev("a\\b\\c", "\\", 3), 2, "last within 3"},
        {vb::InStrRev("abcabc", "bc", 5), 2, "must end within start"},
        {vb::InStrRev("abc", "x"), 0, "rev absent"},
        {vb::InStrRev("abc", "B", -1, Compare::Text), 2, "rev case ignored"},
        {vb::InStrRev("abc", "a", 4), 0, "rev start beyond"},
        {vb::InStrRev("", "a"), 0, "rev empty text"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    expectInvalidCall([] { vb::InStr(0, "abc", "a"); }, "InStr start 0");
    // InStrRev takes -1 as "from the end", but 0 is still an error.
    expectInvalidCall([] { vb::InStrRev("abc", "a", 0); }, "InStrRev start 0");
}

TEST(Replace, ReplacesFromTheStartOn) {
    struct Case {
        std::string got;
        const char* want;
    };
    // The result begins at the start position, so what lies before it is lost: "abcabc" from 3 is
    // "cabc" and becomes "caXc". Inserted text is not searched again, or "a" to "aa" would never
    // end. A count of -1 replaces each match and 0 none; an empty text to find changes nothing.
    const Case cases[] = {
        {vb::Replace("1,5,3", ",", "."), "1.5.3"},
        {vb::Replace("aaa", "a", "aa"), "aaaaaa"},
        {vb::Replace("abcabc", "b", "", 1, 1), "acabc"},
        {vb::Replace("abcabc", "b", "X", 3), "caXc"},
        {vb::Replace("abc", "", "X"), "abc"},
        {vb::Replace("", "a", "b"), ""},
        {vb::Replace("abc", "a", "b", 4), ""},
        {vb::Replace("AbA", "a", "x", 1, -1, Compare::Text), "xbx"},
        {vb::Replace("AbA", "a", "x"), "AbA"},
        {vb::Replace("abc", "b", "x", 1, 0), "abc"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Split, CutsAtTheDelimiter) {
    using Pieces = std::vector<std::string>;
    struct Case {
        Pieces got;
        Pieces want;
    };
    // An empty text gives no pieces at all, not one empty piece, while a lone delimiter gives two
    // empty ones. The limit counts pieces, and the last keeps the rest uncut: "a,b,c" with 2 gives
    // "a" and "b,c". An empty delimiter leaves the text whole.
    const Case cases[] = {
        {vb::Split("a,b,,c", ","), {"a", "b", "", "c"}},
        {vb::Split("a b"), {"a", "b"}},
        {vb::Split("", ","), {}},
        {vb::Split("abc", ","), {"abc"}},
        {vb::Split(",", ","), {"", ""}},
        {vb::Split("abc", ""), {"abc"}},
        {vb::Split("a::b::c", "::"), {"a", "b", "c"}},
        {vb::Split("a,b,c", ",", 2), {"a", "b,c"}},
        {vb::Split("a,b", ",", 0), {}},
        {vb::Split("aXbxc", "x", -1, Compare::Text), {"a", "b", "c"}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << vb::Join(c.want, "|");
    EXPECT_EQ(vb::Join({"a", "", "b"}, ","), "a,,b");
    EXPECT_EQ(vb::Join({}, ","), "");
}

TEST(Repeat, BuildsBlanksAndCharacters) {
    EXPECT_EQ(vb::Space(3), "   ");
    EXPECT_EQ(vb::Space(0), "");
    // Null characters are content here: the length must be 255, so neither side may be treated as
    // a C string that ends at the first null.
    EXPECT_EQ(vb::String(255, '\0'), std::string(255, '\0'));
    EXPECT_EQ(vb::Chr(65), "A");
    EXPECT_EQ(vb::Asc("Ab"), 65);
    // Where char is signed this byte is -23; Asc has to read it as unsigned to give 233.
    EXPECT_EQ(vb::Asc("\xe9"), 233);
    expectInvalidCall([] { vb::Space(-1); }, "Space -1");
    expectInvalidCall([] { vb::Asc(""); }, "Asc empty");
    expectInvalidCall([] { vb::Chr(256); }, "Chr 256");
}

TEST(CompareNoCase, IgnoresTheCaseOfAsciiLetters) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // The order is exactly -1, 0 or 1, since the checks compare for equality. "[" (91) before "a"
    // (97) fixes the folding to lower case; folded to upper case, "A" (65) would come first.
    const Case cases[] = {
        {"Test.txt", "TEST.TXT", 0},
        {"test.txt", "Test.txt", 0},
        {"abc", "abd", -1},
        {"ABD", "abc", 1},
        {"ab", "abc", -1},
        {"", "", 0},
        {"a", "", 1},
        {"[", "a", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::compareNoCase(c.a, c.b), c.order) << c.a << " / " << c.b;
        EXPECT_EQ(vb::StrComp(c.a, c.b, Compare::Text), c.order) << c.a << " / " << c.b;
        EXPECT_EQ(vb::equalsNoCase(c.a, c.b), c.order == 0) << c.a << " / " << c.b;
    }
    // Without Compare::Text the character codes decide, so "a" (97) comes after "B" (66).
    EXPECT_EQ(vb::StrComp("a", "B"), 1);
    EXPECT_EQ(vb::StrComp("B", "a"), -1);
    EXPECT_EQ(vb::StrComp("a", "a"), 0);
}
