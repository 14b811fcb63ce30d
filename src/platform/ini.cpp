// The profile reader: the file is split into its key lines once per change of its
// content (checked by path, identity, size and times), with the buffer rules callers
// rely on (default counted, empty value gives nothing).

#include "platform/ini.h"

#include "platform/file_stamp.h"
#include "platform/line_ends.h"
#include "platform/plain_file.h"
#include "platform/text_case.h"
#include "vb/failure_trace.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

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

// One line "key=value" of a section, as the reader finds it: views into the file's text,
// its section's number and where its key in upper case lies in ParsedProfile::keys.
struct Line {
    std::string_view key;
    std::string_view value;
    std::size_t section;
    std::size_t keyAt;
};

// Hashing names as views, so that a lookup needs no string of its own.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Writes text in upper case at the end of out.
void appendUpper(std::string& out, std::string_view text) {
    const std::size_t at = out.size();
    out.resize(at + text.size());
    char* p = out.data() + at;
    for (const char c : text) *p++ = vb::upperAsciiByte(c);
}

}  // namespace

// A file read and split once; lookups then cost no further reading. Built in place and
// never moved, as its lines' views point into its text.
struct ParsedProfile {
    std::string text;                   // the file's text
    std::vector<std::string> sections;  // the distinct section names in upper case
    std::string keys;                   // every line's key in upper case, one after another
    std::vector<Line> lines;            // in file order
    std::vector<std::size_t> slots;     // open hash of (section, key): 1 + the first line of each, 0 free

    std::string_view keyOf(const Line& line) const {
        return std::string_view(keys).substr(line.keyAt, line.key.size());
    }
    // The number of the section with this upper-case name; sections.size() for none.
    std::size_t sectionNumber(std::string_view upperName) const {
        std::size_t i = 0;
        while (i < sections.size() && sections[i] != upperName) ++i;
        return i;
    }
    // The first line of the section's key (upper case), or the free slot where it would go.
    std::size_t& slotOf(std::size_t section, std::string_view upperKey) {
        return const_cast<std::size_t&>(std::as_const(*this).slotOf(section, upperKey));
    }
    const std::size_t& slotOf(std::size_t section, std::string_view upperKey) const {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = (NameHash{}(upperKey) + section * 0x9E3779B97F4A7C15ull) & mask;; i = (i + 1) & mask) {
            if (slots[i] == 0) return slots[i];
            const Line& line = lines[slots[i] - 1];
            if (line.section == section && keyOf(line) == upperKey) return slots[i];
        }
    }

    // The value of the first line of the section with the key, letter case aside.
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;
};

namespace {

// A UTF-8 byte-order mark at a text's start is no part of its first line.
void dropByteOrderMark(std::string& text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
}

// The file's text, or nothing for a missing file or one that cannot be read as a plain
// file (a folder, a pipe or a device: reading those would fail or wait for ever; one this
// process may not read), which is refused for the run.
std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    OpenedFile opened(file, kLargestTextFile);
    if (!opened.ok()) {
        opened.noteRefusal();
        return std::nullopt;
    }
    std::string text;
    try {
        text = opened.readAll();
    } catch (const std::exception& failed) {
        vb::noteCaught(failed);
        noteRefusedFile(failed.what());
        return std::nullopt;
    }
    dropByteOrderMark(text);
    return text;
}

