#include "platform/bitmap/PageAllocator.h"

#include <sys/mman.h>

#include <deque>
#include <mutex>
#include <new>

namespace vesko::pages {
namespace {

// Under the address sanitizer every block stays on its heap, where a write past a picture's end is caught.
#ifdef __SANITIZE_ADDRESS__
constexpr bool SEPARATE = false;
#else
constexpr bool SEPARATE = true;
#endif

/// Players come and go, and one who arrives is often drawn at the size of one who has just left: the blocks freed
/// last, up to this many bytes, wait for a picture of their size rather than be mapped afresh.
constexpr std::size_t KEPT_BYTES = 4 << 20;

struct Block {
    void* start;
    std::size_t bytes;
};

/// Freed blocks, the latest last. Pictures are made on other threads too: the stand-in that runs beside the client in
/// tests draws the players' portraits on its web server's.
struct Kept {
    std::mutex lock;
    std::deque<Block> blocks;
    std::size_t bytes = 0;
};

Kept& kept() {
    static Kept blocks;
    return blocks;
}

bool separate(std::size_t bytes) {
    return SEPARATE && bytes >= SEPARATE_FROM;
}

void* reused(std::size_t bytes) {
    Kept& freed = kept();
    const std::lock_guard hold(freed.lock);
    for (auto block = freed.blocks.rbegin(); block != freed.blocks.rend(); ++block) {
        if (block->bytes == bytes) {
            void* start = block->start;
            freed.blocks.erase(std::next(block).base());
            freed.bytes -= bytes;
            return start;
        }
    }
    return nullptr;
}

} // namespace

void* allocate(std::size_t bytes) {
    if (!separate(bytes))
        return ::operator new(bytes);
    if (void* block = reused(bytes))
        return block;
    // Every pixel is written as soon as a picture is made, so its pages are mapped in one go, not one fault at a time.
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    return block;
}

void release(void* block, std::size_t bytes) noexcept {
    if (!separate(bytes)) {
        ::operator delete(block);
        return;
    }
    Kept& freed = kept();
    const std::lock_guard hold(freed.lock);
    freed.blocks.push_back({block, bytes});
    freed.bytes += bytes;
    while (freed.bytes > KEPT_BYTES) {
        munmap(freed.blocks.front().start, freed.blocks.front().bytes);
        freed.bytes -= freed.blocks.front().bytes;
        freed.blocks.pop_front();
    }
}

} // namespace vesko::pages
