// The file cipher and its hash.

#include "common/file_cipher.h"

#include "platform/file_stamp.h"
#include "platform/plain_file.h"
#include "vb/failure.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace facetrix {

namespace {

constexpr char kMagic[] = "syc";
constexpr unsigned char kVersion = 3;
// Three magic bytes, one version byte and the four bytes of the nonce; the check block follows at
// byte 8 and the data at byte 40.
constexpr size_t kHeaderSize = 8;
constexpr size_t kCheckSize = 32;
constexpr size_t kBlockSize = 32;

// The program's round constants; several differ from the published table, so the
// digests are the program's own.
constexpr uint32_t kRoundConstants[64] = {
    0x428a2f99, 0x71374445, 0xb5c0fb12, 0xe9b5db23, 0x3956c248, 0x59f11189, 0x923f8210, 0xab1ce123,
    0xd807aa98, 0x12835b01, 0x242185be, 0x550c7dc3, 0x72215d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0xfc19dc76, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa223e8a1, 0xa81a664b, 0xc2458b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf4783585, 0x106aa070,
    0x1912c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4e78aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x7815836f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// The starting words of SHA-256. Key blocks come from this hash, so another value here would leave
// files already enciphered unreadable.
constexpr uint32_t kInitialHash[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                      0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// n must lie between 1 and 31, since a shift by 32 bits is undefined; the callers pass 2 to 25.
uint32_t rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// Hexadecimal digit j (0 to 63, the most significant first) of a digest's eight words.
int digestDigit(const uint32_t (&h)[8], size_t j) { return static_cast<int>((h[j / 8] >> (28 - 4 * (j % 8))) & 0xF); }

// Why the last system call failed, for a message.
std::string systemReason() { return std::strerror(errno); }

void writeFile(const std::string& name, const std::string& bytes) {
    platform::forgetStamps();
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    if (!out) throw vb::Failure(vb::ErrorNumber::FileNotFound, "Cannot write " + name);
    out << bytes;
    if (!out) throw vb::Failure(vb::ErrorNumber::FileNotFound, "Cannot write " + name);
}

// The text whose key block is the header's check: password "pw" and number 5 give "pw?5".
// applyKeyBlocks builds the same form in place for its counters.
std::string keyText(const std::string& password, int64_t number) { return password + "?" + std::to_string(number); }

// An enciphered file refused, saying what is wrong with it.
[[noreturn]] void refuse(const std::string& what) { throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, what); }

}  // namespace

Crypto::Crypto() {
    for (int i = 0; i < 64; ++i) roundConstants_[i] = kRoundConstants[i];
}

// Hashes the message into h, overwriting what h held. An empty message has no whole block and
// still gets one padded block.
void Crypto::digestWords(std::string_view sMessage, uint32_t (&h)[8]) const {
    for (int i = 0; i < 8; ++i) h[i] = kInitialHash[i];
    const std::size_t size = sMessage.size();
    const auto* bytes = reinterpret_cast<const unsigned char*>(sMessage.data());
    // The whole blocks of the message as they stand; then its rest, the 0x80 mark, zeros
    // up to 56 bytes into a block and the length in bits in the last eight, the most
    // significant first (one block or two).
    const std::size_t whole = size / 64 * 64;
    for (std::size_t off = 0; off < whole; off += 64) compress(bytes + off, h);
    unsigned char tail[128] = {};
    const std::size_t rest = size - whole;
    // The view of an empty message may hold a null pointer, which memcpy must not be given even
    // for no bytes.
    if (rest > 0) std::memcpy(tail, bytes + whole, rest);
    tail[rest] = 0x80;
    // The mark and the length need nine bytes. A rest of 55 fills one block exactly (55 + 9 = 64);
    // a rest of 56 needs a second.
    const std::size_t tailSize = rest + 9 > 64 ? 128 : 64;
    const uint64_t bitLength = static_cast<uint64_t>(size) * 8;
    for (std::size_t i = 0; i < 8; ++i)
        tail[tailSize - 1 - i] = static_cast<unsigned char>((bitLength >> (8 * i)) & 0xFF);
    for (std::size_t off = 0; off < tailSize; off += 64) compress(tail + off, h);
}

// Folds one block of 64 bytes into h. The blocks must come in message order, because each starts
// from the words the one before it left.
void Crypto::compress(const unsigned char* block, uint32_t (&h)[8]) const {
    uint32_t w[64];
    for (int t = 0; t < 16; ++t)
        w[t] = (uint32_t{block[4 * t]} << 24) | (uint32_t{block[4 * t + 1]} << 16) | (uint32_t{block[4 * t + 2]} << 8) |
               uint32_t{block[4 * t + 3]};
    // Stretches the 16 words of the block to 64, each made from four earlier ones. Sums wrap at 32
    // bits, as the hash requires.
    for (int t = 16; t < 64; ++t) {
        const uint32_t s0 = rotr(w[t - 15], 7) ^ rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const uint32_t s1 = rotr(w[t - 2], 17) ^ rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
    for (int t = 0; t < 64; ++t) {
        const uint32_t bigS1 = rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25);
        const uint32_t choose = (e & f) ^ (~e & g);
        const uint32_t t1 = hh + bigS1 + choose + roundConstants_[t] + w[t];
        const uint32_t bigS0 = rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22);
        const uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const uint32_t t2 = bigS0 + majority;
        // The order matters: each word takes its neighbour's old value before that is overwritten,
        // and e must read d before d takes c.
        hh = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // The rounds worked on copies; adding them to the old words chains this block to those before
    // it.
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
    h[5] += f;
    h[6] += g;
    h[7] += hh;
}

std::string Crypto::SHA256(const std::string& sMessage) const {
    uint32_t h[8];
    digestWords(sMessage, h);
    // Each word as eight lowercase digits, the most significant first.
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(64, '0');
    for (size_t j = 0; j < 64; ++j) hex[j] = kDigits[digestDigit(h, j)];
    return hex;
}

// With asHex the result is the 64 digits of the digest; without it, 32 raw bytes shifted by half a
// byte against the digest, as keyBlockInto makes them. The two forms are not interchangeable.
std::string Crypto::KeyBlock(const std::string& text, int asHex) const {
    if (asHex != 0) return SHA256(text);
    std::string block(32, '\0');
    keyBlockInto(text, block.data());
    return block;
}

// Writes exactly 32 bytes to block, which the caller must provide. A digest starting with the
// bytes 0x12 0x34 gives 0x23 as the first byte; its first digit is not used.
void Crypto::keyBlockInto(std::string_view text, char* block) const {
    uint32_t h[8];
    digestWords(text, h);
    // Byte k (from 0) is digits 2k + 1 and 2k + 2 of the digest, the low half of its byte k
    // and the high half of byte k + 1; the last is the last digit alone.
    const auto digestByte = [&](std::size_t k) { return (h[k / 4] >> (24 - 8 * (k % 4))) & 0xFF; };
    for (std::size_t k = 0; k < 31; ++k)
        block[k] = static_cast<char>(((digestByte(k) & 0x0F) << 4) | (digestByte(k + 1) >> 4));
    // No digit follows the last one, so this byte lies between 0 and 15.
    block[31] = static_cast<char>(digestByte(31) & 0x0F);
}

// Appends data, XORed with one key block per 32 bytes, to out. XOR undoes itself, so encipher and
// decipher share this method and must pass the same password and nonce. data must not point into
// out, which may move as it grows.
void Crypto::applyKeyBlocks(std::string_view data, const std::string& password, int32_t nonce, std::string& out,
                            const PendingEvents& events) const {
    std::string text = password + "?";
    const std::size_t stem = text.size();
    char number[24];
    char key[kBlockSize];
    // The complement is -nonce - 1: nonce 5 starts the count at -6, and the next block takes -5.
    // Changing the start would make stored files decipher to other bytes.
    int64_t counter = ~static_cast<int64_t>(nonce);
    for (size_t off = 0; off < data.size(); off += kBlockSize, ++counter) {
        // Cuts the text back to the password and "?", so the last counter's digits do not stay in
        // front of the new ones.
        text.resize(stem);
        text.append(number, std::to_chars(number, number + sizeof number, counter).ptr);
        keyBlockInto(text, key);
        // The last block may be shorter; 70 bytes take blocks of 32, 32 and 6.
        const std::size_t n = std::min(kBlockSize, data.size() - off);
        for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<char>(data[off + i] ^ key[i]));
        if (events) events();
    }
}

