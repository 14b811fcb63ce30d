// The three profile readers over the platform's profile reader: same buffer, each
// with its own default and its own result when nothing comes back.

#include "common/profile_readers.h"

#include "platform/fs.h"
#include "platform/ini.h"
#include "program.h"

namespace facetrix {

namespace {

constexpr size_t kBufferSize = 255;

}  // namespace

const std::string& untouchedProfileBuffer() {
    static const std::string buffer(kBufferSize, '\0');
    return buffer;
}

namespace {

// The buffer as the platform's profile reader leaves it: the characters it copied at the
// front, the rest untouched (255 NUL characters when it copied none).
template <typename Source>
std::string readThroughBuffer(const std::string& section, const std::string& key, const std::string& defaultText,
                              const Source& source, const std::string* whenNothing) {
    std::string copied = platform::getPrivateProfileString(section, key, defaultText, kBufferSize, source);
    if (!copied.empty()) return copied;
    return whenNothing ? *whenNothing : untouchedProfileBuffer();
}

const std::string& zeroText() {
    static const std::string zero = "0";
    return zero;
}

}  // namespace

std::string writtenValue(const std::string& value, const std::string& missing) {
    if (value.find('\0') == std::string::npos) return value;
    std::string out;
    for (size_t i = 0; i < value.size();) {
        if (value[i] != '\0') {
            out += value[i++];
            continue;
        }
        out += missing;
        while (i < value.size() && value[i] == '\0') ++i;
    }
    return out;
}

namespace xProfileString {

std::string ReadNumericalParameter(const std::filesystem::path& programFolder, const std::string& key) {
    return readThroughBuffer("NumericalParameters", key, "", platform::findIgnoringCase(programFolder, "Test.txt"),
                             nullptr);
}

std::string ReadNumericalParameter(const Program& program, const std::string& key) {
    return ReadNumericalParameter(program.folder.path(), key);
}

std::string ReadNumericalParameter(const platform::ParsedProfile* reading, const std::string& key) {
    return readThroughBuffer("NumericalParameters", key, "", reading, nullptr);
}

std::string ReadProfileString(const std::string& section, const std::string& key, const std::filesystem::path& file) {
    return readThroughBuffer(section, key, "", file, &zeroText());
}

std::string ReadProfileString(const std::string& section, const std::string& key,
                              const platform::ParsedProfile* reading) {
    return readThroughBuffer(section, key, "", reading, &zeroText());
}

}  // namespace xProfileString

std::string GetString(const std::string& Bookmark, const std::string& KeyName, const std::filesystem::path& fileName) {
    return readThroughBuffer(Bookmark, KeyName, "-", fileName, nullptr);
}

std::string GetString(const std::string& Bookmark, const std::string& KeyName, const platform::ParsedProfile* reading) {
    return readThroughBuffer(Bookmark, KeyName, "-", reading, nullptr);
}

}  // namespace facetrix
