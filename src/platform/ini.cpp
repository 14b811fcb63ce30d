// The profile reader: scans the file line by line for the section and key, with
// the buffer rules callers rely on (default counted, empty value gives nothing).

#include "platform/ini.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "platform/text_case.h"

namespace facetrix::platform {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view unquote(std::string_view s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

// Calls visit(key, value) for each key line of the matching sections until it returns true.
template <typename Visit>
void scanSection(std::string_view text, std::string_view section, Visit&& visit) {
    bool inSection = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = trim(text.substr(pos, end - pos));
        pos = end;
        if (pos < text.size())  // CR LF counts once; a lone CR or LF ends the line too
            pos += (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;

        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            std::string_view name = line.substr(1);
            if (const auto close = name.find(']'); close != std::string_view::npos)
                name = name.substr(0, close);
            inSection = equalsIgnoreCase(trim(name), section);
            continue;
        }
        if (!inSection) continue;
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        if (visit(trim(line.substr(0, eq)), unquote(trim(line.substr(eq + 1))))) return;
    }
}

std::string copied(std::string_view text, std::size_t bufferSize) {
    if (bufferSize == 0) return {};
    return std::string(text.substr(0, bufferSize - 1));
}

}  // namespace

std::string getPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultText, std::size_t bufferSize,
                                    const std::filesystem::path& file) {
    const auto text = readWholeFile(file);
    if (!text) return copied(defaultText, bufferSize);
    std::optional<std::string_view> found;
    scanSection(*text, section, [&](std::string_view k, std::string_view v) {
        if (!equalsIgnoreCase(k, key)) return false;
        found = v;
        return true;
    });
    return copied(found ? *found : defaultText, bufferSize);
}

std::vector<ProfileEntry> readProfileSection(std::string_view section,
                                             const std::filesystem::path& file) {
    std::vector<ProfileEntry> entries;
    const auto text = readWholeFile(file);
    if (!text) return entries;
    scanSection(*text, section, [&](std::string_view k, std::string_view v) {
        entries.push_back({std::string(k), std::string(v)});
        return false;
    });
    return entries;
}

}  // namespace facetrix::platform
