// SQLite's memory in this process: blocks of every size keep their bytes when they grow or
// shrink, report room for what was asked, and stay whole under several threads at once.
#include "platform/db/connection.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>
#include <vector>

namespace facetrix::db {
namespace {

void fill(void* p, int bytes, unsigned char seed) {
    auto* b = static_cast<unsigned char*>(p);
    for (int i = 0; i < bytes; ++i) b[i] = static_cast<unsigned char>(seed + i * 7);
}

bool holds(const void* p, int bytes, unsigned char seed) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (int i = 0; i < bytes; ++i)
        if (b[i] != static_cast<unsigned char>(seed + i * 7)) return false;
    return true;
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

// Blocks taken and given back on four threads at once, each written whole and checked
// before it goes back: a block handed out twice shows as bytes another thread wrote.
TEST(SqliteMemory, ThreadsNeverShareABlock) {
    ASSERT_EQ(sqlite3_initialize(), SQLITE_OK);
    std::vector<std::thread> threads;
    std::vector<int> broken(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &broken] {
            std::vector<std::pair<void*, int>> held;
            for (int i = 0; i < 20000; ++i) {
                const int bytes = 1 + (i * 37 + t * 11) % 1200;
                void* p = sqlite3_malloc(bytes);
                if (!p) {
                    ++broken[t];
                    continue;
                }
                fill(p, bytes, static_cast<unsigned char>(t));
                held.emplace_back(p, bytes);
                if (held.size() > 64 || i % 3 == 0) {
                    auto [q, n] = held.front();
                    held.erase(held.begin());
                    if (!holds(q, n, static_cast<unsigned char>(t))) ++broken[t];
                    sqlite3_free(q);
                }
            }
            for (auto [q, n] : held) {
                if (!holds(q, n, static_cast<unsigned char>(t))) ++broken[t];
                sqlite3_free(q);
            }
        });
    for (auto& thread : threads) thread.join();
    for (int t = 0; t < 4; ++t) EXPECT_EQ(broken[t], 0) << "thread " << t;
}

}  // namespace
}  // namespace facetrix::db
