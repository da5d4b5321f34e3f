#include "platform/bitmap/PageKeeper.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <new>

namespace vesko {
namespace {

/// Holds the length of the mapping, and keeps what follows it aligned for any type.
struct alignas(std::max_align_t) Header {
    std::size_t bytes;
};

std::size_t pageSize() {
    static const auto size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return size;
}

/// What a block of `bytes` takes from the system: whole pages, header included.
std::size_t mappingFor(std::size_t bytes) {
    const std::size_t page = pageSize();
    return (bytes + sizeof(Header) + page - 1) / page * page;
}

void* mapPages(std::size_t bytes) {
    // Every pixel is written as soon as a picture is made, so its pages are mapped in one go, not one fault at a time.
    void* start = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    return start == MAP_FAILED ? nullptr : start;
}

void unmapPages(void* start, std::size_t bytes) {
    munmap(start, bytes);
}

} // namespace

const PageKeeper::Source PageKeeper::SYSTEM{mapPages, unmapPages};

PageKeeper::PageKeeper(std::size_t keptBytes, Source source) : _limit(keptBytes), _source(source) {
    // Room for as many blocks as can wait, so that a release never allocates.
    _kept.reserve(keptBytes / pageSize() + 1);
}

PageKeeper::~PageKeeper() {
    for (const Block& block : _kept)
        _source.unmap(block.start, block.bytes);
}

void* PageKeeper::allocate(std::size_t bytes) {
    if (bytes > SIZE_MAX - sizeof(Header) - pageSize())
        throw std::bad_alloc();
    const std::size_t mapping = mappingFor(bytes);
    void* start = reused(mapping);
    if (!start) {
        start = _source.map(mapping);
        if (!start)
            throw std::bad_alloc();
        static_cast<Header*>(start)->bytes = mapping;
    }
    return static_cast<Header*>(start) + 1;
}

void PageKeeper::release(void* block) noexcept {
    Header* start = static_cast<Header*>(block) - 1;
    const std::size_t bytes = start->bytes;
    // One block that large would push out many that are likelier to serve again.
    if (bytes > _limit / 4) {
        _source.unmap(start, bytes);
        return;
    }
    const std::lock_guard hold(_lock);
    _kept.push_back({start, bytes});
    _keptBytes += bytes;
    std::size_t gone = 0;
    while (_keptBytes > _limit) {
        _source.unmap(_kept[gone].start, _kept[gone].bytes);
        _keptBytes -= _kept[gone].bytes;
        ++gone;
    }
    _kept.erase(_kept.begin(), _kept.begin() + static_cast<std::ptrdiff_t>(gone));
}

std::size_t PageKeeper::keptBytes() const {
    const std::lock_guard hold(_lock);
    return _keptBytes;
}

std::size_t PageKeeper::keptBlocks() const {
    const std::lock_guard hold(_lock);
    return _kept.size();
}

void* PageKeeper::reused(std::size_t bytes) {
    const std::lock_guard hold(_lock);
    // A block serves a request of at least half its size: no more than half of it lies idle, however long the
    // picture lives.
    const auto fits = [bytes](const Block& block) { return block.bytes >= bytes && block.bytes / 2 <= bytes; };
    auto best = _kept.end();
    for (auto block = _kept.begin(); block != _kept.end(); ++block) {
        if (fits(*block) && (best == _kept.end() || block->bytes <= best->bytes))
            best = block;
    }
    if (best == _kept.end())
        return nullptr;
    void* start = best->start;
    _keptBytes -= best->bytes;
    _kept.erase(best);
    return start;
}

} // namespace vesko
