// SQLite's memory in this process: blocks of every size keep their bytes when they grow or
// shrink, report room for what was asked, and stay whole under several threads at once.
#include "memory_blocks_check.h"
#include "platform/db/connection.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace facetrix::db {
namespace {

void fill(void* p, int bytes, unsigned char seed) {
    facetrix::testing::fillBlock(p, static_cast<std::size_t>(bytes), seed);
}
bool holds(const void* p, int bytes, unsigned char seed) {
    return facetrix::testing::blockHolds(p, static_cast<std::size_t>(bytes), seed);
}

TEST(SqliteMemory, BlocksKeepTheirBytesAcrossEveryChangeOfSize) {
    ASSERT_EQ(sqlite3_initialize(), SQLITE_OK);
    // From and to: within one small size, between small sizes, across the largest small
    // block (1016 bytes) both ways, and between large blocks.
    const struct {
        int from, to;
    } cases[] = {{1, 8},       {8, 9},      {24, 3},       {40, 1016}, {1016, 1017}, {1017, 1016},
                 {1000, 5000}, {5000, 100}, {5000, 70000}, {70000, 8}, {0, 16},      {100, 100}};
    for (const auto& c : cases) {
        void* p = sqlite3_malloc(c.from);
        if (c.from == 0) {
            EXPECT_EQ(p, nullptr);
            p = sqlite3_malloc(1);
        }
        ASSERT_NE(p, nullptr) << c.from;
        const int from = c.from == 0 ? 1 : c.from;
        EXPECT_GE(sqlite3_msize(p), static_cast<sqlite3_uint64>(from)) << c.from;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 8, 0u) << c.from;
        fill(p, from, static_cast<unsigned char>(c.to));
        void* q = sqlite3_realloc(p, c.to);
        ASSERT_NE(q, nullptr) << c.from << " to " << c.to;
        EXPECT_GE(sqlite3_msize(q), static_cast<sqlite3_uint64>(c.to)) << c.from << " to " << c.to;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(q) % 8, 0u) << c.to;
        EXPECT_TRUE(holds(q, std::min(from, c.to), static_cast<unsigned char>(c.to))) << c.from << " to " << c.to;
        fill(q, c.to, 3);  // the whole new size is the caller's to write
        sqlite3_free(q);
    }
    sqlite3_free(nullptr);
    EXPECT_EQ(sqlite3_msize(nullptr), 0u);
}

TEST(SqliteMemory, ThreadsNeverShareABlock) {
    ASSERT_EQ(sqlite3_initialize(), SQLITE_OK);
    const auto broken = facetrix::testing::brokenBlocksOnFourThreads(
        [](std::size_t bytes) { return sqlite3_malloc(static_cast<int>(bytes)); }, [](void* p) { sqlite3_free(p); });
    for (int t = 0; t < 4; ++t) EXPECT_EQ(broken[t], 0) << "thread " << t;
}

}  // namespace
}  // namespace facetrix::db
