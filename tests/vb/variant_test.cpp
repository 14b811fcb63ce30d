// The general value: what each kind gives as a number and as text.

#include "vb/variant.h"

#include "vb/failure.h"

#include <gtest/gtest.h>
#include <string>

using namespace facetrix;

TEST(Variant, GivesNumbersAndTexts) {
    struct Case {
        vb::Variant in;
        double number;
        const char* text;
    };
    // A float keeps its own kind: as a number 0.1f is widened with its binary remainder, as text
    // it is written with seven digits, "0.1". Text is read leniently around the edges, so " 2.5 "
    // is 2.5, but toText gives it back with its blanks.
    const Case cases[] = {
        {vb::Variant(), 0, ""},
        {vb::Variant(14.5), 14.5, "14.5"},
        {vb::Variant(0.1 + 0.2), 0.1 + 0.2, "0.3"},
        {vb::Variant(0.1f), static_cast<double>(0.1f), "0.1"},
        {vb::Variant(-3), -3, "-3"},
        {vb::Variant(" 2.5 "), 2.5, " 2.5 "},
        {vb::Variant(std::string("42.500")), 42.5, "42.500"},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.in.toNumber(), c.number) << c.text;
        EXPECT_EQ(c.in.toText(), c.text);
    }
}

TEST(Variant, FailsOnNullAndOnTextThatIsNoNumber) {
    // Null is not the empty value: an empty Variant reads as 0 and "", while Null fails both ways.
    const vb::Variant null = vb::NullValue{};
    EXPECT_TRUE(null.isNull());
    try {
        null.toNumber();
        ADD_FAILURE() << "Null read as a number";
    } catch (const vb::Failure& f) {
        EXPECT_EQ(f.number(), vb::ErrorNumber::InvalidUseOfNull);
    }
    try {
        null.toText();
        ADD_FAILURE() << "Null read as text";
    } catch (const vb::Failure& f) {
        EXPECT_EQ(f.number(), vb::ErrorNumber::InvalidUseOfNull);
    }
    // Text follows the strict reading, so "" is a TypeMismatch here although the empty Variant
    // gives 0.
    for (const char* text : {"-", "", "12.5mm"}) {
        try {
            vb::Variant(text).toNumber();
            ADD_FAILURE() << '"' << text << "\" read as a number";
        } catch (const vb::Failure& f) {
            EXPECT_EQ(f.number(), vb::ErrorNumber::TypeMismatch) << text;
        }
    }
}

TEST(Variant, TellsItsKindAndComparesByKindAndValue) {
    EXPECT_TRUE(vb::Variant().isEmpty());
    EXPECT_TRUE(vb::Variant(vb::EmptyValue{}).isEmpty());
    EXPECT_TRUE(vb::Variant(2.5f).isNumber());
    EXPECT_TRUE(vb::Variant(2.5f).isSingle());
    EXPECT_FALSE(vb::Variant(2.5).isSingle());
    EXPECT_TRUE(vb::Variant("2.5").isText());
    // Whole numbers and doubles compare as numbers, so 3 equals 3.0, but the text "3" differs from
    // both. The empty value is likewise unequal to "", although both give the same text.
    EXPECT_EQ(vb::Variant(3), vb::Variant(3.0));
    EXPECT_NE(vb::Variant("3"), vb::Variant(3));
    EXPECT_NE(vb::Variant(), vb::Variant(vb::NullValue{}));
    EXPECT_NE(vb::Variant(), vb::Variant(""));
}
