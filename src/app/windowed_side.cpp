// Loading the windowed side's module from beside the executable.

#include "app/windowed_side.h"

#include "platform/fs.h"

#include <dlfcn.h>

namespace facetrix {

const WindowedSide* windowedSide(std::string* why) {
    struct Loaded {
        const WindowedSide* side = nullptr;
        std::string failure;
    };
    static const Loaded loaded = [] {
        Loaded l;
        const auto file = platform::ProgramFolder::executableFolder() / kWindowedSideFile;
        // Bound at once: a module that does not fit this executable fails here, not later.
        void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            l.failure = ::dlerror();
            return l;
        }
        using Entry = const WindowedSide* (*)();
        const auto entry = reinterpret_cast<Entry>(::dlsym(module, kWindowedSideEntry));
        if (!entry) {
            l.failure = file.string() + " has no entry point";
            return l;
        }
        l.side = entry();
        return l;
    }();
    if (!loaded.side && why) *why = loaded.failure;
    return loaded.side;
}

}  // namespace facetrix
