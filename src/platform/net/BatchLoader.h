#pragma once

#include "platform/core/Signal.h"
#include "platform/core/Task.h"
#include "platform/net/LoadItem.h"

#include <map>

namespace vesko {

/// Downloads queued items a few at a time, and keeps them by id until they are taken or removed.
///
/// A batch runs from `start` until no item is left to load, those queued meanwhile included. It completes even when
/// items fail or there are none, and never inside the call that started it.
class BatchLoader final : public Object {
public:
    static constexpr int DEFAULT_CONNECTIONS = 10;

    /// The running app's loader of that name, made on first use.
    static BatchLoader& named(std::string_view name);

    /// An empty id stands for the address's text. An earlier item of the same id can no longer be found, but still
    /// tells those who wait for it.
    std::shared_ptr<LoadItem> add(const Address& address, LoadKind kind, std::string id = {});
    /// While running, only changes the limit.
    void start(int connections = DEFAULT_CONNECTIONS);
    bool isRunning() const { return _running; }

    /// Calls back once, when the running or else the next batch completes, unless the owner has ended by then.
    void whenComplete(Owner owner, std::function<void()> call);
    /// After each item: the share of the batch that is done, from 0 to 1.
    Signal<double> onProgress;

    /// Null when there is no such item, whatever its state.
    std::shared_ptr<LoadItem> find(std::string_view id) const;
    bool isLoaded(std::string_view id) const;
    /// Takes the item out of the loader, and stops its download if that is not over.
    std::shared_ptr<LoadItem> take(std::string_view id);
    void removeAll();

private:
    struct Waiter {
        Owner owner;
        std::function<void()> call;
    };

    void advanceLater();
    void advance();
    void onArrived(const std::shared_ptr<LoadItem>& item, Result<std::string> body);

    std::map<std::string, std::shared_ptr<LoadItem>, std::less<>> _items;
    /// Queued or loading, in order.
    std::vector<std::shared_ptr<LoadItem>> _unfinished;
    std::vector<Waiter> _waiters;
    TaskHandle _nextAdvance;
    int _connections = DEFAULT_CONNECTIONS;
    int _finishedInBatch = 0;
    bool _running = false;
};

} // namespace vesko