// Strings of different lengths give "", the same result as two empty strings.
std::string Crypto::XorStrings(const std::string& data, const std::string& key) {
    if (data.size() != key.size()) return std::string();
    std::string out(data.size(), '\0');
    for (size_t i = 0; i < data.size(); ++i) out[i] = static_cast<char>(data[i] ^ key[i]);
    return out;
}

// The result is 40 bytes longer than the plain text, so an empty text gives the header and check
// alone.
std::string Crypto::encipher(const std::string& plain, const std::string& password, int32_t nonce,
                             const PendingEvents& events) const {
    std::string out(kMagic, 3);
    out.push_back(static_cast<char>(kVersion));
    const uint32_t n = static_cast<uint32_t>(nonce);
    // Lowest byte first, whatever the machine's order: nonce 258 is stored as 2, 1, 0, 0.
    // storedNonce reads it back from the highest byte down.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
    out += KeyBlock(keyText(password, nonce), 0);
    out.reserve(out.size() + plain.size());
    applyKeyBlocks(plain, password, nonce, out, events);
    return out;
}

// Looks at the length only, not at the magic or version; decipher checks those itself. Exactly 40
// bytes is enough.
std::optional<int32_t> Crypto::storedNonce(const std::string& enciphered) {
    if (enciphered.size() < kHeaderSize + kCheckSize) return std::nullopt;
    uint32_t n = 0;
    for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(enciphered[4 + i]);
    return static_cast<int32_t>(n);
}

