// The three profile readers: missing file, missing key, empty value and an overlong value.
#include "common/profile_readers.h"

#include "vb/number.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace facetrix {
namespace {

// Gives each test a folder of its own holding one small profile file, and removes it afterwards.
// The tests read the same keys through three readers and pin where their answers differ. Callers
// tell a missing value from an empty one by these answers, so the readers cannot replace one
// another.
class ProfileReaders : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("facetrix-readers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "test.TXT")
            << "[NumericalParameters]\r\nTABLE_PC=56.2\r\nEMPTY=\r\nLONG=" << std::string(300, 'x') << "\r\n";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(ProfileReaders, EachReaderHasItsOwnResultForMissingAndEmpty) {
    const std::string nul = untouchedProfileBuffer();
    ASSERT_EQ(nul.size(), 255u);
    const auto file = folder / "test.TXT";
    const auto none = folder / "absent.txt";
    struct Case {
        const char* what;
        std::string numerical, profile, getString;
    };
    // Only GetString separates a missing key ("-") from an empty value (the NUL buffer);
    // ReadProfileString gives "0" for both and ReadNumericalParameter the NUL buffer for both. The
    // 300 characters of LONG are cut to 254, one less than the buffer's 255.
    const Case cases[] = {
        {"TABLE_PC", "56.2", "56.2", "56.2"},
        {"MISSING", nul, "0", "-"},
        {"EMPTY", nul, "0", nul},
        {"LONG", std::string(254, 'x'), std::string(254, 'x'), std::string(254, 'x')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(xProfileString::ReadNumericalParameter(folder, c.what), c.numerical) << c.what;
        EXPECT_EQ(xProfileString::ReadProfileString("NumericalParameters", c.what, file), c.profile) << c.what;
        EXPECT_EQ(GetString("NumericalParameters", c.what, file), c.getString) << c.what;
    }
    EXPECT_EQ(xProfileString::ReadProfileString("NumericalParameters", "TABLE_PC", none), "0");
    EXPECT_EQ(GetString("NumericalParameters", "TABLE_PC", none), "-");
    EXPECT_EQ(xProfileString::ReadNumericalParameter(folder / "nowhere", "TABLE_PC"), nul);
}

// A caller that compares with "" or "-" does not catch this buffer, but one that converts it with
// Val gets 0.
TEST_F(ProfileReaders, TheNulBufferIsNeitherEmptyNorMissingAndReadsAsZero) {
    const std::string nul = untouchedProfileBuffer();
    EXPECT_NE(nul, "");
    EXPECT_NE(nul, "-");
    EXPECT_EQ(vb::Val(nul), 0);
}

}  // namespace
}  // namespace facetrix
