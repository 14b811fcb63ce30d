// A line of text laid out in columns (pdftotext -layout): its texts, split at runs of two
// blanks or more, each trimmed.
#pragma once

#include <string>
#include <vector>

namespace facetrix::testing {

inline std::vector<std::string> textColumns(const std::string& line) {
    std::vector<std::string> texts;
    std::string text;
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && !(line[i] == ' ' && i + 1 < line.size() && line[i + 1] == ' ')) {
            text += line[i];
            continue;
        }
        if (const auto a = text.find_first_not_of(' '); a != std::string::npos)
            texts.push_back(text.substr(a, text.find_last_not_of(' ') - a + 1));
        text.clear();
    }
    return texts;
}

}  // namespace facetrix::testing
