// The three profile readers over the platform's profile reader: same buffer, each
// with its own default and its own result when nothing comes back.

#include "common/profile_readers.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace facetrix {

namespace {

constexpr size_t kBufferSize = 255;

bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The platform's profile reader: the value of key in section copied into a buffer
// of bufferSize characters (at most bufferSize - 1 of them), or the default when
// the file or key is missing. Returns the number of characters copied.
size_t profileRead(const std::string& section, const std::string& key, const std::string& defaultText,
                   std::string& buffer, size_t bufferSize, const std::filesystem::path& file) {
    std::string value = defaultText;
    std::ifstream in(file, std::ios::binary);
    if (in) {
        std::string line;
        bool inSection = false;
        while (std::getline(in, line)) {
            const std::string_view l = trimmed(line);
            if (!l.empty() && l.front() == '[') {
                const size_t close = l.find(']');
                inSection = close != std::string_view::npos && sameText(trimmed(l.substr(1, close - 1)), section);
                continue;
            }
            if (!inSection) continue;
            const size_t eq = l.find('=');
            if (eq == std::string_view::npos || !sameText(trimmed(l.substr(0, eq)), key)) continue;
            std::string_view v = trimmed(l.substr(eq + 1));
            if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
                v = v.substr(1, v.size() - 2);
            value = std::string(v);
            break;
        }
    }
    const size_t count = std::min(value.size(), bufferSize - 1);
    std::copy_n(value.begin(), count, buffer.begin());
    return count;
}

std::string readThroughBuffer(const std::string& section, const std::string& key, const std::string& defaultText,
                              const std::filesystem::path& file, const std::string* whenNothing) {
    std::string buffer(kBufferSize, '\0');
    const size_t count = profileRead(section, key, defaultText, buffer, kBufferSize, file);
    if (count != 0) return buffer.substr(0, count);
    return whenNothing ? *whenNothing : buffer;
}

std::filesystem::path besideProgram(const std::filesystem::path& folder, const std::string& name) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (sameText(entry.path().filename().string(), name)) return entry.path();
    return folder / name;
}

}  // namespace

const std::string& untouchedProfileBuffer() {
    static const std::string buffer(kBufferSize, '\0');
    return buffer;
}

namespace xProfileString {

std::string ReadNumericalParameter(const std::filesystem::path& programFolder, const std::string& key) {
    return readThroughBuffer("NumericalParameters", key, "", besideProgram(programFolder, "Test.txt"), nullptr);
}

std::string ReadProfileString(const std::string& section, const std::string& key,
                              const std::filesystem::path& file) {
    static const std::string zero = "0";
    return readThroughBuffer(section, key, "", file, &zero);
}

}  // namespace xProfileString

std::string GetString(const std::string& Bookmark, const std::string& KeyName, const std::filesystem::path& fileName) {
    return readThroughBuffer(Bookmark, KeyName, "-", fileName, nullptr);
}

}  // namespace facetrix
