// SQLite's memory for this process: small blocks from free lists by size.
#pragma once

namespace facetrix::db::detail {

// Hands SQLite's allocations to the small-block lists; true when SQLite took them (only
// before it starts).
bool useSmallBlockMemory();

}  // namespace facetrix::db::detail
