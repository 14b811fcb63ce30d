// Names of tables and columns, letter case aside: equal names hash alike at every length
// (the hash reads eight bytes at a time), and names that differ are not equal.
#include "platform/db/statement.h"

#include <gtest/gtest.h>
#include <string>

namespace facetrix::db::detail {
namespace {

TEST(DbNames, NamesEqualButForCaseHashAlikeAndCompareEqual) {
    const std::string upper = "ACT_GIA_BORDER_LINE_SYM_1", lower = "act_gia_border_line_sym_1";
    const std::string mixed = "Act_Gia_Border_Line_Sym_1";
    for (std::size_t length = 0; length <= upper.size(); ++length) {
        const std::string a = upper.substr(0, length), b = lower.substr(0, length), c = mixed.substr(0, length);
        EXPECT_EQ(NameHash{}(a), NameHash{}(b)) << a;
        EXPECT_EQ(NameHash{}(a), NameHash{}(c)) << a;
        EXPECT_TRUE(NameEqual{}(a, b)) << a;
        EXPECT_TRUE(NameEqual{}(c, a)) << a;
    }
}

TEST(DbNames, DifferentNamesAreNotEqual) {
    const struct {
        const char *a, *b;
    } cases[] = {{"ACT_TABLE", "ACT_TABLF"},
                 {"ACT_TABLE", "ACT_TABLE_"},
                 {"", "A"},
                 {"A@", "A`"},  // differ in the 0x20 bit, neither a letter
                 {"ACT_DIAMETER_1", "ACT_DIAMETER_2"}};
    for (const auto& c : cases) {
        EXPECT_FALSE(NameEqual{}(c.a, c.b)) << c.a << " " << c.b;
        EXPECT_FALSE(NameEqual{}(c.b, c.a)) << c.a << " " << c.b;
    }
    EXPECT_NE(NameHash{}("ACT_DIAMETER_1"), NameHash{}("ACT_DIAMETER_2"));
}

}  // namespace
}  // namespace facetrix::db::detail
