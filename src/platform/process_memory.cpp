// The allocator's settings for this program's pattern: many small blocks while the databases'
// schemas are read and the stone is graded, and the same large blocks made and freed at every
// report, page and regrade.

#include "platform/process_memory.h"

#include <cstdint>
#include <cstdlib>  // names the C library (__GLIBC__)

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace facetrix::platform {
namespace {

#if defined(__GLIBC__) && defined(__linux__)
constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
constexpr int kHeapReserve = 32 << 20;
constexpr int kDefaultTopPad = 128 << 10;
// The block that stays taken below the heap's large pages (volatile: a block nothing reads
// would be left out by the compiler).
void* volatile heapBelowLargePages = nullptr;

// A run writes some ten megabytes of fresh heap, and each 4 KB page of it first written costs
// a page fault (in a virtual machine some 10 microseconds each: a third of a windowless run's
// time went so). The heap is grown once by 32 MB, of which the whole large pages are marked
// for the system's transparent large pages: a fault then brings 2 MB. Where the system does
// not offer them (its setting "never", or a heap that is not one range), the heap stays as it
// was.
void backHeapWithLargePages() {
    mallopt(M_TOP_PAD, kHeapReserve);
    void* probe = std::malloc(kLargePage);  // grows the heap by the block and the reserve
    const auto from = reinterpret_cast<std::uintptr_t>(probe);
    const auto top = reinterpret_cast<std::uintptr_t>(sbrk(0));
    std::free(probe);
    mallopt(M_TOP_PAD, kDefaultTopPad);
    // The block must lie in the heap's one range, just below its end (a heap made of mappings
    // when the range could not grow leaves it elsewhere).
    if (probe == nullptr || from >= top || top - from > 2 * static_cast<std::uintptr_t>(kHeapReserve)) return;
    // A large page of which one small page was written first stays in small pages. The
    // allocator wrote the heap's free part's head just past the probe's block, so the large
    // pages begin above it.
    const std::uintptr_t start = (from + kLargePage + 64 + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t end = top & ~(kLargePage - 1);
    if (end <= start) return;
    madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    // The heap's free part begins where the probe's block began. A block up to the first large
    // page stays taken (of its pages only two were ever written), so that the blocks that
    // follow are carved from large pages. Where the block lies is the allocator's business;
    // were it elsewhere, only the faults would be more.
    heapBelowLargePages = std::malloc(start - from);
}
#endif

}  // namespace

void prepareProcessMemory() {
    static bool prepared = false;  // once: a second heap reserve would only take more space
    if (prepared) return;
    prepared = true;
#if defined(__GLIBC__)
    // By default glibc gives the top of its heap back once 128 KB of it are free, and serves a
    // block of 128 KB or more (a PDF's streams, the compressor's window, a page's picture) by a
    // mapping of its own that goes at its free: each PDF then faulted its pages in anew, about a
    // third of its time. Up to 64 MB of freed memory now stay for the next use.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#if defined(__linux__)
    backHeapWithLargePages();
#endif
#endif
}

}  // namespace facetrix::platform
