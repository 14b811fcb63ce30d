// Every benchmark program starts as the program's main does, with its allocator's settings, so
// that what it times is the program's own work.
#include "platform/process_memory.h"

namespace {

[[maybe_unused]] const bool programSettings = [] {
    facetrix::platform::prepareProcessMemory();
    return true;
}();

}  // namespace
