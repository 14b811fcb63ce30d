// How the process's allocator takes memory from the system and treats the memory it frees.
#pragma once

namespace facetrix::platform {

// Keeps freed memory in the process for the allocations that follow instead of giving it back
// to the system at each free, and backs the heap by large pages where the system offers them.
// The program's main calls it first; benchmarks of the program's work call it as main does.
// A second call does nothing.
void prepareProcessMemory();

}  // namespace facetrix::platform
