// The damaged files met, by the file's stamp (identity, size and time), so that a file
// put in the place of a damaged one is not taken for it.
#include "platform/db/damage_notes.h"

#include "platform/file_stamp.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <sqlite3.h>
#include <tuple>

namespace facetrix::db {

namespace {

using Key = std::tuple<unsigned long long, unsigned long long, unsigned long long, long long>;

Key keyOf(const platform::FileStamp& stamp) { return {stamp.device, stamp.inode, stamp.size, stamp.modified}; }

std::atomic<bool> anyMet{false};

std::mutex& notesMutex() {
    static std::mutex m;
    return m;
}
struct Note {
    std::size_t met = 0;
    std::string words;  // what the opening found wrong, "" for damaged pages a read met
};
std::map<Key, Note>& notes() {
    static std::map<Key, Note> met;
    return met;
}

// The note of the file as it stands now; null when it has none.
const Note* noteOf(std::string_view file) {
    platform::FileStamp stamp;
    if (!platform::stampOf(std::filesystem::path(file), stamp)) return nullptr;
    const auto found = notes().find(keyOf(stamp));
    return found == notes().end() ? nullptr : &found->second;
}

}  // namespace

bool anyDamageMet() { return anyMet.load(std::memory_order_acquire); }

std::size_t damageMet(std::string_view file) {
    if (!anyDamageMet()) return 0;
    std::lock_guard lock(notesMutex());
    const Note* note = noteOf(file);
    return note ? note->met : 0;
}

std::string damageNoted(std::string_view file) {
    if (!anyDamageMet()) return {};
    std::lock_guard lock(notesMutex());
    const Note* note = noteOf(file);
    return note ? note->words : std::string();
}

namespace detail {

void noteDamaged(const std::filesystem::path& file, const std::string& words) {
    platform::FileStamp stamp;
    if (file.empty() || !platform::stampOf(file, stamp)) return;
    std::lock_guard lock(notesMutex());
    Note& note = notes()[keyOf(stamp)];
    ++note.met;
    if (!words.empty()) note.words = words;
    anyMet.store(true, std::memory_order_release);
}

void noteDamage(sqlite3* handle) {
    const int code = sqlite3_extended_errcode(handle) & 0xFF;
    if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB) return;
    const char* file = sqlite3_db_filename(handle, "main");
    if (file) noteDamaged(file);
}

}  // namespace detail

}  // namespace facetrix::db
