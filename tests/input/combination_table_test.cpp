// Splitting combination records into the table's fields.
#include "input/combination_table.h"

#include "input/input_state.h"
#include "platform/settings.h"
#include "test_program.h"
#include "vb/step.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace facetrix {
namespace {

TEST(SetCombiData, DropsLeadingEmptyFieldsAndSwapsCrownAndPavilion) {
    struct Case {
        const char* ret;
        std::array<const char*, 9> fields;
    };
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
            if (c.fields[i] == nullptr)
                EXPECT_FALSE(fields[i].has_value()) << c.ret << " field " << i + 1;
            else
                EXPECT_EQ(fields[i].value_or("<unset>"), c.fields[i]) << c.ret << " field " << i + 1;
        }
    }
}

}  // namespace
}  // namespace facetrix

namespace facetrix {
namespace {

const std::filesystem::path kCipher = std::filesystem::path(FACETRIX_FIXTURES) / "cipher";

TEST(xLoadCombinatios, DeciphersOnceIntoAPrivateCopyAndReadsTheRecords) {
    testing::TestProgram t;
    std::filesystem::copy_file(kCipher / "combination.enc", t.home / "Combinations.enc");
    xLoadCombinatios(t.program);
    const auto& table = t.program.input.CombinationTable;
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].fields[0].value_or(""), "56");
    EXPECT_EQ(table[0].fields[1].value_or(""), "40.8");
    EXPECT_EQ(table[0].fields[2].value_or(""), "34.5");
    EXPECT_EQ(table[0].fields[8].value_or(""), "1");
    EXPECT_EQ(table[1].fields[0].value_or(""), "5");
    EXPECT_EQ(table[1].fields[2].value_or(""), "6");
    EXPECT_EQ(t.program.settings.get(kCombinationKeyPath, kCombinationKeyName), "9021750628174035");

    const auto plain = combinationPlainCopy(t.program);
    struct stat info {};
    ASSERT_EQ(::stat(plain.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u);

    // The plain copy, once made, is what later loads read.
    std::filesystem::remove(t.home / "Combinations.enc");
    xLoadCombinatios(t.program);
    EXPECT_EQ(t.program.input.CombinationTable.size(), 2u);
}

TEST(xLoadCombinatios, AWrongKeyOrMissingDataLeavesNoCopyAndNoTable) {
    testing::TestProgram t;
    std::filesystem::copy_file(kCipher / "combination.enc", t.home / "Combinations.enc");
    t.program.settings.set(kCombinationKeyPath, kCombinationKeyName, "1111");
    EXPECT_ANY_THROW(xLoadCombinatios(t.program));
    EXPECT_FALSE(std::filesystem::exists(combinationPlainCopy(t.program)));
    EXPECT_TRUE(t.program.input.CombinationTable.empty());

    testing::TestProgram none;
    EXPECT_ANY_THROW(xLoadCombinatios(none.program));
    EXPECT_TRUE(none.program.input.CombinationTable.empty());
}

// A plain copy cut short, emptied or overwritten is the program's own: it is deciphered
// again from the enciphered file, and a whole copy is never refreshed.
TEST(xLoadCombinatios, ADamagedPlainCopyIsDecipheredAgain) {
    for (const char* copy : {"[Sections]\r\nTotalC=2\r\nC1=56,34.5,40.8,50,78,a,b,3,1\r\n", "", "\x01\x02\x03"}) {
        testing::TestProgram again;
        std::filesystem::copy_file(kCipher / "combination.enc", again.home / "Combinations.enc");
        std::filesystem::create_directories(combinationPlainCopy(again.program).parent_path());
        std::ofstream(combinationPlainCopy(again.program), std::ios::binary) << copy;
        xLoadCombinatios(again.program);
        const auto& table = again.program.input.CombinationTable;
        ASSERT_EQ(table.size(), 2u) << copy;
        EXPECT_EQ(table[1].fields[0].value_or(""), "5") << copy;
        EXPECT_TRUE(again.dialogs.prompts().empty()) << copy;
    }
}

TEST(xLoadCombinatios, RecordsAsThePlainCopyHoldsThem) {
    struct Case {
        const char* copy;
        size_t records;
        const char* field1OfLast;
    };
    const Case cases[] = {
        {"[Sections]\r\nTotalC=3\r\nC1=1\r\nC2=2\r\n", 3, "0"},
        {"[Sections]\r\nC1=1\r\n", 0, ""},
        {"[Sections]\r\nTotalC=x\r\n", 0, ""},
    };
    for (const auto& c : cases) {
        testing::TestProgram t;
        t.home.write("Combinations.ini", c.copy);
        vb::step([&] { xLoadCombinatios(t.program); });
        const auto& table = t.program.input.CombinationTable;
        ASSERT_EQ(table.size(), c.records) << c.copy;
        if (c.records) {
            EXPECT_EQ(table.back().fields[0].value_or(""), c.field1OfLast);
            EXPECT_FALSE(table.back().fields[1].has_value());
        }
    }
}

}  // namespace
}  // namespace facetrix
