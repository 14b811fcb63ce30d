// The program's own file cipher: a byte-wise XOR with 32-byte key blocks drawn from
// a SHA-256 construction with its own round constants, keyed by password, nonce
// and block number. Used for the laboratory combination data.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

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

    // Enciphers the file with a fresh nonce. Failures (files that cannot be opened)
    // reach the caller as vb::Failure.
    void EnCryptFile(const std::string& InFileName, const std::string& OutFileName, const std::string& Password,
                     const PendingEvents& events = {}) const;
    // Deciphers the file. The output is readable by its owner only. A file too short
    // for its header, or whose check block does not match the password, is refused
    // with a vb::Failure before anything is written.
    void DeCryptFile(const std::string& InFileName, const std::string& OutFileName, const std::string& Password,
                     const PendingEvents& events = {}) const;

    // The same on bytes held in memory; the nonce is given.
    std::string encipher(const std::string& plain, const std::string& password, int32_t nonce,
                         const PendingEvents& events = {}) const;
    std::string decipher(const std::string& enciphered, const std::string& password,
                         const PendingEvents& events = {}) const;

private:
    // The eight words of the digest of sMessage.
    void digestWords(const std::string& sMessage, uint32_t (&h)[8]) const;

    uint32_t roundConstants_[64];
};

}  // namespace facetrix
