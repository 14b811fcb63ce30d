// Feeds arbitrary bytes to the profile reader, the line reader and the list
// input: none may crash, and each must keep its own limits.

#include "fuzz_folder.h"
#include "platform/ini.h"
#include "platform/text_input.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace facetrix::platform;

// Puts the input in one file for the profile and line readers, then parses the same bytes from
// memory as a list; a broken limit aborts, which the fuzzer reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = facetrix::fuzzing::fuzzFolder("text") / "input.txt";
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        // The inner block closes the stream, flushing it before the readers open the file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }

    for (std::size_t bufferSize : {std::size_t{0}, std::size_t{1}, std::size_t{255}}) {
        const auto value = getPrivateProfileString("NumericalParameters", "CUTTING_TYPE", "-", bufferSize, file);
        // One place goes to the terminator: size 255 allows 254 characters. Testing for zero first
        // keeps 0 - 1 from wrapping.
        if (bufferSize > 0 && value.size() > bufferSize - 1) std::abort();
        if (bufferSize == 0 && !value.empty()) std::abort();
    }
    readProfileSection("NumericalParameters", file);

    for (auto mode : {LoneLineFeed::EndsLine, LoneLineFeed::StaysInLine}) {
        std::size_t total = 0;
        for (const auto& line : readLines(file, mode)) total += line.size();
        if (total > size) std::abort();
    }

    auto input = ListInput::fromText(text);
    std::size_t items = 0;
    while (!input.atEnd()) {
        // The item count also stops a list that never ends: with 3 bytes, the fourth item aborts.
        if (input.next().size() > size || ++items > size) std::abort();
    }
    return 0;
}
