#pragma once

#include "platform/vg/DisplayObject.h"

#include <variant>

namespace vesko::halloween {

/// Remembers the listeners of some objects, so that they can be taken off for a while and put back.
class EventListenerProxy {
public:
    /// An object, or the name of one.
    using Match = std::variant<const vg::DisplayObject*, std::string_view>;

    /// The object of the first matching entry; null when there is none.
    std::shared_ptr<vg::DisplayObject> get(Match match) const;
    /// False when the object is already held.
    bool add(std::shared_ptr<vg::DisplayObject> object);
    /// With `detach`, its recorded listeners come off the object too. False when the object is not held.
    bool remove(const vg::DisplayObject* object, bool detach = false);

    /// Records the listener in the first matching entry and registers it. False when nothing matches.
    template <class Data, class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    bool addEventListener(Match match, EventKey<Data> key, T* owner, Method method) {
        return record(match, key.name, [key, owner = Weak(owner), method](vg::DisplayObject& object, bool attach) {
            if (owner && attach)
                object.addEventListener(key, owner.get(), method);
            else if (owner)
                object.removeEventListener(key, owner.get(), method);
        });
    }

    /// Takes every recorded listener for that event off the first object of that name; the record keeps them.
    template <class Data>
    bool removeEventListener(std::string_view name, EventKey<Data> key) {
        return detachType(name, key.name);
    }

    /// These two act on every matching entry, and leave the record as it is.
    void restoreListeners(Match match) { setAttached(match, true); }
    void removeListeners(Match match) { setAttached(match, false); }

private:
    using Switch = std::function<void(vg::DisplayObject& object, bool attach)>;

    struct Recorded {
        std::string type;
        Switch setAttached;
    };
    struct Entry {
        bool matches(Match match) const;

        std::shared_ptr<vg::DisplayObject> object;
        std::vector<Recorded> listeners;
    };

    /// The number of entries when there is no match.
    std::size_t indexOf(Match match) const;
    bool record(Match match, std::string_view type, Switch listener);
    bool detachType(std::string_view name, std::string_view type);
    void setAttached(Match match, bool attach);

    std::vector<Entry> _entries;
};

} // namespace vesko::halloween