// Calls visit(line) for each line of the text, classified as the readers see it.
template <typename Visit>
void walkLines(std::string_view text, Visit&& visit) {
    std::string_view section;
    bool inSection = false;
    std::size_t pos = 0;
    LineEnds lineEnds(text);
    while (pos < text.size()) {
        const std::size_t end = lineEnds.next(pos);
        const std::string_view line = trim(text.substr(pos, end - pos));
        pos = end;
        if (pos < text.size())  // CR LF counts once; a lone CR or LF ends the line too
            pos += (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;

        ProfileLine seen{ProfileLineKind::Other, section, inSection, {}, {}, line};
        if (line.empty()) {
            seen.kind = ProfileLineKind::Blank;
        } else if (line.front() == ';') {
            seen.kind = ProfileLineKind::Comment;
        } else if (line.front() == '[') {
            std::string_view name = line.substr(1);
            if (const auto close = name.find(']'); close != std::string_view::npos) name = name.substr(0, close);
            section = trim(name);
            inSection = true;
            seen = {ProfileLineKind::Section, section, true, {}, {}, line};
        } else if (const auto eq = line.find('='); eq != std::string_view::npos) {
            seen.kind = ProfileLineKind::Key;
            seen.key = trim(line.substr(0, eq));
            seen.value = unquote(trim(line.substr(eq + 1)));
        }
        visit(seen);
    }
}

// Calls visit(section, key, value) for each key line of a section.
template <typename Visit>
void scanLines(std::string_view text, Visit&& visit) {
    walkLines(text, [&](const ProfileLine& line) {
        if (line.kind == ProfileLineKind::Key && line.inSection) visit(line.section, line.key, line.value);
    });
}

std::shared_ptr<const ParsedProfile> parse(std::string text) {
    auto parsed = std::make_shared<ParsedProfile>();
    parsed->text = std::move(text);
    std::string upperSection;
    std::string_view lastSection;
    std::size_t section = 0;
    scanLines(parsed->text, [&](std::string_view name, std::string_view key, std::string_view value) {
        // A section's lines come together: its number is found once for all of them.
        if (parsed->lines.empty() || name.data() != lastSection.data() || name.size() != lastSection.size()) {
            upperSection.clear();
            appendUpper(upperSection, name);
            section = parsed->sectionNumber(upperSection);
            if (section == parsed->sections.size()) parsed->sections.push_back(upperSection);
            lastSection = name;
        }
        const std::size_t at = parsed->keys.size();
        appendUpper(parsed->keys, key);
        parsed->lines.push_back({key, value, section, at});
    });
    std::size_t size = 16;
    while (size < 2 * parsed->lines.size()) size *= 2;
    parsed->slots.assign(size, 0);
    for (std::size_t i = 0; i < parsed->lines.size(); ++i) {
        const Line& line = parsed->lines[i];
        std::size_t& slot = parsed->slotOf(line.section, parsed->keyOf(line));
        if (slot == 0) slot = i + 1;  // the first of equal names stays
    }
    return parsed;
}

// The readings taken inside the open reading scopes of this thread, by path.
struct ScopeReadings {
    int depth = 0;
    std::unordered_map<std::string, std::shared_ptr<const ParsedProfile>, NameHash, std::equal_to<>> files;
};
thread_local ScopeReadings scopeReadings;

std::shared_ptr<const ParsedProfile> readParsedFile(const std::filesystem::path& file);

// The file's reading: inside a reading scope the one the scope took first.
std::shared_ptr<const ParsedProfile> parsedFile(const std::filesystem::path& file) {
    if (scopeReadings.depth == 0) return readParsedFile(file);
    const std::string_view name = file.native();
    if (const auto it = scopeReadings.files.find(name); it != scopeReadings.files.end()) return it->second;
    auto parsed = readParsedFile(file);
    scopeReadings.files.emplace(std::string(name), parsed);
    return parsed;
}

// The parsed file, split again only when its content changed: a file whose identity,
// size and times are those of the last reading, and which had not been modified shortly
// before that reading, is not read at all. Nothing for a file that cannot be read.
struct FileReadings {
    struct Cached {
        FileStamp stamp;
        std::shared_ptr<const ParsedProfile> parsed;
        std::chrono::system_clock::time_point verifiedAt;
        unsigned long long look;  // the look of the pass that verified it
    };
    std::mutex mutex;
    std::unordered_map<std::string, Cached> cache;
};

FileReadings& fileReadings() {
    static FileReadings readings;
    return readings;
}

std::shared_ptr<const ParsedProfile> readParsedFile(const std::filesystem::path& file) {
    auto& [mutex, cache] = fileReadings();
    FileStamp stamp;
    unsigned long long look = 0;
    if (!passStampOf(file, stamp, &look)) return nullptr;
    if (!stamp.regular) {
        plainFileRefusal(file);
        return nullptr;
    }
    const std::string name = file.string();
    {
        std::lock_guard lock(mutex);
        if (auto it = cache.find(name); it != cache.end() && it->second.stamp == stamp &&
                                        (it->second.look == look || !changeMayHide(stamp, it->second.verifiedAt)))
            return it->second.parsed;
    }
    const auto now = std::chrono::system_clock::now();
    auto text = readWholeFile(file);
    if (!text) return nullptr;
    std::lock_guard lock(mutex);
    if (auto it = cache.find(name); it != cache.end() && it->second.parsed->text == *text) {
        it->second.stamp = stamp;
        it->second.verifiedAt = now;
        it->second.look = look;
        return it->second.parsed;
    }
    auto parsed = parse(std::move(*text));
    if (cache.size() > 64) cache.clear();  // a handful of files in use; never grows without bound
    cache[name] = {stamp, parsed, now, look};
    return parsed;
}

std::string copied(std::string_view text, std::size_t bufferSize) {
    if (bufferSize == 0) return {};
    return std::string(text.substr(0, bufferSize - 1));
}

}  // namespace

