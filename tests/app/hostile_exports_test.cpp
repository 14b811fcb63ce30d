// Hostile scan exports through the built program, as a scanner or a user could leave
// them beside it: each run ends with its exit code and a clear message, grades nothing,
// and leaves the reports database whole with the previous stone's records as they were.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/database_dump.h"
#include "support/process_run.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using facetrix::TempFolder;
using facetrix::testing::DatabaseDump;
using facetrix::testing::dumpDatabase;
using facetrix::testing::fileBytes;
using facetrix::testing::runProcess;

namespace {

constexpr int kRefused = 3;

// The sample export with some keys set to other values (nullptr removes the key).
std::string sampleWith(const std::string& sample, const std::map<std::string, const char*>& changes) {
    std::string out;
    std::size_t pos = 0;
    while (pos < sample.size()) {
        std::size_t end = sample.find('\n', pos);
        end = end == std::string::npos ? sample.size() : end + 1;
        const std::string line = sample.substr(pos, end - pos);
        pos = end;
        const auto eq = line.find('=');
        const auto it = eq == std::string::npos ? changes.end() : changes.find(line.substr(0, eq));
        if (it == changes.end())
            out += line;
        else if (it->second)
            out += it->first + "=" + it->second + "\r\n";
    }
    return out;
}

// A program folder after the sample stone's run: the previous stone of every case.
struct Installed {
    TempFolder root;
    std::string sample;
    DatabaseDump before;
    int goodExit = -1;

    Installed() {
        const fs::path built = FACETRIX_BUILT_HOME;
        fs::create_directories(root.path() / "home");
        for (const auto& e : fs::directory_iterator(built)) {
            const auto name = e.path().filename().string();
            if (name.find(".part") == std::string::npos && name != "facetrix")
                fs::copy(e.path(), root.path() / "home" / name, fs::copy_options::recursive);
        }
        sample = fileBytes(root.path() / "home" / "Test.txt");
        goodExit = run(root.path(), false).exitCode;
        before = dumpDatabase(root.path() / "home" / "Reports.mdb");
    }

    static facetrix::testing::ProcessResult run(const fs::path& at, bool windowed) {
        std::vector<std::string> args = {FACETRIX_PROGRAM, "--home", (at / "home").string()};
        if (windowed) args.push_back("--gui");
        return runProcess(args,
                          {"FACETRIX_SETTINGS=" + (at / "settings.ini").string(),
                           "FACETRIX_DRIVE_ROOT=" + (at / "drive").string(), "QT_QPA_PLATFORM=offscreen"},
                          std::chrono::seconds(60));
    }
};

const Installed& installed() {
    static const Installed once;
    return once;
}

struct Case {
    const char* name;
    std::function<void(const fs::path& exportFile, const std::string& sample)> make;
    const char* message;  // a part of the message on standard error
    bool windowed = false;
};

auto bytes(std::string text) {
    return [text](const fs::path& file, const std::string&) { std::ofstream(file, std::ios::binary) << text; };
}
auto keys(std::map<std::string, const char*> changes) {
    return [changes](const fs::path& file, const std::string& sample) {
        std::ofstream(file, std::ios::binary) << sampleWith(sample, changes);
    };
}

std::string utf16(const std::string& text, bool mark) {
    std::string out = mark ? std::string("\xFF\xFE") : std::string();
    for (char c : text) out += std::string{c, '\0'};
    return out;
}

}  // namespace

