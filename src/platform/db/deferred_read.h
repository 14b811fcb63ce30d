// A read of a database file put off until its data is wanted, which still sees the file
// as it stood when the read was put off. While it waits, the first change to the file
// through this layer (a statement that writes, the end of a transaction, a write batch's
// commit or roll-back) first copies the file, as the read would have seen it, into
// memory; the read then takes that copy. Without such a change it reads the file itself.
// (A change made by another program is not seen: a write batch keeps other programs'
// writes out while it lasts.)
#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;

namespace facetrix::db {

class DeferredRead {
public:
    explicit DeferredRead(const std::filesystem::path& file);
    ~DeferredRead();
    DeferredRead(const DeferredRead&) = delete;
    DeferredRead& operator=(const DeferredRead&) = delete;

    // A handle that sees the file as it stood at the making of this read: the copy when
    // the file changed since, else the handle of the write batch open on the file, else a
    // handle for reading (handleForReading, waiting waitMilliseconds for others' locks).
    // Null when the file cannot be opened, with the reason in why.
    std::shared_ptr<sqlite3> handle(int waitMilliseconds, std::string& why);
    // Whether the file changed since and its copy is kept.
    bool copied() const;
    const std::filesystem::path& file() const;

    struct Watch;

private:
    std::shared_ptr<Watch> watch_;
};

namespace detail {
// Whether any read put off waits for a change.
bool readsWaiting();
// Told before a change to the file of the handle: the reads waiting on that file keep
// their copy of it first. Nothing to do (and no cost but a load) while none waits.
void beforeChange(sqlite3* handle);
}  // namespace detail

}  // namespace facetrix::db
