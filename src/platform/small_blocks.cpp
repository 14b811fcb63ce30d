// The free lists of small blocks and the slabs they are cut from.
#include "platform/small_blocks.h"

#include <atomic>
#include <cstdlib>
#include <thread>

namespace facetrix::platform {
namespace {

constexpr std::size_t kClasses = kLongestSmallBlock / kBlockGrain;
// Blocks are cut from slabs of this size.
constexpr std::size_t kSlab = 256 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct SmallBlocks {
    // A short section guards the lists: blocks are taken and given on any thread.
    std::atomic_flag busy = ATOMIC_FLAG_INIT;
    FreeBlock* free[kClasses + 1] = {};
    char* slab = nullptr;
    char* slabEnd = nullptr;
};

// Ready before any code runs (no constructor to wait for) and never destroyed: blocks are
// taken and freed until the very end of the process.
constinit SmallBlocks blocks;

class Guard {
public:
    Guard() {
        while (blocks.busy.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    }
    ~Guard() { blocks.busy.clear(std::memory_order_release); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
};

}  // namespace

void* takeSmallBlock(std::size_t sizeClass) noexcept {
    const std::size_t total = sizeClass * kBlockGrain;
    Guard guard;
    if (FreeBlock* head = blocks.free[sizeClass]) {
        blocks.free[sizeClass] = head->next;
        return head;
    }
    if (static_cast<std::size_t>(blocks.slabEnd - blocks.slab) < total) {
        // The rest of a used slab is left: at most one longest block's worth.
        auto* slab = static_cast<char*>(std::malloc(kSlab));
        if (!slab) return nullptr;
        blocks.slab = slab;
        blocks.slabEnd = slab + kSlab;
    }
    void* block = blocks.slab;
    blocks.slab += total;
    return block;
}

void giveSmallBlock(void* block, std::size_t sizeClass) noexcept {
    auto* freed = static_cast<FreeBlock*>(block);
    Guard guard;
    freed->next = blocks.free[sizeClass];
    blocks.free[sizeClass] = freed;
}

}  // namespace facetrix::platform
