// The settings file: "[key path]" sections of "name=value" lines. Names and values
// are written with %HH escapes for "%", control characters, blanks at either end
// and the characters that would end a name or a section header, so any text
// survives a write and a read.

#include "platform/settings.h"

#include "platform/fs.h"
#include "platform/leftover_files.h"
#include "platform/plain_file.h"
#include "platform/text_case.h"
#include "vb/failure.h"
#include "vb/failure_trace.h"
#include "vb/step.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

namespace facetrix::platform {
namespace {

// Keeps the settings in memory as keys with their values, read from the file at first use and
// written back whole. Lookups go through load and findValue. Changes are made on a copy of the
// keys and handed to keep, which puts the copy in place only once the save, or while writes are
// held a check in its stead, has succeeded. Held changes reach the file through writeHeld when the
// last hold ends. A file that could not be read leaves its cause in unreadable_: lookups then find
// nothing, and textOf refuses to write over it.
constexpr auto PathFileAccessError = static_cast<vb::ErrorNumber>(75);

enum class Part { KeyPath, Name, Value };

// What needs an escape depends on the place: '=' would end a name but is plain in a value, since
// load splits at the first '='. A name starting with ';' or '[' would read as a comment or a
// header. Blanks at the edges would be trimmed. The unsigned cast keeps bytes from 0x80 up,
// negative where char is signed, out of the control range.
bool needsEscape(char c, Part part, bool atEdge) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '%' || u < 0x20 || u == 0x7F) return true;
    if (atEdge && c == ' ') return true;
    if (part == Part::Name) return c == '=' || c == '[' || c == ']' || c == ';';
    if (part == Part::KeyPath) return c == '[' || c == ']' || c == ';';
    return false;
}

// The value " a=b%" becomes "%20a=b%25".
std::string escape(std::string_view text, Part part) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool atEdge = i == 0 || i + 1 == text.size();
        if (needsEscape(c, part, atEdge)) {
            const auto u = static_cast<unsigned char>(c);
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A "%" without two hex digits after it stands for itself, so "100%" typed by hand stays as it is.
// Decoded text is not decoded again: "%2541" gives "%41", not "A".
std::string unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Makes "App\" and "App" the same key; load, the lookups and the changes all compare paths in this
// form.
std::string_view normalKeyPath(std::string_view keyPath) {
    while (!keyPath.empty() && keyPath.back() == '\\') keyPath.remove_suffix(1);
    return keyPath;
}

std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return std::filesystem::current_path();
}

[[noreturn]] void writeFailed(const std::filesystem::path& file, const std::string& why) {
    throw vb::Failure(PathFileAccessError, "Cannot write the settings file " + file.string() + ": " + why);
}

}  // namespace

std::filesystem::path SettingsStore::defaultFile() {
    if (const char* file = std::getenv("FACETRIX_SETTINGS"); file && *file) return file;
    std::filesystem::path config;
    // A relative path is passed over, for it would name a different folder from each working
    // folder.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && xdg[0] == '/')
        config = xdg;
    else
        config = homeFolder() / ".config";
    return config / "Brillora" / "settings.ini";
}

