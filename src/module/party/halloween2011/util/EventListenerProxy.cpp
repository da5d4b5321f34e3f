/*
 * Keeps a list of objects, each with switches that can register or unregister one listener.
 * Attaching and detaching run these switches and leave them in the list, which is what makes a
 * later restore possible. Lookups take an object or a name.
 */
#include "module/party/halloween2011/util/EventListenerProxy.h"

#include <algorithm>

namespace vesko::halloween {

bool EventListenerProxy::Entry::matches(Match match) const {
    // Variants are equal only when they hold the same alternative, so a pointer never equals a
    // name and both kinds of match can share this test.
    return match == Match(object.get()) || match == Match(std::string_view(object->name()));
}

std::size_t EventListenerProxy::indexOf(Match match) const {
    return std::ranges::find_if(_entries, [&](const Entry& entry) { return entry.matches(match); }) - _entries.begin();
}

std::shared_ptr<vg::DisplayObject> EventListenerProxy::get(Match match) const {
    const std::size_t index = indexOf(match);
    return index < _entries.size() ? _entries[index].object : nullptr;
}

bool EventListenerProxy::add(std::shared_ptr<vg::DisplayObject> object) {
    // Only the same object counts as a duplicate. Two objects may share a name, and a lookup by
    // name then finds the one added first.
    if (!object || get(object.get()))
        return false;
    _entries.push_back({std::move(object), {}});
    return true;
}

bool EventListenerProxy::remove(const vg::DisplayObject* object, bool detach) {
    // This must come before the erase, which destroys the switches needed to unregister the
    // listeners.
    if (detach)
        removeListeners(object);
    return std::erase_if(_entries, [&](const Entry& entry) { return entry.matches(object); }) > 0;
}

bool EventListenerProxy::record(Match match, std::string_view type, Switch listener) {
    const std::size_t index = indexOf(match);
    if (index == _entries.size())
        return false;
    // The switch is used before it is moved into the record below.
    listener(*_entries[index].object, true);
    _entries[index].listeners.push_back({std::string(type), std::move(listener)});
    return true;
}

bool EventListenerProxy::detachType(std::string_view name, std::string_view type) {
    const std::size_t index = indexOf(name);
    if (index == _entries.size())
        return false;
    for (const Recorded& listener : _entries[index].listeners) {
        if (listener.type == type)
            listener.setAttached(*_entries[index].object, false);
    }
    // True means that the name was found, even if no listener of that type was recorded.
    return true;
}

void EventListenerProxy::setAttached(Match match, bool attach) {
    for (const Entry& entry : _entries) {
        if (!entry.matches(match))
            continue;
        for (const Recorded& listener : entry.listeners)
            listener.setAttached(*entry.object, attach);
    }
}

} // namespace vesko::halloween
