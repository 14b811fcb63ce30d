// SQLite's settings for this process: its memory, its page caches and its locks. Parsing a
// schema or a statement makes and frees a great many small objects; they come from free
// lists by size, kept for reuse, where each went through the C library's allocator and its
// bookkeeping. Larger blocks (page-cache pages, long texts) still come from the C library.
#include "platform/db/sqlite_setup.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>
#include <thread>

// The address checker of either compiler (gcc names it by a macro, clang by a feature).
#if defined(__SANITIZE_ADDRESS__)
#define FACETRIX_ADDRESS_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FACETRIX_ADDRESS_CHECKED 1
#endif
#endif

namespace facetrix::db::detail {
namespace {

// Each block has a header of 8 bytes with the size it offers; SQLite needs 8-byte alignment.
constexpr std::size_t kHeader = 8;
constexpr std::size_t kGrain = 16;
// Blocks offering up to this many bytes are small: taken from and given back to the lists.
constexpr std::size_t kLargestSmall = 1024 - kHeader;
constexpr std::size_t kSizes = (kLargestSmall + kHeader) / kGrain;
// Small blocks are cut from slabs of this size, which are never given back.
constexpr std::size_t kSlab = 256 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct SmallBlocks {
    // A short section guards the lists: SQLite may allocate from any thread.
    std::atomic_flag busy = ATOMIC_FLAG_INIT;
    FreeBlock* free[kSizes + 1] = {};
    char* slab = nullptr;
    char* slabEnd = nullptr;
};

SmallBlocks& smallBlocks() {
    static SmallBlocks blocks;  // never destroyed: SQLite frees into it until the very end
    return blocks;
}

class Guard {
public:
    explicit Guard(std::atomic_flag& flag) : flag_(flag) {
        while (flag_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    }
    ~Guard() { flag_.clear(std::memory_order_release); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    std::atomic_flag& flag_;
};

// The size class of a request: its block, header included, in grains.
std::size_t sizeClass(std::size_t bytes) { return (bytes + kHeader + kGrain - 1) / kGrain; }
std::size_t offered(std::size_t sizeClassIndex) { return sizeClassIndex * kGrain - kHeader; }
// A large block offers the request rounded up to SQLite's alignment.
std::size_t largeSize(std::size_t bytes) { return (bytes + 7) & ~std::size_t{7}; }

void* withHeader(void* block, std::size_t bytes) {
    std::memcpy(block, &bytes, sizeof bytes);
    return static_cast<char*>(block) + kHeader;
}

std::size_t headerOf(const void* p) {
    std::size_t bytes = 0;
    std::memcpy(&bytes, static_cast<const char*>(p) - kHeader, sizeof bytes);
    return bytes;
}

void* takeSmall(std::size_t index) {
    auto& blocks = smallBlocks();
    const std::size_t total = index * kGrain;
    void* block = nullptr;
    {
        Guard guard(blocks.busy);
        if (FreeBlock* head = blocks.free[index]) {
            blocks.free[index] = head->next;
            block = head;
        } else {
            if (static_cast<std::size_t>(blocks.slabEnd - blocks.slab) < total) {
                // The rest of a used slab is left: at most one largest block's worth.
                auto* slab = static_cast<char*>(std::malloc(kSlab));
                if (!slab) return nullptr;
                blocks.slab = slab;
                blocks.slabEnd = slab + kSlab;
            }
            block = blocks.slab;
            blocks.slab += total;
        }
    }
    return withHeader(block, offered(index));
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
    auto& blocks = smallBlocks();
    auto* freed = reinterpret_cast<FreeBlock*>(block);
    const std::size_t index = sizeClass(bytes);
    Guard guard(blocks.busy);
    freed->next = blocks.free[index];
    blocks.free[index] = freed;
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
    // Under the address checker every block stays the C library's, so that it sees them all.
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
