// The allocator's settings for this program's pattern: the same large blocks made and freed at
// every report, page and regrade.

#include "platform/process_memory.h"

#include <cstdlib>  // names the C library (__GLIBC__)

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace facetrix::platform {

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // By default glibc gives the top of its heap back once 128 KB of it are free, and serves a
    // block of 128 KB or more (a PDF's streams, the compressor's window, a page's picture) by a
    // mapping of its own that goes at its free: each PDF then faulted its pages in anew, about a
    // third of its time. Up to 64 MB of freed memory now stay for the next use.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

}  // namespace facetrix::platform
