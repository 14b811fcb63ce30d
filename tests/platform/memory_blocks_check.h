// Checks of an allocator's blocks for the memory tests: a pattern written into a block and
// read back, and blocks taken and given back on several threads at once.
#pragma once

#include <cstddef>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace facetrix::testing {

inline void fillBlock(void* p, std::size_t bytes, unsigned char seed) {
    auto* b = static_cast<unsigned char*>(p);
    for (std::size_t i = 0; i < bytes; ++i) b[i] = static_cast<unsigned char>(seed + i * 7);
}

inline bool blockHolds(const void* p, std::size_t bytes, unsigned char seed) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < bytes; ++i)
        if (b[i] != static_cast<unsigned char>(seed + i * 7)) return false;
    return true;
}

// Blocks of 1 to 1,200 bytes taken and given back on four threads at once, each written whole
// and checked before it goes back: a block handed out twice shows as bytes another thread
// wrote. Returns each thread's count of broken blocks (and of refused requests).
inline std::vector<int> brokenBlocksOnFourThreads(const std::function<void*(std::size_t)>& take,
                                                  const std::function<void(void*)>& give) {
    std::vector<std::thread> threads;
    std::vector<int> broken(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &broken, &take, &give] {
            const auto seed = static_cast<unsigned char>(t);
            std::vector<std::pair<void*, std::size_t>> held;
            for (int i = 0; i < 20000; ++i) {
                const auto bytes = static_cast<std::size_t>(1 + (i * 37 + t * 11) % 1200);
                void* p = take(bytes);
                if (!p) {
                    ++broken[t];
                    continue;
                }
                fillBlock(p, bytes, seed);
                held.emplace_back(p, bytes);
                if (held.size() > 64 || i % 3 == 0) {
                    auto [q, n] = held.front();
                    held.erase(held.begin());
                    if (!blockHolds(q, n, seed)) ++broken[t];
                    give(q);
                }
            }
            for (auto [q, n] : held) {
                if (!blockHolds(q, n, seed)) ++broken[t];
                give(q);
            }
        });
    for (auto& thread : threads) thread.join();
    return broken;
}

}  // namespace facetrix::testing