TEST(HostileExports, RefusedWithAMessageAndThePreviousStoneKept) {
    const Installed& home = installed();
    ASSERT_EQ(home.goodExit, 0) << "the sample stone's run";
    ASSERT_TRUE(home.before.whole);
    const auto actual = home.before.counts.find("YK08_ACTUAL");
    ASSERT_TRUE(actual != home.before.counts.end() && actual->second == 1) << "the previous stone's record";

    std::string junk;
    for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 7919 + 13) % 256);
    const std::vector<Case> cases = {
        {"empty file", bytes(""), "has no [NumericalParameters] section"},
        {"binary junk", bytes(junk), "is not readable text"},
        {"UTF-16 with its mark", [](auto& f, auto& s) { std::ofstream(f, std::ios::binary) << utf16(s, true); },
         "is not readable text"},
        {"UTF-16 without a mark", [](auto& f, auto& s) { std::ofstream(f, std::ios::binary) << utf16(s, false); },
         "is not readable text"},
        {"a control character", bytes("[NumericalParameters]\r\nDIAMETER_MM=6.45\x01\r\n"), "is not readable text"},
        {"keys without a section", [](auto& f, auto& s) { std::ofstream(f, std::ios::binary) << s.substr(s.find('\n') + 1); },
         "has no [NumericalParameters] section"},
        {"another section", bytes("[Other]\r\nDIAMETER_MM=6.45\r\nCUTTING_TYPE=Brilliant\r\n"),
         "has no [NumericalParameters] section"},
        {"a section and nothing in it", bytes("[NumericalParameters]\r\n"), "has no [NumericalParameters] section"},
        {"no measurement at all", bytes("[NumericalParameters]\r\nSTONE_ID=X\r\n"), "holds no readable measurements"},
        {"a folder", [](auto& f, auto&) { fs::create_directory(f); }, "is a folder"},
        {"a pipe", [](auto& f, auto&) { ::mkfifo(f.c_str(), 0600); }, "is not a regular file"},
        {"a link to a folder", [](auto& f, auto&) { fs::create_directory_symlink("/", f); }, "is a folder"},
        {"table beyond double", keys({{"TABLE_PC", "1e309"}}), "out of range: TABLE_PC=1e309"},
        {"table at the double's edge", keys({{"TABLE_PC", "1e308"}}), "impossible value: TABLE_PC=1e308"},
        {"star of 20 digits", keys({{"STAR_RATIO_PC", "12345678901234567890"}}), "impossible value: STAR_RATIO_PC"},
        {"lower girdle below the 32-bit range", keys({{"LENGTH_GIRDLE_FACET", "-2147483649"}}),
         "impossible value: LENGTH_GIRDLE_FACET"},
        {"an unlisted number beyond double", keys({{"KOZIBE_DEG", "1e309"}}), "out of range: KOZIBE_DEG"},
        {"an unlisted number too large", keys({{"TABLE_MM_1", "99999"}}), "out of range: TABLE_MM_1"},
        {"negative weight", keys({{"CORRECTED_MASS", "-0.5"}}), "impossible value: CORRECTED_MASS=-0.5"},
        {"negative scale weight", keys({{"CORRECTED_MASS", nullptr}, {"WEIGHT_4_CT", "-1"}}),
         "impossible value: WEIGHT_4_CT=-1"},
        {"diameter of 0", keys({{"DIAMETER_MM", "0"}}), "a diameter of 0"},
        {"no diameter", keys({{"DIAMETER_MM", nullptr}}), "has no readable DIAMETER_MM"},
        {"a diameter that is no number", keys({{"DIAMETER_MM", "abc"}}), "has no readable DIAMETER_MM"},
        {"diameter beyond double", keys({{"DIAMETER_MM", "1e999"}}), "out of range: DIAMETER_MM"},
        {"crown angle above 90", keys({{"CROWN_ANGLE_DEG", "95"}}), "impossible value: CROWN_ANGLE_DEG=95"},
        {"pavilion angle below 0", keys({{"PAVILION_ANGLE_DEG", "-3"}}), "impossible value: PAVILION_ANGLE_DEG=-3"},
        {"decimal comma in the table", keys({{"TABLE_PC", "56,30"}}), "decimal comma: TABLE_PC=56,30"},
        {"decimal comma in the diameter", keys({{"DIAMETER_MM", "6,450"}}), "decimal comma: DIAMETER_MM=6,450"},
        {"no proportion", keys({{"TABLE_PC", nullptr}, {"CROWN_ANGLE_DEG", nullptr}, {"PAVILION_ANGLE_DEG", nullptr},
                                {"TOTAL_DEPTH_PC", nullptr}, {"CROWN_HEIGHT_PC", nullptr}, {"PAVILION_DEPTH_PC", nullptr}}),
         "holds no readable proportions"},
        {"windowed, without a display", keys({{"TABLE_PC", "1e309"}}), "out of range: TABLE_PC=1e309", true},
        {"windowed, a pipe", [](auto& f, auto&) { ::mkfifo(f.c_str(), 0600); }, "is not a regular file", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder at;
        fs::copy(home.root.path(), at.path(), fs::copy_options::recursive);
        const fs::path exportFile = at.path() / "home" / "Test.txt";
        fs::remove(exportFile);
        c.make(exportFile, home.sample);

        const auto result = Installed::run(at.path(), c.windowed);
        EXPECT_FALSE(result.timedOut);
        EXPECT_EQ(result.exitCode, kRefused) << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(result.out.find("Excellent"), std::string::npos) << "nothing graded:\n" << result.out;
        const DatabaseDump after = dumpDatabase(at.path() / "home" / "Reports.mdb");
        EXPECT_TRUE(after.whole);
        EXPECT_TRUE(after.rows == home.before.rows) << "the previous stone's records are as they were";
    }
}
