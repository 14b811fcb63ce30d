// README's passages that name scan export keys: a passage between two marks, and the keys
// it names in backquotes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace facetrix::testing {

// The keys a passage of README names in backquotes; a name "…_n" stands for its facets 1
// to N of the "(1 to N)" after it, and "…_GIA" is no key.
inline std::set<std::string> namedKeys(std::string passage) {
    std::set<std::string> keys;
    std::vector<std::string> stems;
    for (std::size_t i = 0; i < passage.size(); ++i) {
        if (passage[i] == '`') {
            const std::size_t end = passage.find('`', i + 1);
            const std::string name = passage.substr(i + 1, end - i - 1);
            i = end;
            if (name.ends_with("_n"))
                stems.push_back(name.substr(0, name.size() - 1));
            else if (!name.starts_with("…"))
                keys.insert(name);
        } else if (passage.compare(i, 6, "(1 to ") == 0) {
            const int count = std::stoi(passage.substr(i + 6));
            for (const std::string& stem : stems)
                for (int n = 1; n <= count; ++n) keys.insert(stem + std::to_string(n));
            stems.clear();
        }
    }
    EXPECT_TRUE(stems.empty()) << passage;
    return keys;
}

// The text of README from a mark to the next, in one line with single blanks.
inline std::string readmeBetween(const std::string& from, const std::string& to) {
    std::ifstream in(std::filesystem::path(FACETRIX_SOURCE_DIR) / "README.md", std::ios::binary);
    std::string text;
    for (auto c = std::istreambuf_iterator<char>(in); c != std::istreambuf_iterator<char>(); ++c) {
        const char next = *c == '\n' ? ' ' : *c;
        if (next != ' ' || text.empty() || text.back() != ' ') text.push_back(next);
    }
    const std::size_t start = text.find(from);
    const std::size_t end = text.find(to, start);
    EXPECT_NE(end, std::string::npos) << from << " ... " << to;
    return end == std::string::npos ? std::string() : text.substr(start, end - start);
}

// The part of a text from a mark to the next.
inline std::string between(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t start = text.find(from);
    const std::size_t end = text.find(to, start);
    EXPECT_NE(end, std::string::npos) << from << " ... " << to;
    return end == std::string::npos ? std::string() : text.substr(start, end - start);
}

}  // namespace facetrix::testing
