// SQLite's settings for this process: its memory, its page caches and its locks. Parsing a
// schema or a statement makes and frees a great many small objects; they come from the
// process's small-block lists, where each went through the C library's allocator and its
// bookkeeping. Larger blocks (page-cache pages, long texts) still come from the C library.
#include "platform/db/sqlite_setup.h"

#include "platform/small_blocks.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>

namespace facetrix::db::detail {
namespace {

// Each block has a header of 8 bytes with the size it offers; SQLite needs 8-byte alignment.
constexpr std::size_t kHeader = 8;
// Blocks offering up to this many bytes are small: taken from and given back to the lists.
constexpr std::size_t kLargestSmall = platform::kLongestSmallBlock - kHeader;

// The size class of a request: its block, header included, in grains.
std::size_t sizeClass(std::size_t bytes) { return platform::blockClass(bytes + kHeader); }
std::size_t offered(std::size_t sizeClassIndex) { return sizeClassIndex * platform::kBlockGrain - kHeader; }
// A large block offers the request rounded up to SQLite's alignment.
std::size_t largeSize(std::size_t bytes) { return (bytes + 7) & ~std::size_t{7}; }

void* withHeader(void* block, std::size_t bytes) { return platform::withSizeHeader(block, kHeader, bytes); }
std::size_t headerOf(const void* p) { return platform::sizeInHeader(p, kHeader); }

void* takeSmall(std::size_t index) {
    void* block = platform::takeSmallBlock(index);
    return block ? withHeader(block, offered(index)) : nullptr;
}

void* allocate(int requested) {
    if (requested <= 0) return nullptr;
    const auto bytes = static_cast<std::size_t>(requested);
    if (bytes <= kLargestSmall) return takeSmall(sizeClass(bytes));
    const std::size_t rounded = largeSize(bytes);
    void* block = std::malloc(rounded + kHeader);
    return block ? withHeader(block, rounded) : nullptr;
}

void release(void* p) {
    if (!p) return;
    const std::size_t bytes = headerOf(p);
    char* block = static_cast<char*>(p) - kHeader;
    if (bytes > kLargestSmall) {
        std::free(block);
        return;
    }
    platform::giveSmallBlock(block, sizeClass(bytes));
}

int sizeOf(void* p) { return p ? static_cast<int>(headerOf(p)) : 0; }

void* resize(void* p, int requested) {
    if (requested <= 0) return nullptr;
    const std::size_t had = headerOf(p);
    const auto bytes = static_cast<std::size_t>(requested);
    // A block that is small either way and of the same class already fits.
    if (had <= kLargestSmall && bytes <= kLargestSmall && sizeClass(bytes) == sizeClass(had)) return p;
    if (had > kLargestSmall && bytes > kLargestSmall) {
        const std::size_t rounded = largeSize(bytes);
        void* block = std::realloc(static_cast<char*>(p) - kHeader, rounded + kHeader);
        return block ? withHeader(block, rounded) : nullptr;
    }
    void* moved = allocate(requested);
    if (!moved) return nullptr;
    std::memcpy(moved, p, had < bytes ? had : bytes);
    release(p);
    return moved;
}

int roundUp(int requested) {
    const auto bytes = static_cast<std::size_t>(requested);
    if (bytes <= kLargestSmall) return static_cast<int>(offered(sizeClass(bytes)));
    return static_cast<int>(largeSize(bytes));
}

int start(void*) { return SQLITE_OK; }
void stop(void*) {}

// Hands SQLite's allocations to the small-block lists.
bool useSmallBlockMemory() {
    static const sqlite3_mem_methods methods{allocate, release, resize, sizeOf, roundUp, start, stop, nullptr};
#if defined(FACETRIX_ADDRESS_CHECKED)
    static_cast<void>(methods);
    return false;
#else
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
#endif
}

// SQLite takes settings only before it starts; a later try changes nothing.
bool settingsMade() {
    static const bool made = [] {
        // Memory statistics, which nothing here reads, take a lock of the whole process at
        // every allocation.
        bool all = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
        // A page cache takes its pages one by one as it needs them, not a first block of
        // twenty pages that it writes into at once: most of the caches of a run read a
        // handful of pages, and each fresh memory page written costs the process a page fault.
        all = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0) == SQLITE_OK && all;
        all = useSmallBlockMemory() && all;
        // No lock around each call on a handle: the layer uses a handle on one thread at a
        // time (a kept handle is taken out of the pool; an open connection's handle is shared
        // only on the thread that opened it, see OpenSessions in connection.cpp).
        return sqlite3_config(SQLITE_CONFIG_MULTITHREAD) == SQLITE_OK && all;
    }();
    return made;
}

[[maybe_unused]] const bool madeAtStart = settingsMade();

}  // namespace

int openSqlite(const char* name, sqlite3** handle, int flags) {
    settingsMade();
    return sqlite3_open_v2(name, handle, flags, nullptr);
}

}  // namespace facetrix::db::detail
