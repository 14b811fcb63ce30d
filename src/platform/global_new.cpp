// The process's operator new and delete. Objects of up to a kilobyte come from the small-block
// lists (platform/small_blocks.h), larger ones from the C library. The C library keeps only a
// few freed blocks of each size at hand: a road makes and frees some fifty thousand strings,
// vectors and nodes, most of them in bursts, and each block past those few went through the
// library's bins and their merging, at several times the cost of a list's push and pop.
// The forms over alignment (std::align_val_t) stay the C++ library's, with their own frees.
#include "platform/small_blocks.h"

#include <cstdlib>
#include <new>

#if !defined(FACETRIX_ADDRESS_CHECKED)

namespace {

using facetrix::platform::blockClass;
using facetrix::platform::kBlockGrain;
using facetrix::platform::kLongestSmallBlock;

// The header keeps the size the block offers; its 16 bytes keep what follows aligned as new
// must (__STDCPP_DEFAULT_NEW_ALIGNMENT__).
constexpr std::size_t kHeader = 16;
constexpr std::size_t kLargestSmall = kLongestSmallBlock - kHeader;

void* take(std::size_t bytes) noexcept {
    if (bytes <= kLargestSmall) {
        const std::size_t sizeClass = blockClass(bytes + kHeader);
        void* block = facetrix::platform::takeSmallBlock(sizeClass);
        return block ? facetrix::platform::withSizeHeader(block, kHeader, sizeClass * kBlockGrain - kHeader) : nullptr;
    }
    if (bytes > static_cast<std::size_t>(-1) - kHeader) return nullptr;
    void* block = std::malloc(bytes + kHeader);
    return block ? facetrix::platform::withSizeHeader(block, kHeader, bytes) : nullptr;
}

// As new must: the new-handler, where one is set, is called until memory comes or it throws.
void* takeOrThrow(std::size_t bytes) {
    for (;;) {
        if (void* p = take(bytes)) return p;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* takeOrNull(std::size_t bytes) noexcept {
    try {
        return takeOrThrow(bytes);
    } catch (...) {
        return nullptr;
    }
}

void give(void* p) noexcept {
    if (!p) return;
    const std::size_t bytes = facetrix::platform::sizeInHeader(p, kHeader);
    void* block = static_cast<char*>(p) - kHeader;
    if (bytes > kLargestSmall)
        std::free(block);
    else
        facetrix::platform::giveSmallBlock(block, blockClass(bytes + kHeader));
}

}  // namespace

void* operator new(std::size_t bytes) { return takeOrThrow(bytes); }
void* operator new[](std::size_t bytes) { return takeOrThrow(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept { return takeOrNull(bytes); }
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept { return takeOrNull(bytes); }
void operator delete(void* p) noexcept { give(p); }
void operator delete[](void* p) noexcept { give(p); }
void operator delete(void* p, std::size_t) noexcept { give(p); }
void operator delete[](void* p, std::size_t) noexcept { give(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { give(p); }

#endif
