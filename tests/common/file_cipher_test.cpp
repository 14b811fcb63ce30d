// The file cipher against answers computed by an independent implementation
// (tests/fixtures/cipher/make_known_answers.py).
#include "common/file_cipher.h"

#include "vb/failure.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace facetrix {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(FACETRIX_FIXTURES) / "cipher";

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Crypto, DigestsMatchTheKnownAnswers) {
    const Crypto crypto;
    std::istringstream lines(readFile(kFixtures / "digests.txt"));
    std::string line;
    int checked = 0;
    while (std::getline(lines, line)) {
        const auto bar = line.find('|');
        EXPECT_EQ(crypto.SHA256(line.substr(0, bar)), line.substr(bar + 1)) << line.substr(0, bar);
        ++checked;
    }
    EXPECT_EQ(checked, 8);  // one block, two, and the lengths where the padding takes a second
    // Not the published SHA-256 of "abc".
    EXPECT_NE(crypto.SHA256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Crypto, KeyBlockStartsAtTheSecondDigit) {
    const Crypto crypto;
    EXPECT_EQ(crypto.KeyBlock("abc", 1), crypto.SHA256("abc"));
    const std::string block = crypto.KeyBlock("abc", 0);
    ASSERT_EQ(block.size(), 32u);
    std::string hex;
    char two[3];
    for (unsigned char b : block) {
        std::snprintf(two, sizeof two, "%02x", b);
        hex += two;
    }
    std::string expected = readFile(kFixtures / "key_block.hex");
    expected.erase(expected.find_last_not_of("\r\n") + 1);
    EXPECT_EQ(hex, expected);
    EXPECT_LT(static_cast<unsigned char>(block[31]), 16);
}

TEST(Crypto, XorStringsNeedsEqualLengths) {
    EXPECT_EQ(Crypto::XorStrings("ab", std::string("\x01\x01", 2)), "`c");
    EXPECT_EQ(Crypto::XorStrings("abc", "ab"), "");
}

TEST(Crypto, EnciphersAsTheKnownFileAndBack) {
    const Crypto crypto;
    const std::string plain = readFile(kFixtures / "combination.plain");
    const std::string known = readFile(kFixtures / "combination.enc");
    EXPECT_EQ(crypto.encipher(plain, "9021750628174035", 123456789), known);
    EXPECT_EQ(crypto.decipher(known, "9021750628174035"), plain);
}

TEST(Crypto, SizesFollowTheBlocks) {
    const Crypto crypto;
    int events = 0;
    const auto count = [&] { ++events; };
    EXPECT_EQ(crypto.encipher("", "k", 7, count).size(), 40u);
    EXPECT_EQ(events, 0);
    const std::string plain(33, 'x');
    const std::string sealed = crypto.encipher(plain, "k", 7, count);
    EXPECT_EQ(sealed.size(), 73u);
    EXPECT_EQ(events, 2);
    // The second block is keyed with the complement of the nonce plus one.
    EXPECT_EQ(static_cast<char>(sealed[72] ^ crypto.KeyBlock("k?-7", 0)[0]), 'x');
    EXPECT_EQ(crypto.decipher(sealed, "k"), plain);
}

TEST(Crypto, WrongKeyOrShortFileIsRefusedAndWritesNothing) {
    const Crypto crypto;
    const auto folder = std::filesystem::temp_directory_path() / ("facetrix-cipher-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto plainOut = folder / "plain.ini";
    EXPECT_THROW(crypto.DeCryptFile((kFixtures / "combination.enc").string(), plainOut.string(), "0000"), vb::Failure);
    EXPECT_FALSE(std::filesystem::exists(plainOut));
    std::ofstream(folder / "short.enc", std::ios::binary) << "syc";
    EXPECT_THROW(crypto.DeCryptFile((folder / "short.enc").string(), plainOut.string(), "k"), vb::Failure);
    EXPECT_THROW(crypto.DeCryptFile((folder / "absent.enc").string(), plainOut.string(), "k"), vb::Failure);
    std::filesystem::remove_all(folder);
}

TEST(Crypto, FilesRoundTripAndThePlainCopyIsTheOwnersOnly) {
    const Crypto crypto;
    const auto folder = std::filesystem::temp_directory_path() / ("facetrix-cipher-rt-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string plain = "[Sections]\r\nTotalC=1\r\nC1=1,2,3\r\n";
    std::ofstream(folder / "in.ini", std::ios::binary) << plain;
    crypto.EnCryptFile((folder / "in.ini").string(), (folder / "sealed.enc").string(), "pw");
    EXPECT_EQ(std::filesystem::file_size(folder / "sealed.enc"), plain.size() + 40);
    crypto.DeCryptFile((folder / "sealed.enc").string(), (folder / "out.ini").string(), "pw");
    EXPECT_EQ(readFile(folder / "out.ini"), plain);
    struct stat info {};
    ASSERT_EQ(::stat((folder / "out.ini").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace facetrix
