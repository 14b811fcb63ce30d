// The file cipher against answers computed by an independent implementation
// (tests/fixtures/cipher/make_known_answers.py).
#include "common/file_cipher.h"

#include "support/cipher_layout.h"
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

// The known file is enciphered under the nonce drawn from its data, the first 31 bits of their
// digest, as the build's tool enciphers.
TEST(Crypto, EnciphersAsTheKnownFileAndBack) {
    const Crypto crypto;
    const std::string plain = readFile(kFixtures / "combination.plain");
    const std::string known = readFile(kFixtures / "combination.enc");
    EXPECT_EQ(crypto.encipher(plain, "9021750628174035", crypto.nonceFor(plain)), known);
    EXPECT_EQ(Crypto::storedNonce(known), crypto.nonceFor(plain));
    EXPECT_EQ(crypto.decipher(known, "9021750628174035"), plain);
}

// A file is refused for what its header proves: too short for it, other first letters or
// version, or a check block the key and the stored nonce do not give (another key, a nonce
// or check block changed). Its data carry no check: changed, cut short or grown, they
// decipher as they stand, and their reader judges them.
TEST(Crypto, AFileIsRefusedForWhatItsHeaderProves) {
    const Crypto crypto;
    const std::string known = readFile(kFixtures / "combination.enc");
    const std::string plain = readFile(kFixtures / "combination.plain");
    const std::string key = "9021750628174035";
    const auto refusal = [&](const std::string& enciphered, const std::string& password) -> std::string {
        try {
            crypto.decipher(enciphered, password);
        } catch (const vb::Failure& failure) {
            return failure.what();
        }
        return "";
    };
    EXPECT_EQ(refusal("", key), "it is empty");
    EXPECT_EQ(refusal(known.substr(0, 20), key), "it is cut short (20 of the 40 bytes of its header)");
    EXPECT_EQ(refusal(known, "9021750628174036"), "the key does not open it (a wrong key, or its header was changed)");
    EXPECT_EQ(crypto.decipher(known.substr(0, known.size() - 1), key), plain.substr(0, plain.size() - 1));
    EXPECT_EQ(crypto.decipher(known.substr(0, 40), key), "");
    EXPECT_EQ(crypto.decipher(known + "x", key).substr(0, plain.size()), plain);
    for (std::size_t at = 0; at < known.size(); ++at) {
        std::string changed = known;
        changed[at] = static_cast<char>(changed[at] ^ 0x01);
        const char* expected = at < 4    ? "its first four bytes are not those of an enciphered file"
                               : at < 40 ? "the key does not open it (a wrong key, or its header was changed)"
                                         : "";
        EXPECT_EQ(refusal(changed, key), expected) << "byte " << at;
        if (at >= 40) {
            std::string data = plain;
            data[at - 40] = static_cast<char>(data[at - 40] ^ 0x01);
            EXPECT_EQ(crypto.decipher(changed, key), data) << "byte " << at;
        }
    }
}

// Whatever nonce a writer chose, from 0 to the largest and below 0 as well, the file laid
// out as its format gives it deciphers to its data; the program's writer lays it out alike.
TEST(Crypto, AnyNonceDeciphers) {
    const Crypto crypto;
    const std::string plain = readFile(kFixtures / "combination.plain");
    for (const int32_t nonce : {0, 1, 123456789, 2147483647, -1, -2147483647 - 1}) {
        SCOPED_TRACE(nonce);
        const std::string file = testing::laidOutCipherFile(plain, "9021750628174035", nonce);
        EXPECT_EQ(crypto.encipher(plain, "9021750628174035", nonce), file);
        EXPECT_EQ(Crypto::storedNonce(file), nonce);
        EXPECT_EQ(crypto.decipher(file, "9021750628174035"), plain);
    }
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
    EXPECT_EQ(crypto.decipher(crypto.encipher(plain, "k", crypto.nonceFor(plain)), "k"), plain);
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
    EXPECT_GE(Crypto::storedNonce(readFile(folder / "sealed.enc")).value_or(-1), 0) << "drawn from 0 up";
    crypto.DeCryptFile((folder / "sealed.enc").string(), (folder / "out.ini").string(), "pw");
    EXPECT_EQ(readFile(folder / "out.ini"), plain);
    struct stat info {};
    ASSERT_EQ(::stat((folder / "out.ini").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace facetrix
