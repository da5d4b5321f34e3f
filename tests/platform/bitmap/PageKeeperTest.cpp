/*
 * Checks how a PageKeeper hands out blocks, keeps released ones and picks among them for later
 * requests. All tests but one give it HEAP, whose functions note each address in the shared record
 * `calls`, so reuse shows as a mapping that did not happen. The fixture clears that record before
 * each test and compares both lists afterwards, when the keeper local to the test has been
 * destroyed and has returned what it held.
 */
#include "platform/bitmap/PageKeeper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace vesko {
namespace {

/// Pages from the heap, where the address sanitizer watches every byte, and a record of each call.
struct Calls {
    std::vector<void*> mapped;
    std::vector<void*> unmapped;
    bool full = false;
};
Calls calls;

void* mapFromHeap(std::size_t bytes) {
    if (calls.full)
        return nullptr;
    // Memory from the aligned form of new must go back through a delete that is given the same
    // alignment, so this 64 and the one in unmapToHeap have to change together.
    void* start = ::operator new (bytes, std::align_val_t{64});
    calls.mapped.push_back(start);
    return start;
}

void unmapToHeap(void* start, std::size_t) {
    calls.unmapped.push_back(start);
    ::operator delete (start, std::align_val_t{64});
}

constexpr PageKeeper::Source HEAP{mapFromHeap, unmapToHeap};

class PageKeeperTest : public testing::Test {
protected:
    void SetUp() override { calls = {}; }
    void TearDown() override {
        // Whatever was mapped has gone back, once the keeper is gone.
        EXPECT_EQ(calls.mapped.size(), calls.unmapped.size());
    }

    /// A block that is used to its last byte.
    static void* used(PageKeeper& keeper, std::size_t bytes) {
        void* block = keeper.allocate(bytes);
        std::memset(block, 0xAB, bytes);
        return block;
    }
};

TEST_F(PageKeeperTest, AFreedBlockServesTheNextOfItsSizeAndNoLongerCountsAsKept) {
    PageKeeper keeper(1 << 20, HEAP);
    void* first = used(keeper, 100'000);
    keeper.release(first);
    const std::size_t mapping = keeper.keptBytes();
    // The kept size covers the whole mapping, which may exceed the 100'000 bytes asked for. The
    // loop therefore compares with this measured value.
    EXPECT_GE(mapping, 100'000u);
    EXPECT_EQ(keeper.keptBlocks(), 1u);

    // A picture made and freed in every frame takes the same block each time.
    for (int frame = 0; frame < 50; ++frame) {
        void* block = used(keeper, 100'000);
        EXPECT_EQ(block, first);
        EXPECT_EQ(keeper.keptBytes(), 0u);
        keeper.release(block);
        EXPECT_EQ(keeper.keptBytes(), mapping);
    }
    EXPECT_EQ(calls.mapped.size(), 1u);
    EXPECT_TRUE(calls.unmapped.empty());
}

TEST_F(PageKeeperTest, AKeptBlockServesARequestOfAtLeastHalfItsSize) {
    // The rows lie around the limits for a kept block of 200'000 bytes: 100'400 is just over half
    // and reuses it, 96'000 is under half and 210'000 is too large. In the last four rows the kept
    // block stays where it is and a second one is mapped.
    const struct {
        std::size_t bytes;
        bool reused;
    } cases[] = {
        {200'000, true}, {199'000, true}, {120'000, true},  {100'400, true},
        {96'000, false}, {64'000, false}, {210'000, false}, {400'000, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.bytes);
        PageKeeper keeper(4 << 20, HEAP);
        void* kept = used(keeper, 200'000);
        keeper.release(kept);
        void* block = used(keeper, row.bytes);
        EXPECT_EQ(block == kept, row.reused);
        EXPECT_EQ(keeper.keptBlocks(), row.reused ? 0u : 1u);
        keeper.release(block);
    }
}

TEST_F(PageKeeperTest, TheSmallestBlockThatServesIsTaken) {
    PageKeeper keeper(4 << 20, HEAP);
    void* large = used(keeper, 300'000);
    void* small = used(keeper, 150'000);
    void* middle = used(keeper, 200'000);
    // The block that should be taken is released between the other two, so a keeper that took the
    // oldest or the newest would return the wrong address.
    for (void* block : {large, small, middle})
        keeper.release(block);

    void* taken = used(keeper, 140'000);
    EXPECT_EQ(taken, small);
    // With 150'000 in use, 200'000 is the smallest that serves. The block of 300'000 is out of
    // reach for this request, as half of it is 150'000.
    void* next = used(keeper, 140'000);
    EXPECT_EQ(next, middle);
    EXPECT_EQ(keeper.keptBlocks(), 1u);
    keeper.release(taken);
    keeper.release(next);
}

TEST_F(PageKeeperTest, WhatIsKeptStaysWithinItsBoundAndTheOldestGoFirst) {
    const std::size_t mapping = [] {
        PageKeeper probe(1 << 20, HEAP);
        probe.release(probe.allocate(100'000));
        return probe.keptBytes();
    }();
    // The probe is already destroyed here. Dropping its entries makes mapped[0] the first block of
    // the keeper under test.
    calls = {};

    // A quarter of this bound is exactly one mapping, the largest block that is still kept.
    PageKeeper keeper(4 * mapping, HEAP);
    std::vector<void*> blocks;
    for (int i = 0; i < 6; ++i)
        blocks.push_back(used(keeper, 100'000));
    for (void* block : blocks)
        keeper.release(block);
    EXPECT_EQ(keeper.keptBytes(), 4 * mapping);
    // Six blocks come back to room for four, so the fifth pushes out block 0 and the sixth pushes
    // out block 1.
    EXPECT_EQ(calls.unmapped, (std::vector<void*>{calls.mapped[0], calls.mapped[1]}));

    // A block larger than a quarter of the bound goes back at once and pushes out none of those that wait.
    void* huge = used(keeper, mapping + 1);
    keeper.release(huge);
    EXPECT_EQ(calls.unmapped.back(), calls.mapped.back());
    EXPECT_EQ(keeper.keptBlocks(), 4u);
    EXPECT_EQ(keeper.keptBytes(), 4 * mapping);
}

TEST_F(PageKeeperTest, TheSystemsPagesHoldEveryByteAndAreUsedAgain) {
    PageKeeper keeper(4 << 20);
    for (const std::size_t bytes : {65'536u, 300'000u, 299'999u}) {
        auto* block = static_cast<unsigned char*>(keeper.allocate(bytes));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
        std::memset(block, 0x5A, bytes);
        EXPECT_EQ(block[bytes - 1], 0x5A);
        keeper.release(block);
    }
    // The last two shared one block.
    EXPECT_EQ(keeper.keptBlocks(), 2u);
}

TEST_F(PageKeeperTest, NoRoomIsBadAlloc) {
    PageKeeper keeper(1 << 20, HEAP);
    // Anything added to a size this near the top would wrap round to a small number, and the
    // caller would get a block far too short.
    EXPECT_THROW(keeper.allocate(SIZE_MAX), std::bad_alloc);
    EXPECT_THROW(keeper.allocate(SIZE_MAX - 8), std::bad_alloc);
    calls.full = true;
    EXPECT_THROW(keeper.allocate(100'000), std::bad_alloc);
    EXPECT_EQ(keeper.keptBlocks(), 0u);
}

} // namespace
} // namespace vesko