void SettingsStore::load() const {
    if (keys_) return;
    // Filled before the read, so a missing or refused file counts as loaded with no keys and a
    // later call returns at the top.
    keys_.emplace();
    // A pipe in its place would hold the reader for good, a folder cannot be read.
    OpenedFile opened(file_);
    if (opened.missing()) return;
    if (!opened.ok()) {
        unreadable_ = opened.cause();
        return;
    }
    if (opened.size() > static_cast<long long>(kLargestFile)) {
        unreadable_ = "it is larger than " + std::to_string(kLargestFile) + " bytes";
        return;
    }
    std::string text;
    if (const auto failed = vb::firstFailureEnds([&] { text = opened.readAll(); })) {
        unreadable_ = *failed;
        return;
    }
    // The store writes text only (every other byte escaped): a control byte is damage or
    // another file in its place, whose settings would pass for the defaults.
    const auto odd = std::find_if(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7F;
    });
    if (odd != text.end()) {
        unreadable_ = "it is no text (a control byte at offset " + std::to_string(odd - text.begin()) + ")";
        keys_->clear();
        return;
    }
    // Keys and names are found through hashes of their upper-case text, so the file is
    // read in one pass however many values it holds.
    std::unordered_map<std::string, std::size_t> keyAt;
    // Runs parallel to keys_: namesOf[i] holds the upper-case names of (*keys_)[i], so the two
    // must grow together.
    std::vector<std::unordered_set<std::string>> namesOf;
    std::size_t current = 0;
    bool inKey = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // After the CR of a CRLF the LF ends an empty line, which is skipped, so CR, LF and CRLF
        // files read alike.
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = trim(std::string_view(text).substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            // In "[A\B]" the ']' is at 4, so three characters are taken. Without a ']' the count
            // runs past the end and the rest of the line is the path. A ']' within a path is
            // written "%5D" and cannot end the header early.
            const std::string path = unescape(trim(line.substr(1, line.find(']') - 1)));
            const auto norm = normalKeyPath(path);
            // For a path seen before, emplace keeps the old index, so a repeated section adds its
            // values to the first one.
            const auto [at, added] = keyAt.emplace(toUpperAscii(norm), keys_->size());
            if (added) {
                keys_->push_back({std::string(norm), {}});
                namesOf.emplace_back();
            }
            current = at->second;
            inKey = true;
            continue;
        }
        const auto eq = line.find('=');
        if (!inKey || eq == std::string_view::npos) continue;
        std::string name = unescape(trim(line.substr(0, eq)));
        // Of a name repeated within a key, in whatever case, the first value counts.
        if (namesOf[current].insert(toUpperAscii(name)).second)
            (*keys_)[current].values.push_back({std::move(name), unescape(trim(line.substr(eq + 1)))});
    }
}

std::string SettingsStore::problem() const {
    load();
    return unreadable_;
}

std::string SettingsStore::textOf(const std::vector<Key>& keys) const {
    // After a refused read the keys are empty, and saving them would wipe out what the file holds.
    if (!unreadable_.empty()) writeFailed(file_, "the existing file was not read: " + unreadable_);
    std::string text = "; Facetrix settings: one section per key path, values escaped as %HH\n";
    for (const Key& key : keys) {
        // A key whose last value was removed stays in memory but gets no section in the file.
        if (key.values.empty()) continue;
        text += "\n[" + escape(key.path, Part::KeyPath) + "]\n";
        for (const Value& v : key.values) text += escape(v.name, Part::Name) + "=" + escape(v.text, Part::Value) + "\n";
    }
    // Never a file the next start would refuse to read.
    if (text.size() > kLargestFile)
        writeFailed(file_, "it would be larger than " + std::to_string(kLargestFile) + " bytes");
    return text;
}

// Returns an open descriptor and puts the name mkstemp made into tempName; the caller closes the
// one and renames or removes the other. The temporary lies in the settings file's own folder
// because rename cannot cross file systems. An error in making the folder is left to show itself
// as mkstemp's failure.
int SettingsStore::openTemporary(std::string& tempName) const {
    std::error_code ec;
    const auto folder = file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".");
    std::filesystem::create_directories(folder, ec);
    // Named as a copy under way, so a start after a write cut short removes it.
    tempName = copyInProgressTemplate(folder / file_.filename());
    const int fd = ::mkstemp(tempName.data());
    if (fd < 0) writeFailed(file_, std::strerror(errno));
    return fd;
}

void SettingsStore::checkWritable() const {
    std::string tempName;
    ::close(openTemporary(tempName));
    ::unlink(tempName.c_str());
    // A folder in the file's place takes no rename.
    std::error_code ec;
    // symlink_status looks at the link itself: a link to a folder passes, since rename would
    // replace the link.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(file_, ec)))
        writeFailed(file_, std::strerror(EISDIR));
}

// The order matters: the bytes are flushed to the disk before the rename gives them the file's
// name, so a run cut short leaves either the old file or the whole new one there, not a part.
void SettingsStore::save(const std::string& text) {
    ++fileWrites_;
    std::string tempName;
    const int fd = openTemporary(tempName);
    std::size_t written = 0;
    bool ok = true;
    while (written < text.size()) {
        // One write may take fewer bytes than it was given, so the loop goes on from what was
        // taken.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // The failed write's error is kept before close and unlink can replace it.
    const std::string why = ok ? "" : std::strerror(errno);
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(tempName.c_str(), file_.c_str()) != 0) ok = false;
    if (!ok) {
        const std::string reason = why.empty() ? std::strerror(errno) : why;
        ::unlink(tempName.c_str());
        writeFailed(file_, reason);
    }
    // Make the rename itself durable.
    const auto folder = file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".");
    // A folder that cannot be opened is no failure: the new file already stands under its name.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// The pointer leads into keys_ and ends with the next change, when keep puts another list in its
