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
std::map<Key, std::size_t>& notes() {
    static std::map<Key, std::size_t> met;
    return met;
}

}  // namespace

bool anyDamageMet() { return anyMet.load(std::memory_order_acquire); }

std::size_t damageMet(std::string_view file) {
    if (!anyDamageMet()) return 0;
    platform::FileStamp stamp;
    if (!platform::stampOf(std::filesystem::path(file), stamp)) return 0;
    std::lock_guard lock(notesMutex());
    const auto found = notes().find(keyOf(stamp));
    return found == notes().end() ? 0 : found->second;
}

namespace detail {

void noteDamaged(const std::filesystem::path& file) {
    platform::FileStamp stamp;
    if (file.empty() || !platform::stampOf(file, stamp)) return;
    std::lock_guard lock(notesMutex());
    ++notes()[keyOf(stamp)];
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
