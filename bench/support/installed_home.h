// The benchmarks' installed program folders, laid out as the tests lay theirs out; a
// folder that cannot be made whole fails the benchmark.
#pragma once

#include "support/checks.h"
#include "support/installation_copy.h"

#include <filesystem>

namespace facetrix::bench {

// The built installation as after its first start (the GIA data files whole).
inline void makeInstalledHome(const std::filesystem::path& dir) {
    setUp("the installed program folder", [&] { testing::makeInstalledHome(dir); });
}

using testing::copyInstalledHome;

}  // namespace facetrix::bench