// The same text gives the same nonce. Clearing the top bit keeps it between 0 and 2147483647, the
// range EnCryptFile draws from.
int32_t Crypto::nonceFor(const std::string& plain) const {
    uint32_t h[8];
    digestWords(plain, h);
    return static_cast<int32_t>(h[0] & 0x7FFFFFFFu);
}

std::string Crypto::decipher(const std::string& enciphered, const std::string& password,
                             const PendingEvents& events) const {
    if (enciphered.empty()) refuse("it is empty");
    // The length is tested before the header is compared, because compare throws its own exception
    // when its start lies past the end.
    const auto nonce = storedNonce(enciphered);
    if (!nonce)
        refuse("it is cut short (" + std::to_string(enciphered.size()) + " of the " +
               std::to_string(kHeaderSize + kCheckSize) + " bytes of its header)");
    if (enciphered.compare(0, 3, kMagic) != 0 || static_cast<unsigned char>(enciphered[3]) != kVersion)
        refuse("its first four bytes are not those of an enciphered file");
    // The check block is made anew from the password and the stored nonce, so a change to either,
    // or to the stored check, ends here before any data is deciphered.
    if (enciphered.compare(kHeaderSize, kCheckSize, KeyBlock(keyText(password, *nonce), 0)) != 0)
        refuse("the key does not open it (a wrong key, or its header was changed)");
    std::string plain;
    plain.reserve(enciphered.size() - kHeaderSize - kCheckSize);
    applyKeyBlocks(std::string_view(enciphered).substr(kHeaderSize + kCheckSize), password, *nonce, plain, events);
    return plain;
}

void Crypto::EnCryptFile(const std::string& InFileName, const std::string& OutFileName, const std::string& Password,
                         const PendingEvents& events) const {
    const std::string plain = platform::readPlainFile(InFileName);
    std::random_device seed;
    std::mt19937 draw(seed());
    const int32_t nonce = std::uniform_int_distribution<int32_t>(0, std::numeric_limits<int32_t>::max())(draw);
    // The input is read and enciphered before the output is opened, so both names may be the same,
    // and a failure up to then leaves the old output as it was.
    writeFile(OutFileName, encipher(plain, Password, nonce, events));
}

void Crypto::writePlain(const std::string& OutFileName, const std::string& plain) {
    platform::forgetStamps();
    ::unlink(OutFileName.c_str());
    // The mode, read and write for the owner alone, applies only when open creates the file; one
    // already there would keep its own permissions, hence the unlink first.
    const int fd = ::open(OutFileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        throw vb::Failure(vb::ErrorNumber::FileNotFound, "Cannot write " + OutFileName + " (" + systemReason() + ")");
    size_t done = 0;
    while (done < plain.size()) {
        // write may take fewer bytes than asked, so the loop goes on from what is done.
        const ssize_t n = ::write(fd, plain.data() + done, plain.size() - done);
        if (n <= 0) {
            // The reason is taken before close, which may change errno.
            const std::string reason = n < 0 ? systemReason() : "nothing written";
            ::close(fd);
            throw vb::Failure(vb::ErrorNumber::FileNotFound, "Cannot write " + OutFileName + " (" + reason + ")");
        }
        done += static_cast<size_t>(n);
    }
    ::close(fd);
}

void Crypto::DeCryptFile(const std::string& InFileName, const std::string& OutFileName, const std::string& Password,
                         const PendingEvents& events) const {
    // Deciphers everything first: when the input is refused, the output file is neither removed
    // nor replaced.
    const std::string plain = decipher(platform::readPlainFile(InFileName), Password, events);
    writePlain(OutFileName, plain);
}

}  // namespace facetrix
