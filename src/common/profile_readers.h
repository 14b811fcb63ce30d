// The three readers of INI-style text files that the whole program uses. Each reads
// through a 255-character buffer, so a value arrives cut to its first 254 characters.
#pragma once

#include <filesystem>
#include <string>

namespace facetrix {

struct Program;
namespace platform {
struct ParsedProfile;
}

// What the readers give for a missing key (ReadNumericalParameter) or an empty value
// (ReadNumericalParameter, GetString): the untouched buffer of 255 NUL characters.
// It is neither "" nor "-", and reads leniently as 0.
const std::string& untouchedProfileBuffer();

// A value as it is written to a file, a record or the screen: every run of NUL
// characters (what the readers give for an empty or missing value) becomes the
// writer's missing value, so the untouched buffer alone is written as `missing`.
std::string writtenValue(const std::string& value, const std::string& missing = "-");

namespace xProfileString {

// A key of section "NumericalParameters" of "Test.txt" in the program folder.
// Missing key, missing file or empty value: 255 NUL characters.
std::string ReadNumericalParameter(const std::filesystem::path& programFolder, const std::string& key);
std::string ReadNumericalParameter(const Program& program, const std::string& key);
// The same from an export already read (platform::profileOfText); none reads as a missing file.
std::string ReadNumericalParameter(const platform::ParsedProfile* reading, const std::string& key);

// A key of any INI-style file. Missing key, missing file or empty value: "0".
std::string ReadProfileString(const std::string& section, const std::string& key, const std::filesystem::path& file);
// The same from a text already read (platform::profileOfText); none reads as a missing file.
std::string ReadProfileString(const std::string& section, const std::string& key,
                              const platform::ParsedProfile* reading);

}  // namespace xProfileString

// The main window's reader (frmgrading.GetString): Bookmark is the section.
// Missing key or file: "-"; empty value: 255 NUL characters.
std::string GetString(const std::string& Bookmark, const std::string& KeyName, const std::filesystem::path& fileName);
// The same from a reading (none reads as a missing file).
std::string GetString(const std::string& Bookmark, const std::string& KeyName, const platform::ParsedProfile* reading);

}  // namespace facetrix
