// encipher_file PLAIN OUT KEY: enciphers PLAIN into OUT with the program's file cipher.
// The nonce is the one of the plain bytes (their digest's), so the same data and key
// give the same file at every build. OUT is written under a temporary name and renamed at
// the end.
#include "common/file_cipher.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: encipher_file PLAIN OUT KEY\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        std::ostringstream plain;
        plain << in.rdbuf();
        const facetrix::Crypto crypto;
        const std::string enciphered = crypto.encipher(plain.str(), argv[3], crypto.nonceFor(plain.str()));
        const std::filesystem::path out(argv[2]), temporary = out.string() + ".tmp";
        {
            std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
            file << enciphered;
            if (!file.flush()) throw std::runtime_error("cannot write " + temporary.string());
        }
        std::filesystem::rename(temporary, out);
    } catch (const std::exception& e) {
        std::cerr << "encipher_file: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