// place.
const SettingsStore::Value* SettingsStore::findValue(std::string_view keyPath, std::string_view valueName) const {
    load();
    const auto norm = normalKeyPath(keyPath);
    for (const Key& key : *keys_) {
        if (!equalsIgnoreCase(key.path, norm)) continue;
        for (const Value& v : key.values)
            if (equalsIgnoreCase(v.name, valueName)) return &v;
    }
    return nullptr;
}

std::string SettingsStore::get(std::string_view keyPath, std::string_view valueName) const {
    const Value* v = findValue(keyPath, valueName);
    return v ? v->text : std::string();
}

bool SettingsStore::has(std::string_view keyPath, std::string_view valueName) const {
    return findValue(keyPath, valueName) != nullptr;
}

void SettingsStore::set(std::string_view keyPath, std::string_view valueName, std::string_view value) {
    // The same value in place already: the file stays as it is.
    if (const Value* same = findValue(keyPath, valueName); same && same->text == value) return;
    // Changing a copy leaves the settings in memory as they were if keep throws. The lookup above
    // has already loaded keys_.
    std::vector<Key> keys = *keys_;
    const auto norm = normalKeyPath(keyPath);
    auto key = std::find_if(keys.begin(), keys.end(), [&](const Key& k) { return equalsIgnoreCase(k.path, norm); });
    if (key == keys.end()) {
        keys.push_back({std::string(norm), {}});
        key = keys.end() - 1;
    }
    auto v = std::find_if(key->values.begin(), key->values.end(),
                          [&](const Value& x) { return equalsIgnoreCase(x.name, valueName); });
    if (v == key->values.end())
        key->values.push_back({std::string(valueName), std::string(value)});
    else
        v->text = std::string(value);
    keep(std::move(keys));
}

void SettingsStore::remove(std::string_view keyPath, std::string_view valueName) {
    if (!has(keyPath, valueName)) return;
    std::vector<Key> keys = *keys_;
    const auto norm = normalKeyPath(keyPath);
    for (Key& key : keys)
        if (equalsIgnoreCase(key.path, norm))
            std::erase_if(key.values, [&](const Value& x) { return equalsIgnoreCase(x.name, valueName); });
    keep(std::move(keys));
}

void SettingsStore::keep(std::vector<Key> keys) {
    try {
        const std::string text = textOf(keys);
        // Under a hold each change is only checked, so three sets cost three checks and one save
        // at the end.
        if (holds_ > 0) {
            checkWritable();
            // Stored at the first held change only: the keys before it are what the file holds,
            // and writeHeld goes back to them if its save fails.
            if (!onFile_) onFile_ = *keys_;
        } else {
            save(text);
        }
    } catch (const vb::Failure& failure) {
        // The first failure's text stays; later ones do not replace it. The throw also skips the
        // assignment below, so the refused change is not seen by lookups.
        if (writeProblem_.empty()) writeProblem_ = failure.description();
        throw;
    }
    *keys_ = std::move(keys);
}

// Runs from a destructor, where a throw would end the program, so a failure is noted and kept in
// writeProblem_ instead. The keys then return to the file's state, which drops all changes made
// under the hold, not just the last.
void SettingsStore::writeHeld() {
    if (!onFile_) return;
    try {
        save(textOf(*keys_));
    } catch (const vb::Failure& failure) {
        vb::noteCaught(failure);
        if (writeProblem_.empty()) writeProblem_ = failure.description();
        *keys_ = std::move(*onFile_);
    }
    onFile_.reset();
}

SettingsStore::HeldWrites::~HeldWrites() {
    // Holds may nest: an inner one that takes the count from 2 to 1 writes nothing.
    if (--store_.holds_ == 0) store_.writeHeld();
}

// Names come in stored order and in the spelling first stored, as set changes only the text of a
// value it finds; an unknown path gives an empty list.
std::vector<std::string> SettingsStore::valueNames(std::string_view keyPath) const {
    load();
    std::vector<std::string> names;
    const auto norm = normalKeyPath(keyPath);
    for (const Key& key : *keys_)
        if (equalsIgnoreCase(key.path, norm))
            for (const Value& v : key.values) names.push_back(v.name);
    return names;
}

}  // namespace facetrix::platform
