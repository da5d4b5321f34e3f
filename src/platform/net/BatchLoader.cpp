/*
 * Runs queued downloads as a batch, with `_unfinished` steering it and `_items` serving only
 * lookup by id. `add`, `start` and removals post an `advance`, while an arriving item calls it
 * directly. It starts the items next in line or, once none is left, ends the batch and calls the
 * waiters.
 */
#include "platform/net/BatchLoader.h"

#include "platform/core/Services.h"
#include "platform/net/Http.h"

namespace vesko {

namespace {

struct NamedLoaders {
    std::map<std::string, BatchLoader> byName;
};

} // namespace

BatchLoader& BatchLoader::named(std::string_view name) {
    return instance<NamedLoaders>().byName[std::string(name)];
}

std::shared_ptr<LoadItem> BatchLoader::add(const Address& address, LoadKind kind, std::string id) {
    auto item = std::make_shared<LoadItem>(id.empty() ? address.text() : std::move(id), address, kind);
    _items[item->id()] = item;
    _unfinished.push_back(item);
    advanceLater();
    return item;
}

void BatchLoader::start(int connections) {
    // With a limit of zero, `advance` would start nothing and a batch with items would never end.
    _connections = std::max(connections, 1);
    _running = true;
    advanceLater();
}

void BatchLoader::whenComplete(Owner owner, std::function<void()> call) {
    std::erase_if(_waiters, [](const Waiter& waiter) { return !waiter.owner.waiting(); });
    _waiters.push_back({std::move(owner), std::move(call)});
}

std::shared_ptr<LoadItem> BatchLoader::find(std::string_view id) const {
    const auto found = _items.find(id);
    return found == _items.end() ? nullptr : found->second;
}

bool BatchLoader::isLoaded(std::string_view id) const {
    const auto item = find(id);
    return item && item->loaded();
}

std::shared_ptr<LoadItem> BatchLoader::take(std::string_view id) {
    auto item = find(id);
    if (!item)
        return nullptr;
    _items.erase(item->id());
    if (std::erase(_unfinished, item) > 0) {
        item->cancelPending();
        // Gives its place to the next item, or completes the batch if this was the last.
        advanceLater();
    }
    return item;
}

void BatchLoader::removeAll() {
    for (const auto& item : std::exchange(_unfinished, {}))
        item->cancelPending();
    _items.clear();
    advanceLater();
}

void BatchLoader::advanceLater() {
    if (_running && !_nextAdvance.active())
        _nextAdvance = eventLoop().post(this, [this] { advance(); });
}

void BatchLoader::advance() {
    if (!_running)
        return;

    // Items start in order, so those that may be loading are the first of the unfinished.
    for (int index = 0; index < _connections && index < std::ssize(_unfinished); ++index) {
        const auto& item = _unfinished[index];
        // With two connections and A, B, C queued, A and B start; once A arrives, B is skipped
        // here as already loading and C starts.
        if (item->_state != LoadItem::State::Queued)
            continue;
        item->_state = LoadItem::State::Loading;
        // The item owns the request, which calls back only while its owner lives, so a plain
        // pointer to it is enough.
        http().get(item, item->address(), [weak = Weak(this), item = item.get()](Result<std::string> body) {
            if (const auto self = weak.lock())
                self->onArrived(shared(item), std::move(body));
        });
    }
    if (!_unfinished.empty())
        return;

    // Cleared before the calls, as a waiter may start the next batch or wait for it.
    _running = false;
    _finishedInBatch = 0;
    for (const Waiter& waiter : std::exchange(_waiters, {})) {
        if (const auto pin = waiter.owner.lock())
            waiter.call();
    }
}

void BatchLoader::onArrived(const std::shared_ptr<LoadItem>& item, Result<std::string> body) {
    std::erase(_unfinished, item);
    ++_finishedInBatch;
    item->finish(std::move(body));
    // Worked out after the item's callbacks, which may queue more: three done and one left give
    // 0.75, or 0.6 if a callback added another.
    onProgress.dispatch(static_cast<double>(_finishedInBatch) / (_finishedInBatch + std::ssize(_unfinished)));
    _nextAdvance.cancel();
    advance();
}

} // namespace vesko
