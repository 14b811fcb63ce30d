// The process's operator new and delete: every size keeps its bytes and new's alignment,
// the small blocks and the C library's large ones both go back whole, a request no memory
// can meet calls the new-handler and then fails as new must, and threads never share a block.
#include "memory_blocks_check.h"
#include "platform/small_blocks.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <new>
#include <vector>

namespace facetrix {
namespace {

using testing::blockHolds;
using testing::fillBlock;

TEST(GlobalNew, EverySizeKeepsItsBytesAndAlignment) {
    // Around the longest small block (1008 bytes with its header) and the C library's blocks.
    const std::size_t sizes[] = {0, 1, 15, 16, 17, 1000, 1008, 1009, 1024, 5000, 300000};
    std::vector<unsigned char*> held;
    for (std::size_t round = 0; round < 3; ++round)
        for (std::size_t bytes : sizes) {
            auto* p = static_cast<unsigned char*>(::operator new(bytes));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u) << bytes;
            fillBlock(p, bytes, static_cast<unsigned char>(bytes + round));
            held.push_back(p);
            auto* a = new unsigned char[bytes + 1];
            fillBlock(a, bytes + 1, 9);
            EXPECT_TRUE(blockHolds(p, bytes, static_cast<unsigned char>(bytes + round))) << bytes;
            delete[] a;
        }
    std::size_t i = 0;
    for (std::size_t round = 0; round < 3; ++round)
        for (std::size_t bytes : sizes) {
            EXPECT_TRUE(blockHolds(held[i], bytes, static_cast<unsigned char>(bytes + round))) << bytes;
            ::operator delete(held[i++], bytes);
        }
    void* q = ::operator new(24, std::nothrow);
    ASSERT_NE(q, nullptr);
    ::operator delete(q, std::nothrow);
    ::operator delete(nullptr);
}

int handlerCalls = 0;
void noMoreMemory() {
    ++handlerCalls;
    std::set_new_handler(nullptr);  // the second try then fails
}

TEST(GlobalNew, AnImpossibleRequestCallsTheHandlerAndFails) {
#if defined(FACETRIX_ADDRESS_CHECKED)
    GTEST_SKIP() << "the address checker's operator new stands in for the program's, and ends the "
                    "program on an impossible request";
#endif
    // Read at run time: the compiler refuses the size written out.
    volatile std::size_t largest = std::numeric_limits<std::size_t>::max();
    const std::size_t impossible = largest - 8;
    handlerCalls = 0;
    std::set_new_handler(noMoreMemory);
    EXPECT_THROW(static_cast<void>(::operator new(impossible)), std::bad_alloc);
    EXPECT_EQ(handlerCalls, 1);
    EXPECT_EQ(::operator new(impossible, std::nothrow), nullptr);
    std::set_new_handler(nullptr);
}

TEST(GlobalNew, ThreadsNeverShareABlock) {
    const auto broken = testing::brokenBlocksOnFourThreads([](std::size_t bytes) { return ::operator new(bytes); },
                                                           [](void* p) { ::operator delete(p); });
    for (int t = 0; t < 4; ++t) EXPECT_EQ(broken[t], 0) << "thread " << t;
}

}  // namespace
}  // namespace facetrix
