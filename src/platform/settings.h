// The settings store that stands in for the current user's registry: string
// values under key paths such as "SOFTWARE\Brillora\Settings", kept in one
// INI-style file per user.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace facetrix::platform {

// The file is read once, on first access; every change rewrites it whole and
// atomically (a temporary file in the same folder, flushed to disk, renamed over
// the old one). Key paths and value names are compared without regard to case;
// a key path's trailing "\" does not count. Values are any text. A file larger than
// kLargestFile is not read (a settings file holds a few kilobytes): the store then
// holds no value, refuses to write over the file and says why (problem()); nor is a
// change written that would make the file larger.
class SettingsStore {
public:
    static constexpr std::size_t kLargestFile = 1u << 20;

    // The user's settings file: $FACETRIX_SETTINGS, else
    // $XDG_CONFIG_HOME/Brillora/settings.ini, else ~/.config/Brillora/settings.ini.
    static std::filesystem::path defaultFile();

    SettingsStore() : SettingsStore(defaultFile()) {}
    explicit SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& file() const { return file_; }

    // The value, or "" when the key or value is missing or the file cannot be read.
    std::string get(std::string_view keyPath, std::string_view valueName) const;
    bool has(std::string_view keyPath, std::string_view valueName) const;
    // Sets the value, creating the key; a name that exists in another letter case
    // keeps its first spelling. vb::Failure when the file cannot be written (the
    // store is then unchanged).
    void set(std::string_view keyPath, std::string_view valueName, std::string_view value);
    // Removes the value when present; vb::Failure when the file cannot be written.
    void remove(std::string_view keyPath, std::string_view valueName);
    // The value names under a key, in the order they were first written.
    std::vector<std::string> valueNames(std::string_view keyPath) const;
    // Why the file could not be read ("" when it could, or when there is none).
    std::string problem() const;
    // Why the first change that could not be written failed, naming the file ("" while
    // every change was written): callers that go on without the change can still say so.
    const std::string& writeProblem() const { return writeProblem_; }

    // While a road holds the store's writes, each change is checked at once against what
    // its write would meet (the file's size, the folder, a temporary file there, the
    // file's place) and fails there as a write would, store unchanged; the file is
    // written once, with every change held, when the last hold ends or at writeHeld().
    // A run cut short before then keeps the file as it was before the road.
    class HeldWrites {
    public:
        explicit HeldWrites(SettingsStore& store) : store_(store) { ++store_.holds_; }
        ~HeldWrites();
        HeldWrites(const HeldWrites&) = delete;
        HeldWrites& operator=(const HeldWrites&) = delete;

    private:
        SettingsStore& store_;
    };
    // Writes the changes held, if any. When that write fails the store is back at what
    // the file holds and the failure is noted (writeProblem), not thrown.
    void writeHeld();
    // How many times this store has written its file.
    std::size_t fileWrites() const { return fileWrites_; }

private:
    struct Value {
        std::string name;
        std::string text;
    };
    struct Key {
        std::string path;
        std::vector<Value> values;
    };

    void load() const;
    // The file's text for the keys; vb::Failure when the file must not take it.
    std::string textOf(const std::vector<Key>& keys) const;
    // A new temporary file beside the settings file, its name in tempName.
    int openTemporary(std::string& tempName) const;
    // Fails as save() would before its first byte.
    void checkWritable() const;
    void save(const std::string& text);
    // Saves the keys and makes them the store's; a failure is noted and passed on.
    void keep(std::vector<Key> keys);
    const Value* findValue(std::string_view keyPath, std::string_view valueName) const;

    std::filesystem::path file_;
    mutable std::optional<std::vector<Key>> keys_;
    mutable std::string unreadable_;  // why the existing file was not read
    std::string writeProblem_;        // why the first change was not written
    int holds_ = 0;
    std::optional<std::vector<Key>> onFile_;  // while changes are held: the keys the file holds
    std::size_t fileWrites_ = 0;
};

}  // namespace facetrix::platform
