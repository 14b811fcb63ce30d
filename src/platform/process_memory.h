// How the process's allocator treats the memory it frees.
#pragma once

namespace facetrix::platform {

// Keeps freed memory in the process for the allocations that follow instead of giving it back
// to the system at each free. The program's main calls it first; benchmarks of the program's
// work call it as main does.
void keepFreedMemoryForReuse();

}  // namespace facetrix::platform
