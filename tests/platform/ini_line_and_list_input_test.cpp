// Line input and list input over the program's text files.

#include "platform/text_input.h"
#include "support/temp_folder.h"
#include "vb/failure.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace facetrix::platform {
namespace {

using Lines = std::vector<std::string>;

// A line end closes the line before it and opens none after it: "a\r\nb\r\n" gives two lines, the
// same as without the last end, and an empty file gives none. Blanks are kept. With StaysInLine a
// lone line feed is text, while CR and CR LF still cut.
TEST(LineInput, CutsLinesAtEachLineEnd) {
    struct Case {
        const char* text;
        LoneLineFeed loneLf;
        Lines lines;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", LoneLineFeed::EndsLine, {"a", "b"}},
        {"a\r\nb", LoneLineFeed::EndsLine, {"a", "b"}},
        {"a\nb\n", LoneLineFeed::EndsLine, {"a", "b"}},
        {"a\rb\r", LoneLineFeed::EndsLine, {"a", "b"}},
        {"a\r\n\r\nb\r\n\r\n", LoneLineFeed::EndsLine, {"a", "", "b", ""}},
        {"", LoneLineFeed::EndsLine, {}},
        {" k = v \r\n", LoneLineFeed::EndsLine, {" k = v "}},
        {"a\nb\r\nc\rd", LoneLineFeed::StaysInLine, {"a\nb", "c", "d"}},
    };
    TempFolder dir;
    for (const auto& c : cases) {
        const auto file = dir.write("lines.txt", c.text);
        EXPECT_EQ(readLines(file, c.loneLf), c.lines) << c.text;
    }
    EXPECT_THROW(readLines(dir.path() / "missing.txt"), vb::Failure);
}

// Blanks around an item are dropped, but quotes protect commas and line ends inside it. What
// stands between a closing quote and the next comma is skipped, so "q"junk gives q. A comma right
// before a line end leaves an empty item, where the line end alone adds none.
TEST(ListInput, SplitsItemsAtCommasAndLineEnds) {
    struct Case {
        const char* text;
        Lines items;
    };
    const Case cases[] = {
        {"a,b\r\nc\r\n", {"a", "b", "c"}},
        {"  a  ,   b\nc", {"a", "b", "c"}},
        {"\"x, y\",z\r\n", {"x, y", "z"}},
        {"  \"q\"  ,r", {"q", "r"}},
        {"\"q\"junk,r", {"q", "r"}},
        {"\"two\r\nlines\"\r\nnext", {"two\r\nlines", "next"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a,b,\r\n", {"a", "b", ""}},
        {"12.50, -3\r", {"12.50", "-3"}},
        {"Brilliant~RoundCutSym\r\nOval~FancyCutSym\r\n", {"Brilliant~RoundCutSym", "Oval~FancyCutSym"}},
        {"KEY=1,5\r\n", {"KEY=1", "5"}},
        {"\"unclosed, to the end", {"unclosed, to the end"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        auto input = ListInput::fromText(c.text);
        Lines items;
        while (!input.atEnd()) items.push_back(input.next());
        EXPECT_EQ(items, c.items) << c.text;
    }
}

// Unlike next, nextNumber skips any run of separators: between -3 and 1e2 lie two line ends and
// two commas, and no empty item comes out.
TEST(ListInput, NumbersEndAtCommasBlanksAndLineEnds) {
    auto input = ListInput::fromText(" 120, 7.5\t-3\r\n\r\n,, 1e2 \n");
    Lines numbers;
    for (int i = 0; i < 4; ++i) numbers.push_back(input.nextNumber());
    EXPECT_EQ(numbers, (Lines{"120", "7.5", "-3", "1e2"}));
    EXPECT_THROW(input.nextNumber(), vb::Failure);  // only separators are left
}

TEST(ListInput, FailsPastTheEndAndOnAMissingFile) {
    TempFolder dir;
    ListInput input(dir.write("items.txt", "one\r\n"));
    EXPECT_EQ(input.next(), "one");
    // The line end after "one" was taken along with the item, so no empty item follows.
    EXPECT_TRUE(input.atEnd());
    EXPECT_THROW(input.next(), vb::Failure);
    EXPECT_EQ(readListItems(dir.path() / "items.txt"), Lines{"one"});
    // The constructor already fails, before anything is read.
    EXPECT_THROW(ListInput(dir.path() / "missing.txt"), vb::Failure);
}

}  // namespace
}  // namespace facetrix::platform
