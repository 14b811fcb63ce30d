// The standard output of a command line (fixed words and paths of the test's own
// folders), and the text of a PDF file as pdftotext reads it.
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace facetrix {

inline std::string commandOutput(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    pclose(pipe);
    return out;
}

inline std::string pdfTextOf(const std::filesystem::path& pdf) {
    return commandOutput("pdftotext -layout '" + pdf.string() + "' -");
}

}  // namespace facetrix
