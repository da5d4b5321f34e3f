/*
 * Keeps one list of listener entries and carries an event through it, then through the lists of
 * the parents if it bubbles. The list may change while a listener runs, so dispatch works on
 * pinned dispatchers and on a copy of the matching entries, and removal goes through dropIf.
 * Entries whose owner is gone stay in the list, silent, until the next add sweeps them out.
 */
#include "platform/core/EventDispatcher.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vesko {
namespace {

/// A lambda may hold the last reference to something whose destructor comes back to the list, so what is taken out is
/// destroyed only when the list is whole again.
template <class Entries, class Predicate>
void dropIf(Entries& entries, Predicate matches) {
    Entries dropped;
    std::ranges::copy_if(entries, std::back_inserter(dropped), matches);
    std::erase_if(entries, matches);
}

} // namespace

void EventDispatcher::add(std::string_view type, const ListenerId& id, std::function<void(Event&)> call) {
    // Must come before the search for a duplicate: ids compare equal even if the owner has dropped
    // its listeners in between, so a dead entry would keep the same method from being added again.
    dropIf(_entries, [](const auto& entry) { return !entry->id.alive(); });
    if (std::ranges::none_of(_entries, [&](const auto& entry) { return entry->id == id && entry->type == type; }))
        _entries.push_back(std::make_shared<const Entry>(Entry{std::string(type), id, std::move(call)}));
}

void EventDispatcher::remove(std::string_view type, const ListenerId& id) {
    dropIf(_entries, [&](const auto& entry) { return entry->id == id && entry->type == type; });
}

void EventDispatcher::removeType(std::string_view type) {
    dropIf(_entries, [&](const auto& entry) { return entry->type == type; });
}

void EventDispatcher::removeEventListeners(const Object* owner) {
    dropIf(_entries, [&](const auto& entry) { return entry->id.ownedBy(owner); });
}

void EventDispatcher::removeEventListeners() {
    dropIf(_entries, [](const auto&) { return true; });
}

bool EventDispatcher::hasType(std::string_view type) const {
    return std::ranges::any_of(_entries, [&](const auto& entry) { return entry->type == type && entry->id.alive(); });
}

bool EventDispatcher::dispatch(Event& event) {
    // The way up is fixed first: a listener may take the sender off its parent.
    std::vector<std::shared_ptr<EventDispatcher>> way;
    // For an event that does not bubble, this loop runs once.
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

// A listener added during the calls waits for the next dispatch. One removed by an earlier
// listener is still called, as long as its owner lives and has not dropped its listeners.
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
