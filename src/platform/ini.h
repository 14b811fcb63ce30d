// The profile reader for the program's INI-style files (the scan export, the
// options file): one key of one section through a character buffer of fixed size.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace facetrix::platform {

// The characters the platform's profile reader copies into a buffer of
// bufferSize characters; the length of the result is the count it returns.
//  - section and key are matched without regard to case; blanks around key and
//    value do not count; a value enclosed in matching double or single quotes
//    loses them; lines starting with ";" are comments; the first of two equal
//    keys wins; lines end with CR LF, LF or a lone CR;
//  - a missing file, section or key gives defaultText, copied and counted;
//  - a key that is present with an empty value gives 0 characters;
//  - whatever is copied is cut to bufferSize - 1 characters (the last place of
//    the buffer holds the terminator).
std::string getPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultText,
                                    std::size_t bufferSize, const std::filesystem::path& file);

struct ProfileEntry {
    std::string key;
    std::string value;
    bool operator==(const ProfileEntry&) const = default;
};

// Every key=value line of a section (without regard to case of its name), in
// file order, values read as by getPrivateProfileString without a buffer limit.
// A missing file or section gives no entries.
std::vector<ProfileEntry> readProfileSection(std::string_view section, const std::filesystem::path& file);

// A line of an INI-style text as the readers see it: blank, a comment (";"), a section
// header, a key line (holding "=") or any other text.
enum class ProfileLineKind { Blank, Comment, Section, Key, Other };
struct ProfileLine {
    ProfileLineKind kind;
    // The section the line lies in ("" and inSection false before the first header); for
    // a header its own name.
    std::string_view section;
    bool inSection;
    // Key lines: the key and the value as getPrivateProfileString reads them.
    std::string_view key;
    std::string_view value;
    std::string_view text;  // the line without blanks at either end
};
// Every line of the text in order (a UTF-8 byte-order mark at its start skipped), for
// checks of a whole file. Lines end as for the readers.
void forEachProfileLine(std::string_view text, const std::function<void(const ProfileLine&)>& visit);

struct ParsedProfile;

// The file's reading as the readers above take it: the same object for as long as they find
// the file's content unchanged (or the open reading scope keeps it); none for a file that
// cannot be read.
std::shared_ptr<const ParsedProfile> profileReading(const std::filesystem::path& file);
// Every key=value line of a section of a reading, as readProfileSection gives them.
std::vector<ProfileEntry> sectionEntries(const ParsedProfile& reading, std::string_view section);

// A text held in memory read as the readers above read a file that holds it.
std::shared_ptr<const ParsedProfile> profileOfText(std::string text);
// getPrivateProfileString on a reading; no reading reads as a missing file.
std::string getPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultText,
                                    std::size_t bufferSize, const ParsedProfile* reading);

// One section of a file as read once (or as the open reading scope read it), for many
// lookups of its keys: each value as getPrivateProfileString finds it, without a buffer
// limit and without looking at the file again.
class ProfileSectionReading {
public:
    ProfileSectionReading(std::string_view section, const std::filesystem::path& file);
    ProfileSectionReading(std::string_view section, std::shared_ptr<const ParsedProfile> reading);
    ~ProfileSectionReading();
    // The value of the key, letter case aside; nothing for a missing file, section or key.
    std::optional<std::string_view> value(std::string_view key) const;

private:
    std::string section_;
    std::shared_ptr<const ParsedProfile> parsed_;
};

// While one lives on a thread, each file is looked at once: the first lookup reads it (or
// finds its reading current), and later lookups of that path on the thread take that
// reading without touching the file. For a reader that takes many keys of a file it does
// not write meanwhile, as one consistent reading. Scopes may nest; the outermost ends it.
class ProfileReadingScope {
public:
    ProfileReadingScope();
    ~ProfileReadingScope();
    ProfileReadingScope(const ProfileReadingScope&) = delete;
    ProfileReadingScope& operator=(const ProfileReadingScope&) = delete;
};

}  // namespace facetrix::platform
