// Splitting combination records into the table's fields, and reading them from the
// enciphered combination file and its plain copy.
#include "input/combination_table.h"

#include "common/file_cipher.h"
#include "input/input_state.h"
#include "platform/plain_file.h"
#include "platform/settings.h"
#include "support/cipher_layout.h"
#include "support/unwritable_file.h"
#include "test_program.h"
#include "vb/step.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <vector>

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
        {",,,", {"", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
        {"7", {"", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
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

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A program whose enciphered combinations are the fixture's (two records), loaded once so
// that their plain copy stands beside the settings, and the load's messages forgotten.
struct LoadedCombinations {
    LoadedCombinations() {
        std::filesystem::copy_file(kCipher / "combination.enc", enciphered(),
                                   std::filesystem::copy_options::overwrite_existing);
        xLoadCombinatios(t.program);
        t.dialogs.clearCalls();
    }
    std::filesystem::path enciphered() const { return t.home / "Combinations.enc"; }
    std::filesystem::path copy() const { return combinationPlainCopy(t.program); }
    // The table holds the fixture's two records, and the pairs they decide are graded.
    void expectTheFixturesRecords() const {
        const auto& table = t.program.input.CombinationTable;
        ASSERT_EQ(table.size(), 2u);
        EXPECT_EQ(table[0].fields[0].value_or(""), "56");
        EXPECT_EQ(table[0].fields[1].value_or(""), "40.8");
        EXPECT_EQ(table[0].fields[2].value_or(""), "34.5");
        EXPECT_EQ(table[0].fields[8].value_or(""), "1");
        EXPECT_EQ(table[1].fields[0].value_or(""), "5");
        EXPECT_EQ(table[1].fields[2].value_or(""), "6");
        EXPECT_EQ(t.program.input.CombinationFault, "");
    }

    testing::TestProgram t;
    const std::string plain = bytesOf(kCipher / "combination.plain");
};

TEST(xLoadCombinatios, DeciphersIntoAPrivateCopyAndReadsTheRecords) {
    LoadedCombinations c;
    c.expectTheFixturesRecords();
    EXPECT_EQ(c.t.program.settings.get(kCombinationKeyPath, kCombinationKeyName), "9021750628174035");
    EXPECT_EQ(bytesOf(c.copy()), c.plain);
    struct stat info {};
    ASSERT_EQ(::stat(c.copy().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u);

    // A copy that is the data stays as it is.
    const auto made = std::filesystem::last_write_time(c.copy());
    std::filesystem::last_write_time(c.copy(), made - std::chrono::hours(1));
    xLoadCombinatios(c.t.program);
    c.expectTheFixturesRecords();
    EXPECT_EQ(std::filesystem::last_write_time(c.copy()), made - std::chrono::hours(1));
    EXPECT_TRUE(c.t.dialogs.prompts().empty());
}

// The copy is the program's own: one that is not the data byte for byte, whatever it
// holds and whatever its permissions, is made again from them, without a word, and the
// table holds the data's records.
TEST(xLoadCombinatios, ACopyThatIsNotTheDataIsMadeAgain) {
    struct Case {
        const char* name;
        std::function<std::string(const std::string& plain)> copy;
        bool readOnly = false;
    };
    const std::vector<Case> cases = {
        {"missing", nullptr},
        {"empty", [](const std::string&) { return std::string(); }},
        {"cut short", [](const std::string& plain) { return plain.substr(0, plain.size() / 2); }},
        {"other bytes", [](const std::string&) { return std::string("\x01\x02\x03", 3); }},
        // A record garbled: its star no number, which would fail the IIDGR row.
        {"a garbled record",
         [](const std::string&) { return "[Sections]\r\nTotalC=2\r\nC1=56,34.5,40.8,x,78,0,0,3,1\r\nC2=,,5,6\r\n"; }},
        // Whole, but made from other data: those of an earlier combination file.
        {"stale", [](const std::string&) { return "[Sections]\r\nTotalC=1\r\nC1=57,35,41,55,80,0,0,3.5,2\r\n"; }},
        {"larger than a list may be", [](const std::string& plain) { return plain + std::string(1 << 20, ' '); }},
        {"read-only and garbled", [](const std::string&) { return "[Sections]\r\nTotalC=2\r\n"; }, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        LoadedCombinations c;
        std::filesystem::remove(c.copy());
        if (k.copy) writeBytes(c.copy(), k.copy(c.plain));
        if (k.readOnly) std::filesystem::permissions(c.copy(), std::filesystem::perms::owner_read);
        xLoadCombinatios(c.t.program);
        c.expectTheFixturesRecords();
        EXPECT_EQ(bytesOf(c.copy()), c.plain);
        EXPECT_TRUE(c.t.dialogs.prompts().empty());
    }
}

// A copy the program may not replace is named, left as it is, and the records are read
// from the combination file itself, at every load: a plain file the system does not let
// it replace, or a folder or pipe of that name, which is the grader's and is never read.
TEST(xLoadCombinatios, ACopyThatCannotBeMadeAgainIsNamed) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<testing::Unwritable>(const std::filesystem::path& copy)> make;
        const char* reason;  // "" when the system gives it
    };
    const std::vector<Case> cases = {
        {"unwritable",
         [](const std::filesystem::path& copy) {
             writeBytes(copy, "[Sections]\r\nTotalC=2\r\nC1=56,34.5,40.8,x,78,0,0,3,1\r\n");
             return std::make_unique<testing::Unwritable>(copy);
         },
         ""},
        {"a folder",
         [](const std::filesystem::path& copy) {
             std::filesystem::create_directory(copy);
             return nullptr;
         },
         "it is a folder, not a plain file"},
        {"a pipe",
         [](const std::filesystem::path& copy) {
             EXPECT_EQ(::mkfifo(copy.c_str(), 0600), 0);
             return nullptr;
         },
         "it is a pipe, not a plain file"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        LoadedCombinations c;
        std::filesystem::remove(c.copy());
        const auto locked = k.make(c.copy());
        if (locked) {
            ASSERT_TRUE(locked->made());
        }
        const auto kind = std::filesystem::symlink_status(c.copy()).type();
        for (int load = 0; load < 2; ++load) {
            c.t.dialogs.clearCalls();
            platform::forgetRefusedFiles();
            xLoadCombinatios(c.t.program);
            c.expectTheFixturesRecords();
            const auto prompts = c.t.dialogs.prompts();
            ASSERT_EQ(prompts.size(), 1u);
            EXPECT_EQ(prompts[0].rfind("Cannot write " + c.copy().string() + " (" + k.reason, 0), 0u) << prompts[0];
            EXPECT_NE(prompts[0].find("): the run took the laboratory combinations from " + c.enciphered().string() +
                                      " itself."),
                      std::string::npos)
                << prompts[0];
            EXPECT_EQ(std::filesystem::symlink_status(c.copy()).type(), kind);
            EXPECT_TRUE(platform::refusedFiles().empty());
        }
    }
}

// A combination file that is missing or cannot be read whole is named with what the run
// did: with a whole copy made from a file of the same header, it takes the copy; otherwise
// it has no combinations and the pairs they decide are not graded. A load after the file is
// put back is whole again and says nothing.
TEST(xLoadCombinatios, AFileThatCannotBeReadWholeIsNamedWithWhatTheRunDid) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& file)> damage;
        const char* fault;  // after "The combination file <path> "
        bool header;        // the file keeps the header of the file the copy was made from
    };
    const auto cutBy = [](std::uintmax_t bytes) {
        return [bytes](const std::filesystem::path& file) {
            std::filesystem::resize_file(file, std::filesystem::file_size(file) - bytes);
        };
    };
    const auto resized = [](std::uintmax_t size) {
        return [size](const std::filesystem::path& file) { std::filesystem::resize_file(file, size); };
    };
    const auto changedAt = [](std::size_t at) {
        return [at](const std::filesystem::path& file) {
            std::string bytes = bytesOf(file);
            bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
            writeBytes(file, bytes);
        };
    };
    const std::string noKey = "cannot be read: the key does not open it (a wrong key, or its header was changed)";
    const std::vector<Case> cases = {
        {"missing", [](const std::filesystem::path& file) { std::filesystem::remove(file); }, "was not found", false},
        {"empty", resized(0), "cannot be read: it is empty", false},
        {"cut into its header", resized(30), "cannot be read: it is cut short (30 of the 40 bytes of its header)",
         false},
        {"cut into its last record", cutBy(3),
         "cannot be read: its record C2 is no combination: its field 9 is no whole number", true},
        {"cut to its first record", cutBy(35), "cannot be read: it lacks its record C2 of the 2 it counts", true},
        {"cut to its header", resized(40), "cannot be read: its count of records (TotalC) is missing", true},
        {"a byte of its data changed", changedAt(70),
         "cannot be read: its record C1 is no combination: its field 2 is no number", true},
        {"a letter changed", changedAt(1), "cannot be read: its first four bytes are not those of an enciphered file",
         true},
        {"its nonce changed", changedAt(5), noKey.c_str(), false},
        {"opened with a wrong key", [](const std::filesystem::path&) {}, noKey.c_str(), true},
    };
    for (const Case& k : cases) {
        for (const bool withCopy : {true, false}) {
            SCOPED_TRACE(std::string(k.name) + (withCopy ? ", with its copy" : ", without a copy"));
            LoadedCombinations c;
            if (!withCopy) std::filesystem::remove(c.copy());
            k.damage(c.enciphered());
            if (std::string(k.name) == "opened with a wrong key")
                c.t.program.settings.set(kCombinationKeyPath, kCombinationKeyName, "1111");
            xLoadCombinatios(c.t.program);

            const std::string named = "The combination file " + c.enciphered().string() + " " + k.fault;
            const auto& input = c.t.program.input;
            if (withCopy && k.header) {
                c.expectTheFixturesRecords();
                EXPECT_EQ(c.t.dialogs.prompts(),
                          std::vector<std::string>{named + ": the run took the combinations from its copy " +
                                                   c.copy().string() + ", made while it was whole."});
            } else {
                EXPECT_TRUE(input.CombinationTable.empty());
                EXPECT_EQ(input.CombinationFault, named);
                EXPECT_EQ(c.t.dialogs.prompts(), std::vector<std::string>{named + ": IIDGR is not graded."});
            }
            // A damaged file never replaces the copy.
            EXPECT_EQ(std::filesystem::exists(c.copy()), withCopy);
            if (withCopy) {
                EXPECT_EQ(bytesOf(c.copy()), c.plain);
            }

            c.t.dialogs.clearCalls();
            c.t.program.settings.set(kCombinationKeyPath, kCombinationKeyName, "9021750628174035");
            std::filesystem::copy_file(kCipher / "combination.enc", c.enciphered(),
                                       std::filesystem::copy_options::overwrite_existing);
            xLoadCombinatios(c.t.program);
            c.expectTheFixturesRecords();
            EXPECT_EQ(bytesOf(c.copy()), c.plain);
            EXPECT_TRUE(c.t.dialogs.prompts().empty());
        }
    }
}

// Data are read as they stand when they are whole: a count of 0 gives no records and says
// nothing. Data the check block lets through but that are not whole are named with what
// they lack, and nothing is taken from them: a count that is missing or no whole number, a
// record they count and lack, or one whose nine fields are not numbers (a record that
// lacks the star or holds no number where one is read fails every IIDGR row).
TEST(xLoadCombinatios, DataThatAreNotWholeAreNamedWithWhatTheyLack) {
    const std::string c1 = "C1=56,34.5,40.8,50,78,0,0,3,1\r\n";
    struct Case {
        std::string data;
        size_t records;
        const char* fault;  // after "cannot be read: "; "" for whole data
    };
    const Case cases[] = {
        {"[Sections]\r\nTotalC=0\r\n", 0, ""},
        {"[Sections]\r\nTotalC=1\r\n" + c1 + "C2=x\r\n", 1, ""},
        {"[Sections]\r\nTotalC=1\r\nC1=,,56,34.5,40.8,50,78,0,0,3,1,more\r\n", 1, ""},
        {"[Sections]\r\nC1=1\r\n", 0, "its count of records (TotalC) is missing"},
        {"[Sections]\r\nTotalC=x\r\n", 0, "its count of records (TotalC) is no whole number from 0 to 32767"},
        {"[Sections]\r\nTotalC=-1\r\n", 0, "its count of records (TotalC) is no whole number from 0 to 32767"},
        {"[Sections]\r\nTotalC=40000\r\n", 0, "its count of records (TotalC) is no whole number from 0 to 32767"},
        {"[Sections]\r\nTotalC=3\r\n" + c1 + "C2=" + c1.substr(3), 0, "it lacks its record C3 of the 3 it counts"},
        {"[Sections]\r\nTotalC=2\r\n" + c1 + "C2=,,5,6\r\n", 0,
         "its record C2 is no combination: it has 2 of its 9 fields"},
        {"[Sections]\r\nTotalC=1\r\nC1=56,34.5,40.8,x,78,0,0,3,1\r\n", 0,
         "its record C1 is no combination: its field 4 is no number"},
        {"[Sections]\r\nTotalC=1\r\nC1=56,34.5,40.8,50,78,0,0,3 ,1\r\n", 0,
         "its record C1 is no combination: its field 8 is no number"},
        {"[Sections]\r\nTotalC=1\r\nC1=56,34.5,40.8,50,78,0,0,3,1.5\r\n", 0,
         "its record C1 is no combination: its field 9 is no whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        LoadedCombinations t;
        std::filesystem::remove(t.copy());
        writeBytes(t.enciphered(), testing::laidOutCipherFile(c.data, "9021750628174035", 123456789));
        xLoadCombinatios(t.t.program);
        EXPECT_EQ(t.t.program.input.CombinationTable.size(), c.records);
        if (*c.fault) {
            const std::string fault = "The combination file " + t.enciphered().string() + " cannot be read: " + c.fault;
            EXPECT_EQ(t.t.program.input.CombinationFault, fault);
            EXPECT_EQ(t.t.dialogs.prompts(), std::vector<std::string>{fault + ": IIDGR is not graded."});
            EXPECT_FALSE(std::filesystem::exists(t.copy()));
        } else {
            EXPECT_EQ(t.t.program.input.CombinationFault, "");
            EXPECT_TRUE(t.t.dialogs.prompts().empty());
            EXPECT_EQ(bytesOf(t.copy()), c.data);
        }
    }
}

// The shipped combination file deciphered and laid out again under other nonces, as another
// writer would, reads as the shipped one: the same records, nothing said, and its copy the
// same data, which stands in for the file when a later one under that nonce is damaged.
TEST(xLoadCombinatios, AFileUnderAnyNonceReadsAsTheShippedOne) {
    const std::string key = "9021750628174035";
    const std::string shipped = bytesOf(std::filesystem::path(FACETRIX_BUILT_HOME) / "Combinations.enc");
    const std::string data = testing::dataOfCipherFile(shipped, key);
    testing::TestProgram first;
    std::filesystem::copy_file(std::filesystem::path(FACETRIX_BUILT_HOME) / "Combinations.enc",
                               first.home / "Combinations.enc", std::filesystem::copy_options::overwrite_existing);
    xLoadCombinatios(first.program);
    const auto& records = first.program.input.CombinationTable;
    ASSERT_EQ(records.size(), 162u);
    ASSERT_EQ(first.program.input.CombinationFault, "");
    for (const int32_t nonce : {0, 1, 123456789, 2147483647}) {
        SCOPED_TRACE(nonce);
        LoadedCombinations c;
        const std::string file = testing::laidOutCipherFile(data, key, nonce);
        writeBytes(c.enciphered(), file);
        xLoadCombinatios(c.t.program);
        const auto& table = c.t.program.input.CombinationTable;
        ASSERT_EQ(table.size(), records.size());
        for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].fields, records[i].fields) << "record " << i;
        EXPECT_EQ(c.t.program.input.CombinationFault, "");
        EXPECT_TRUE(c.t.dialogs.prompts().empty());
        EXPECT_EQ(bytesOf(c.copy()), data);

        writeBytes(c.enciphered(), file.substr(0, file.size() / 2));
        xLoadCombinatios(c.t.program);
        EXPECT_EQ(c.t.program.input.CombinationTable.size(), records.size());
        EXPECT_EQ(c.t.program.input.CombinationFault, "");
        ASSERT_EQ(c.t.dialogs.prompts().size(), 1u);
        EXPECT_NE(c.t.dialogs.prompts()[0].find("the run took the combinations from its copy"), std::string::npos);
    }
}

}  // namespace
}  // namespace facetrix
