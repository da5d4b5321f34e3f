#pragma once

#include <cstddef>

namespace vesko {

namespace pages {

/// Blocks of this size or more are pages of their own, mapped from the system and given back to it when they are freed,
/// but for the last few megabytes' worth, which wait for a picture of about their size (`PageKeeper`). Pictures come
/// and go in numbers, a room full of people for one; carved from the shared heap, their memory would stay with the
/// process once they are gone, held there by the small blocks made in between. Smaller blocks come from the heap.
inline constexpr std::size_t SEPARATE_FROM = 64 * 1024;

/// Throws std::bad_alloc when the system has no room.
void* allocate(std::size_t bytes);
/// `bytes` as given to `allocate`.
void release(void* block, std::size_t bytes) noexcept;

} // namespace pages

/// The allocator of pixels, which `pages` serves.
template <class T>
class PageAllocator {
public:
    using value_type = T;

    PageAllocator() = default;
    template <class U>
    PageAllocator(const PageAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(pages::allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { pages::release(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PageAllocator<U>&) const noexcept {
        return true;
    }
};

} // namespace vesko
