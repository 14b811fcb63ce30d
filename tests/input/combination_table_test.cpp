// Splitting combination records into the table's fields.
#include <gtest/gtest.h>

#include "input/combination_table.h"

namespace facetrix {
namespace {

TEST(SetCombiData, DropsLeadingEmptyFieldsAndSwapsCrownAndPavilion) {
    struct Case { const char* ret; std::array<const char*, 9> fields; };
    const Case cases[] = {
        {",,5,6,", {"5", nullptr, "6", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
        {"0,", {"0", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
        {"56,34.5,40.8,50,78,a,b,3,1,extra,", {"56", "40.8", "34.5", "50", "78", "a", "b", "3", "1"}},
        {"56,,40.8,", {"56", "40.8", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    };
    for (const auto& c : cases) {
        InputState input;
        input.CombinationTable.resize(1);
        SetCombiData(input, c.ret, 0);
        const auto& fields = input.CombinationTable[0].fields;
        for (int i = 0; i < 9; ++i) {
            if (c.fields[i] == nullptr) EXPECT_FALSE(fields[i].has_value()) << c.ret << " field " << i + 1;
            else EXPECT_EQ(fields[i].value_or("<unset>"), c.fields[i]) << c.ret << " field " << i + 1;
        }
    }
}

}  // namespace
}  // namespace facetrix
