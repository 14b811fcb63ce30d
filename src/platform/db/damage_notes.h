// The database files found damaged: a read that fails on damaged pages behind a sound
// header (SQLite's "database disk image is malformed"), an opening of a file whose header
// is no database's, or of a shipped database that lacks one of its tables, is noted by file, so that whoever grades from the file can name it and
// give nothing that rests on what could not be read. A run that meets no damage notes
// nothing and pays nothing.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;

namespace facetrix::db {

// How many statements met the file damaged since the process began (a file replaced or
// changed since counts anew); 0 without a look at the file while no statement met any.
std::size_t damageMet(std::string_view file);
// Whether any statement met a damaged file since the process began.
bool anyDamageMet();
// What an opening found wrong with the file as it stands ("it lacks its table CULET"); ""
// when no opening said (damaged pages a read met) or the file is not noted.
std::string damageNoted(std::string_view file);

// Whether reads of a file met it damaged since the watch began (none watched: never).
class DamageWatch {
public:
    DamageWatch() = default;
    explicit DamageWatch(std::string_view file) : file_(file), before_(damageMet(file)) {}
    bool met() const { return !file_.empty() && damageMet(file_) != before_; }

private:
    std::string file_;
    std::size_t before_ = 0;
};

namespace detail {
// Told of every failed statement: notes its file when the failure was damage.
void noteDamage(sqlite3* handle);
// Notes a file found damaged where it was opened (its header no database's, a table
// missing), with what was found wrong where the opening says it.
void noteDamaged(const std::filesystem::path& file, const std::string& words = {});
}  // namespace detail

}  // namespace facetrix::db
