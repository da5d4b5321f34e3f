#include "platform/core/EventDispatcher.h"

#include <algorithm>
#include <utility>

namespace vesko {

void EventDispatcher::add(std::string_view type, const ListenerId& id, std::function<void(Event&)> call) {
    std::erase_if(_entries, [](const auto& entry) { return !entry->id.alive(); });
    if (std::ranges::none_of(_entries, [&](const auto& entry) { return entry->id == id && entry->type == type; }))
        _entries.push_back(std::make_shared<const Entry>(Entry{std::string(type), id, std::move(call)}));
}

void EventDispatcher::remove(std::string_view type, const ListenerId& id) {
    std::erase_if(_entries, [&](const auto& entry) { return entry->id == id && entry->type == type; });
}

void EventDispatcher::removeType(std::string_view type) {
    std::erase_if(_entries, [&](const auto& entry) { return entry->type == type; });
}

void EventDispatcher::removeEventListeners(const Object* owner) {
    std::erase_if(_entries, [&](const auto& entry) { return entry->id.ownedBy(owner); });
}

void EventDispatcher::removeEventListeners() {
    // A lambda may hold the last reference to something whose destructor comes back to this list.
    const auto dropped = std::exchange(_entries, {});
}

bool EventDispatcher::hasType(std::string_view type) const {
    return std::ranges::any_of(_entries, [&](const auto& entry) { return entry->type == type && entry->id.alive(); });
}

bool EventDispatcher::dispatch(Event& event) {
    // The way up is fixed first: a listener may take the sender off its parent.
    std::vector<std::shared_ptr<EventDispatcher>> way;
    for (auto* next = this; next; next = event.bubbles() ? next->bubbleParent() : nullptr) {
        if (auto pinned = shared(next))
            way.push_back(std::move(pinned));
    }

    event._target = this;
    for (const auto& dispatcher : way) {
        dispatcher->callListeners(event);
        if (event._stopped)
            break;
    }
    return !event.defaultPrevented();
}

void EventDispatcher::callListeners(Event& event) {
    std::vector<std::shared_ptr<const Entry>> snapshot;
    std::ranges::copy_if(_entries, std::back_inserter(snapshot),
                         [&](const auto& entry) { return entry->type == event.type(); });

    event._currentTarget = this;
    for (const auto& entry : snapshot) {
        if (const auto pin = entry->id.pin())
            entry->call(event);
        if (event._stoppedAtOnce)
            break;
    }
}

} // namespace vesko
