#include "platform/bitmap/PageAllocator.h"

#include "platform/bitmap/PageKeeper.h"

#include <new>

namespace vesko::pages {
namespace {

// Under the address sanitizer every block stays on its heap, where a write past a picture's end is caught.
#ifdef __SANITIZE_ADDRESS__
constexpr bool SEPARATE = false;
#else
constexpr bool SEPARATE = true;
#endif

/// Players come and go, and one who arrives is often drawn at the size of one who has just left; the ghost game makes
/// and frees its glow's working pictures in every frame, some 5 MiB of them. The blocks freed last, up to this many
/// bytes, wait for a picture of about their size rather than be mapped afresh.
constexpr std::size_t KEPT_BYTES = 8 << 20;

PageKeeper& keeper() {
    // Never destroyed: pictures that other statics hold are freed after it would be.
    static union Forever {
        Forever() : keeper(KEPT_BYTES) {}
        ~Forever() {}
        PageKeeper keeper;
    } forever;
    return forever.keeper;
}

bool separate(std::size_t bytes) {
    return SEPARATE && bytes >= SEPARATE_FROM;
}

} // namespace

void* allocate(std::size_t bytes) {
    return separate(bytes) ? keeper().allocate(bytes) : ::operator new(bytes);
}

void release(void* block, std::size_t bytes) noexcept {
    if (separate(bytes))
        keeper().release(block);
    else
        ::operator delete(block);
}

} // namespace vesko::pages
