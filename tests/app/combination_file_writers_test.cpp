// The combination file as another writer lays it out: the shipped file's data under a
// nonce of that writer's choice. The run reads it as the shipped one and prints what a
// clean run prints; a file of that writer whose check block or records are wrong is named
// with what is wrong, and IIDGR, whose grade the combinations decide, is not graded.
#include "installed_folder.h"
#include "support/cipher_layout.h"
#include "support/temp_folder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;
using facetrix::TempFolder;
using facetrix::testing::installedFolder;
using facetrix::testing::InstalledFolder;

namespace {

constexpr const char* kKey = "9021750628174035";

// The installed folder with its combination file laid out again from data under nonce.
void layOut(const fs::path& at, const std::string& data, int32_t nonce, const std::string& key = kKey) {
    std::ofstream(at / "home" / "Combinations.enc", std::ios::binary | std::ios::trunc)
        << facetrix::testing::laidOutCipherFile(data, key, nonce);
}

}  // namespace

TEST(CombinationFileWriters, AnyNonceReadsAsTheShippedFile) {
    const InstalledFolder& installed = installedFolder();
    ASSERT_EQ(installed.goodExit, 0);
    TempFolder clean;
    installed.copyTo(clean.path());
    const auto cleanRun = InstalledFolder::run(clean.path(), false);
    ASSERT_EQ(cleanRun.exitCode, 0) << cleanRun.err;
    ASSERT_NE(cleanRun.out.find("IIDGR"), std::string::npos) << cleanRun.out;
    const std::string data = facetrix::testing::dataOfCipherFile(
        facetrix::testing::fileBytes(clean.path() / "home" / "Combinations.enc"), kKey);
    for (const int32_t nonce : {0, 1, 123456789, 2147483647}) {
        SCOPED_TRACE(nonce);
        TempFolder at;
        installed.copyTo(at.path());
        layOut(at.path(), data, nonce);
        const auto result = InstalledFolder::run(at.path(), false);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, cleanRun.out);
        EXPECT_EQ(result.err.find("ombination"), std::string::npos) << result.err;
        EXPECT_EQ(facetrix::testing::fileBytes(at.path() / "Combinations.ini"), data);
    }
}

TEST(CombinationFileWriters, AFileWrongInItsCheckBlockOrRecordsIsNamed) {
    const InstalledFolder& installed = installedFolder();
    ASSERT_EQ(installed.goodExit, 0);
    TempFolder probe;
    installed.copyTo(probe.path());
    const std::string data = facetrix::testing::dataOfCipherFile(
        facetrix::testing::fileBytes(probe.path() / "home" / "Combinations.enc"), kKey);
    std::string garbled = data;
    garbled.replace(garbled.find("\nC7=") + 4, 2, "5x");
    std::string cut = data.substr(0, data.find("\nC100="));
    struct Case {
        const char* name;
        std::string data;
        const char* key;
        const char* why;
    };
    const Case cases[] = {
        {"another key", data, "1111111111111111",
         "cannot be read: the key does not open it (a wrong key, or its header was changed)"},
        {"a record garbled", garbled, kKey,
         "cannot be read: its record C7 is no combination: its field 1 is no number"},
        {"cut after a record", cut + "\r\n", kKey, "cannot be read: it lacks its record C100 of the 162 it counts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder at;
        installed.copyTo(at.path());
        layOut(at.path(), c.data, 123456789, c.key);
        const auto result = InstalledFolder::run(at.path(), false);
        EXPECT_EQ(result.exitCode, 5) << result.err;
        const fs::path file = at.path() / "home" / "Combinations.enc";
        EXPECT_NE(result.err.find("The combination file " + file.string() + " " + c.why + ": IIDGR is not graded."),
                  std::string::npos)
            << result.err;
        EXPECT_EQ(facetrix::testing::fileBytes(at.path() / "Combinations.ini"), data) << "the copy kept";
    }
}
