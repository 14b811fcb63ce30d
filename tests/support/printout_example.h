// README's example of the printout of the sample stone (made by tools/readme_examples.sh),
// and whether a printout holds every line of it in its order: for the tests and the
// benchmarks that check a whole road on the sample stone.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace facetrix::testing {

// The example's lines between README's markers, without the code block's indent; blank
// lines and the "..." of left-out lines dropped.
inline std::vector<std::string> readmePrintout() {
    std::ifstream in(std::filesystem::path(FACETRIX_SOURCE_DIR) / "README.md");
    std::vector<std::string> example;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "<!-- printout: end -->") break;
        if (inside && line.size() > 4 && line.find_first_not_of(' ') != std::string::npos &&
            line.substr(line.find_first_not_of(' ')) != "...")
            example.push_back(line.substr(4));
        if (line == "<!-- printout: begin -->") inside = true;
    }
    return example;
}

// The first line of the example that the printout does not hold after the lines before
// it (each a whole printed line); "" when it holds them all in their order.
inline std::string firstLineNotPrinted(const std::vector<std::string>& example, const std::string& printout) {
    std::vector<std::string> lines;
    std::istringstream printed(printout);
    for (std::string line; std::getline(printed, line);) lines.push_back(line);
    size_t at = 0;
    for (const std::string& line : example) {
        while (at < lines.size() && lines[at] != line) ++at;
        if (at == lines.size()) return line;
        ++at;
    }
    return "";
}

}  // namespace facetrix::testing
