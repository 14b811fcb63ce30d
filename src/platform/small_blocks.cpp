// The free lists of small blocks and the slabs they are cut from.
#include "platform/small_blocks.h"

#include <cstdlib>
#include <thread>

namespace facetrix::platform::detail {
namespace {

// Blocks are cut from slabs of this size.
constexpr std::size_t kSlab = 256 * 1024;

}  // namespace

// Ready before any code runs (no constructor to wait for) and never destroyed: blocks are
// taken and freed until the very end of the process.
constinit SmallBlockLists smallBlockLists;

void waitForSmallBlocks() noexcept {
    do std::this_thread::yield();
    while (smallBlockLists.busy.test_and_set(std::memory_order_acquire));
}

void* cutSmallBlock(std::size_t sizeClass) noexcept {
    SmallBlockLists& lists = smallBlockLists;
    const std::size_t total = sizeClass * kBlockGrain;
    if (static_cast<std::size_t>(lists.slabEnd - lists.slab) < total) {
        // The rest of a used slab is left: at most one longest block's worth.
        auto* slab = static_cast<char*>(std::malloc(kSlab));
        if (!slab) return nullptr;
        lists.slab = slab;
        lists.slabEnd = slab + kSlab;
    }
    void* block = lists.slab;
    lists.slab += total;
    return block;
}

}  // namespace facetrix::platform::detail
