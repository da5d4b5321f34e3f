#include "client/net/ListenerTable.h"

#include <algorithm>

namespace vesko {
namespace {

/// A lambda has no identity of its own, so it is known by its entry.
auto equalTo(const std::shared_ptr<const MessageListener>& listener) {
    return [listener](const auto& entry) { return entry == listener || entry->id() == listener->id(); };
}

} // namespace

const std::shared_ptr<ListenerList>& ListenerTable::find(std::string_view tag) const {
    static const std::shared_ptr<ListenerList> NONE;
    const auto entry = _lists.find(tag);
    return entry == _lists.end() ? NONE : entry->second;
}

void ListenerTable::set(std::string_view tag, std::shared_ptr<ListenerList> list) {
    _lists.insert_or_assign(std::string(tag), std::move(list));
}

void ListenerTable::add(std::string_view tag, std::shared_ptr<const MessageListener> listener) {
    std::shared_ptr<ListenerList>& list = _lists[std::string(tag)];
    if (!list)
        list = std::make_shared<ListenerList>();
    if (std::ranges::none_of(*list, equalTo(listener)))
        list->push_back(std::move(listener));
}

void ListenerTable::remove(std::string_view tag, const ListenerId& id) {
    if (const auto list = find(tag))
        std::erase_if(*list, [&](const auto& entry) { return entry->id() == id; });
}

void ListenerTable::removeOwnedBy(std::string_view tag, const Object* owner) {
    if (const auto list = find(tag))
        std::erase_if(*list, [&](const auto& entry) { return entry->id().ownedBy(owner); });
}

void ListenerTable::removeOwnedBy(const Object* owner) {
    for (const auto& [tag, list] : _lists)
        removeOwnedBy(tag, owner);
}

void ListenerTable::removeAllOf(const ListenerTable& other) {
    for (const auto& [tag, theirs] : other._lists) {
        const auto list = find(tag);
        if (!list || !theirs)
            continue;
        for (const auto& listener : *theirs)
            std::erase_if(*list, equalTo(listener));
    }
}

void ListenerTable::removeEnded(std::string_view tag) {
    if (const auto list = find(tag))
        std::erase_if(*list, [](const auto& entry) { return !entry->id().alive(); });
}

void ListenerTable::clear(std::string_view tag) {
    if (const auto list = find(tag))
        list->clear();
}

} // namespace vesko
