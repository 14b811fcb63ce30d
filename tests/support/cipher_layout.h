// Enciphered files laid out byte by byte as their format gives them, for tests that need a
// file from another writer than the program's: the letters "syc", the version 3, the nonce
// (signed, little-endian), the check block of the key and the nonce, then the data in
// blocks of 32 bytes, block j XORed with the key block of the key and the complement of the
// nonce plus j. Only the key block, checked against known answers, is the program's.
#pragma once

#include "common/file_cipher.h"

#include <cstdint>
#include <string>

namespace facetrix::testing {

// The data XORed block by block with the key blocks that start at the nonce's complement:
// enciphers plain data and deciphers enciphered ones alike.
inline std::string xorWithKeyBlocks(const std::string& data, const std::string& key, int32_t nonce) {
    const Crypto crypto;
    std::string out = data;
    int64_t number = -(static_cast<int64_t>(nonce) + 1);
    for (std::size_t at = 0; at < out.size(); at += 32, ++number) {
        const std::string block = crypto.KeyBlock(key + "?" + std::to_string(number), 0);
        for (std::size_t i = 0; i < 32 && at + i < out.size(); ++i) out[at + i] ^= block[i];
    }
    return out;
}

// A whole enciphered file of plain under the nonce.
inline std::string laidOutCipherFile(const std::string& plain, const std::string& key, int32_t nonce) {
    std::string file = "syc\x03";
    const auto bits = static_cast<uint32_t>(nonce);
    for (int i = 0; i < 4; ++i) file.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    file += Crypto().KeyBlock(key + "?" + std::to_string(nonce), 0);
    return file + xorWithKeyBlocks(plain, key, nonce);
}

// The data of an enciphered file, under the nonce its header holds.
inline std::string dataOfCipherFile(const std::string& file, const std::string& key) {
    uint32_t bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | static_cast<unsigned char>(file.at(4 + static_cast<std::size_t>(i)));
    return xorWithKeyBlocks(file.substr(40), key, static_cast<int32_t>(bits));
}

}  // namespace facetrix::testing
