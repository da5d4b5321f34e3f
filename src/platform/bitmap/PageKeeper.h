#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

namespace vesko {

/// Hands out blocks that are pages of their own, and takes them back. The blocks freed last, up to a bound, wait for
/// the next block of about their size, so that pictures made and freed in every frame are not mapped again each time;
/// the rest go back to the system at once.
///
/// Each block begins with a small header that holds its length, so that a block may serve a request smaller than
/// itself and still be given back whole.
class PageKeeper {
public:
    /// Where the pages come from and go back to.
    struct Source {
        /// Null when there is no room.
        void* (*map)(std::size_t bytes);
        void (*unmap)(void* start, std::size_t bytes);
    };
    /// Anonymous mappings, their pages filled in at once.
    static const Source SYSTEM;

    /// Keeps freed blocks up to `keptBytes`, and no single block larger than a quarter of that.
    explicit PageKeeper(std::size_t keptBytes, Source source = SYSTEM);
    /// Gives back what it keeps; blocks still in use must have been released before.
    ~PageKeeper();
    PageKeeper(const PageKeeper&) = delete;
    PageKeeper& operator=(const PageKeeper&) = delete;

    /// At least `bytes`, aligned for any type. Throws std::bad_alloc when there is no room.
    void* allocate(std::size_t bytes);
    /// A block from `allocate`.
    void release(void* block) noexcept;

    /// The bytes mapped for the blocks that wait, headers included.
    std::size_t keptBytes() const;
    std::size_t keptBlocks() const;

private:
    struct Block {
        void* start;
        std::size_t bytes;
    };

    /// Takes the smallest waiting block that can serve `bytes` of mapping, if there is one.
    void* reused(std::size_t bytes);

    const std::size_t _limit;
    const Source _source;
    /// Pictures are made on other threads too: the stand-in that runs beside the client in tests draws the players'
    /// portraits on its web server's.
    mutable std::mutex _lock;
    /// The latest freed last.
    std::vector<Block> _kept;
    std::size_t _keptBytes = 0;
};

} // namespace vesko
