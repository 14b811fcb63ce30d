// The program's own file cipher: a byte-wise XOR with 32-byte key blocks drawn from
// a SHA-256 construction with its own round constants, keyed by password, nonce
// and block number. Used for the laboratory combination data.
//
// The header's check block binds the nonce, whatever it is, to the key: deciphering
// refuses a file whose header the key does not give. The data carry no check of their
// own; their reader tells whether they are whole.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace facetrix {

class Crypto {
public:
    // Runs between blocks so that pending window events can be handled.
    using PendingEvents = std::function<void()>;

    Crypto();

    // 64 lowercase hexadecimal digits. Each character counts as its low 8 bits.
    std::string SHA256(const std::string& sMessage) const;
    // asHex non-zero: the 64 digits; otherwise 32 bytes taken from the digit pairs
    // that start at the second digit (the last byte is the last digit alone).
    std::string KeyBlock(const std::string& text, int asHex) const;
    // Byte-wise XOR of two texts of equal length; the empty text when they differ.
    static std::string XorStrings(const std::string& data, const std::string& key);

    // Enciphers the file under a nonce drawn at random. Failures (files that cannot be
    // opened) reach the caller as vb::Failure.
    void EnCryptFile(const std::string& InFileName, const std::string& OutFileName, const std::string& Password,
                     const PendingEvents& events = {}) const;
    // Deciphers the file. The output is readable by its owner only. A file that decipher
    // refuses is refused before anything is written.
    void DeCryptFile(const std::string& InFileName, const std::string& OutFileName, const std::string& Password,
                     const PendingEvents& events = {}) const;

    // The same on bytes held in memory; the nonce is given.
    std::string encipher(const std::string& plain, const std::string& password, int32_t nonce,
                         const PendingEvents& events = {}) const;
    // The data of an enciphered file, under whatever nonce its header holds. A vb::Failure,
    // whose text says what is wrong ("it is empty", "the key does not open it ...", ...), for
    // a file shorter than its header, with other first letters or version, or whose check
    // block the password and the header's nonce do not give.
    std::string decipher(const std::string& enciphered, const std::string& password,
                         const PendingEvents& events = {}) const;

    // Writes deciphered data, readable and writable by its owner only; a file in its place
    // is replaced and loses any wider permissions. A vb::Failure naming the file and the
    // reason when it cannot be written.
    static void writePlain(const std::string& OutFileName, const std::string& plain);

    // A nonce drawn from data, the first 31 bits of their digest: for a writer that wants
    // the same file from the same data at every build.
    int32_t nonceFor(const std::string& plain) const;
    // The nonce an enciphered file's header holds; nothing for a file shorter than it.
    static std::optional<int32_t> storedNonce(const std::string& enciphered);

private:
    // The eight words of the digest of sMessage.
    void digestWords(std::string_view sMessage, uint32_t (&h)[8]) const;
    // One 64-byte block of a message into the hash words.
    void compress(const unsigned char* block, uint32_t (&h)[8]) const;
    // KeyBlock(text, 0) into 32 bytes at block.
    void keyBlockInto(std::string_view text, char* block) const;
    // Appends data to out, each block XORed with the key block of the password and its
    // number, which starts at the complement of the nonce.
    void applyKeyBlocks(std::string_view data, const std::string& password, int32_t nonce, std::string& out,
                        const PendingEvents& events) const;

    uint32_t roundConstants_[64];
};

}  // namespace facetrix
