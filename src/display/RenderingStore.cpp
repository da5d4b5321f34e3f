/*
 * Looks renderings up in the baked registry and then in a folder, and saves new ones to that
 * folder from a background thread. The lock guards the queue and two flags, and one condition
 * wakes both the writer and whoever waits for it. A rendering that is still queued is not found
 * until it is written.
 */
#include "display/RenderingStore.h"

namespace vesko {

RenderingStore::RenderingStore(AssetRegistry baked, Folder folder) : _baked(baked), _folder(std::move(folder)) {}

RenderingStore::~RenderingStore() {
    {
        const std::lock_guard lock(_mutex);
        _ending = true;
    }
    _changed.notify_all();
    // Ending does not drop work: the writer returns only once the queue is empty, so this waits
    // for the pending files.
    if (_writer.joinable()) {
        _writer.join();
    }
}

std::optional<vg::Rendering> RenderingStore::find(const std::string& key) {
    if (const std::optional<std::string_view> bytes = _baked.find(key)) {
        if (std::optional<vg::Rendering> rendering = vg::unpackRendering(*bytes)) {
            return rendering;
        }
    }
    const std::optional<std::string> bytes = _folder.read(key);
    if (!bytes) {
        return std::nullopt;
    }
    std::optional<vg::Rendering> rendering = vg::unpackRendering(*bytes);
    if (!rendering) {
        _folder.remove(key);
    }
    return rendering;
}

void RenderingStore::keep(const std::string& key, const vg::Rendering& rendering) {
    // A key is queued once per store. This set and the thread handle are used outside the lock, so
    // only one thread at a time may call this.
    if (!_kept.insert(key).second) {
        return;
    }
    const std::span<const std::uint32_t> words = rendering.pixels.premultiplied();
    {
        const std::lock_guard lock(_mutex);
        _queue.push_back({key,
                          {words.begin(), words.end()},
                          rendering.pixels.width(),
                          rendering.pixels.height(),
                          rendering.x,
                          rendering.y});
    }
    _changed.notify_all();
    if (!_writer.joinable()) {
        _writer = std::thread([this] { writeAll(); });
    }
}

void RenderingStore::flush() {
    std::unique_lock lock(_mutex);
    // An empty queue is not enough, as the last entry leaves it before its file is written.
    _changed.wait(lock, [this] { return _queue.empty() && !_writing; });
}

void RenderingStore::writeAll() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _ending || !_queue.empty(); });
        if (_queue.empty()) {
            return;
        }
        const Pending pending = std::move(_queue.front());
        _queue.pop_front();
        _writing = true;
        // Packing and writing run unlocked, so that queueing more does not wait for the disk.
        lock.unlock();
        _folder.write(pending.key,
                      vg::packRendering(pending.pixels, pending.width, pending.height, pending.x, pending.y));
        lock.lock();
        _writing = false;
        _changed.notify_all();
    }
}

} // namespace vesko
