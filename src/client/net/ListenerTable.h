#pragma once

#include "client/net/MessageListener.h"

#include <map>

namespace vesko {

using ListenerList = std::vector<std::shared_ptr<const MessageListener>>;

/// An ordered list of listeners per tag. A tag has no list until its first listener is added.
class ListenerTable {
public:
    /// The live list; null when the tag has none. Once a tag has had a list, the reference follows whatever is set.
    const std::shared_ptr<ListenerList>& find(std::string_view tag) const;
    /// Replaces the tag's list; null leaves it without one.
    void set(std::string_view tag, std::shared_ptr<ListenerList> list);

    /// Appends the listener unless an equal one is there.
    void add(std::string_view tag, std::shared_ptr<const MessageListener> listener);
    void remove(std::string_view tag, const ListenerId& id);
    void removeOwnedBy(std::string_view tag, const Object* owner);
    void removeOwnedBy(const Object* owner);
    /// Takes out every listener that `other` holds under the same tag.
    void removeAllOf(const ListenerTable& other);
    /// Takes out the tag's listeners whose owners have gone or dropped them.
    void removeEnded(std::string_view tag);
    /// Empties the tag's list in place.
    void clear(std::string_view tag);

private:
    std::map<std::string, std::shared_ptr<ListenerList>, std::less<>> _lists;
};

} // namespace vesko
