// Small blocks of memory from free lists by size, kept for reuse: the process's C++ objects
// and SQLite's take theirs here. A block comes off its size's list, or is cut from a slab
// when the list is empty, and goes back onto its list when freed; the slabs are never given
// back. Each user keeps its block's size in a header of its own.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstring>

// The address checker of either compiler (gcc names it by a macro, clang by a feature): under
// it every block stays the C library's, so that the checker sees them all.
#if defined(__SANITIZE_ADDRESS__)
#define FACETRIX_ADDRESS_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FACETRIX_ADDRESS_CHECKED 1
#endif
#endif

namespace facetrix::platform {

// Blocks are whole grains long and aligned to a grain.
inline constexpr std::size_t kBlockGrain = 16;
// The longest block the lists serve, header included.
inline constexpr std::size_t kLongestSmallBlock = 1024;

// The size class of a block of `bytes` bytes (at most kLongestSmallBlock): its grains.
constexpr std::size_t blockClass(std::size_t bytes) { return (bytes + kBlockGrain - 1) / kBlockGrain; }

namespace detail {

struct FreeBlock {
    FreeBlock* next;
};

// The lists, one per size class, and the slab blocks are cut from. Taking and giving are
// written out in this header: the program takes and frees a block at nearly every string,
// vector and node it makes, and a call for each cost as much as the list's work.
struct SmallBlockLists {
    // A short section guards the lists: blocks are taken and given on any thread.
    std::atomic_flag busy = ATOMIC_FLAG_INIT;
    FreeBlock* free[kLongestSmallBlock / kBlockGrain + 1] = {};
    char* slab = nullptr;
    char* slabEnd = nullptr;
};

extern SmallBlockLists smallBlockLists;

// Waits until the lists are free and takes them.
void waitForSmallBlocks() noexcept;
// A block cut from the slab (a new slab when the rest is too short), the lists held.
void* cutSmallBlock(std::size_t sizeClass) noexcept;

inline void holdSmallBlocks() noexcept {
    if (smallBlockLists.busy.test_and_set(std::memory_order_acquire)) waitForSmallBlocks();
}
inline void releaseSmallBlocks() noexcept { smallBlockLists.busy.clear(std::memory_order_release); }

}  // namespace detail

// A block of `sizeClass` grains (1 to kLongestSmallBlock / kBlockGrain); nullptr when the
// system has no memory left. Any thread may take and give blocks.
inline void* takeSmallBlock(std::size_t sizeClass) noexcept {
    detail::SmallBlockLists& lists = detail::smallBlockLists;
    detail::holdSmallBlocks();
    void* block = lists.free[sizeClass];
    if (block)
        lists.free[sizeClass] = lists.free[sizeClass]->next;
    else
        block = detail::cutSmallBlock(sizeClass);
    detail::releaseSmallBlocks();
    return block;
}

// Puts a block taken for `sizeClass` back onto its list.
inline void giveSmallBlock(void* block, std::size_t sizeClass) noexcept {
    detail::SmallBlockLists& lists = detail::smallBlockLists;
    auto* freed = static_cast<detail::FreeBlock*>(block);
    detail::holdSmallBlocks();
    freed->next = lists.free[sizeClass];
    lists.free[sizeClass] = freed;
    detail::releaseSmallBlocks();
}

// Keeps `size` in the first bytes of a block whose header is `header` bytes long, and
// returns the caller's part, which follows the header.
inline void* withSizeHeader(void* block, std::size_t header, std::size_t size) noexcept {
    std::memcpy(block, &size, sizeof size);
    return static_cast<char*>(block) + header;
}
// The size kept in the header of `header` bytes before the caller's part p.
inline std::size_t sizeInHeader(const void* p, std::size_t header) noexcept {
    std::size_t size = 0;
    std::memcpy(&size, static_cast<const char*>(p) - header, sizeof size);
    return size;
}

}  // namespace facetrix::platform