ProfileReadingScope::ProfileReadingScope() { ++scopeReadings.depth; }

ProfileReadingScope::~ProfileReadingScope() {
    if (--scopeReadings.depth == 0) scopeReadings.files.clear();
}

std::optional<std::string_view> ParsedProfile::value(std::string_view section, std::string_view key) const {
    thread_local std::string name;  // reused: a lookup allocates nothing once warm
    name.clear();
    appendUpper(name, section);
    const std::size_t number = sectionNumber(name);
    if (number == sections.size()) return std::nullopt;
    name.clear();
    appendUpper(name, key);
    const std::size_t slot = slotOf(number, name);
    if (slot == 0) return std::nullopt;
    return lines[slot - 1].value;
}

std::string getPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultText,
                                    std::size_t bufferSize, const ParsedProfile* reading) {
    const auto value = reading ? reading->value(section, key) : std::nullopt;
    return copied(value.value_or(defaultText), bufferSize);
}

std::string getPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultText,
                                    std::size_t bufferSize, const std::filesystem::path& file) {
    return getPrivateProfileString(section, key, defaultText, bufferSize, parsedFile(file).get());
}

std::shared_ptr<const ParsedProfile> profileOfText(std::string text) {
    dropByteOrderMark(text);
    {
        // A text some file held when it was last read (the working export read again, whole)
        // reads as that file's reading: the reading is the text's alone.
        auto& [mutex, cache] = fileReadings();
        std::lock_guard lock(mutex);
        for (const auto& entry : cache)
            if (entry.second.parsed->text == text) return entry.second.parsed;
    }
    return parse(std::move(text));
}

ProfileSectionReading::ProfileSectionReading(std::string_view section, const std::filesystem::path& file)
    : section_(section), parsed_(parsedFile(file)) {}

ProfileSectionReading::ProfileSectionReading(std::string_view section, std::shared_ptr<const ParsedProfile> reading)
    : section_(section), parsed_(std::move(reading)) {}

ProfileSectionReading::~ProfileSectionReading() = default;

std::optional<std::string_view> ProfileSectionReading::value(std::string_view key) const {
    if (!parsed_) return std::nullopt;
    return parsed_->value(section_, key);
}

void forEachProfileLine(std::string_view text, const std::function<void(const ProfileLine&)>& visit) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    walkLines(text, visit);
}

std::shared_ptr<const ParsedProfile> profileReading(const std::filesystem::path& file) { return parsedFile(file); }

std::vector<ProfileEntry> sectionEntries(const ParsedProfile& parsed, std::string_view section) {
    std::vector<ProfileEntry> entries;
    const std::size_t wanted = parsed.sectionNumber(toUpperAscii(section));
    for (const Line& line : parsed.lines)
        if (line.section == wanted) entries.push_back({std::string(line.key), std::string(line.value)});
    return entries;
}

std::vector<ProfileEntry> readProfileSection(std::string_view section, const std::filesystem::path& file) {
    const auto parsed = parsedFile(file);
    return parsed ? sectionEntries(*parsed, section) : std::vector<ProfileEntry>{};
}

}  // namespace facetrix::platform
