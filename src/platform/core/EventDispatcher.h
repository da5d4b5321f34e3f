#pragma once

#include "platform/core/Event.h"
#include "platform/core/Listener.h"

#include <string>
#include <vector>

namespace vesko {

/// Sends named events to a snapshot of their listeners, in order of registration.
///
/// A listener is an owner and a member function (or a lambda) that takes `()`, `(const Data&)`, `(Event&)` or
/// `(Event&, const Data&)`. It is skipped once its owner is gone, and adding it twice changes nothing.
class EventDispatcher : public Object {
public:
    using Object::Object;

    template <class Data, class T, class Operation>
    void addEventListener(EventKey<Data> key, T* owner, Operation operation) {
        const ListenerId id(owner, operation);
        add(key.name, id, [owner, operation]([[maybe_unused]] Event& event) mutable {
            if constexpr (OperationOf<Operation, T>) {
                callOperation(owner, operation);
            } else if constexpr (OperationOf<Operation, T, const Data&>) {
                if (const Data* data = event.data<Data>())
                    callOperation(owner, operation, *data);
            } else if constexpr (OperationOf<Operation, T, Event&>) {
                callOperation(owner, operation, event);
            } else {
                static_assert(OperationOf<Operation, T, Event&, const Data&>, "the listener does not fit the event");
                if (const Data* data = event.data<Data>())
                    callOperation(owner, operation, event, *data);
            }
        });
    }

    template <class Data, class Method>
    void removeEventListener(EventKey<Data> key, const Object* owner, Method method) {
        remove(key.name, ListenerId(owner, method));
    }

    /// Removes everybody's listeners for one event.
    template <class Data>
    void removeEventListeners(EventKey<Data> key) {
        removeType(key.name);
    }
    /// Removes one owner's listeners for every event.
    void removeEventListeners(const Object* owner);
    void removeEventListeners();

    template <class Data>
    bool hasEventListener(EventKey<Data> key) const {
        return hasType(key.name);
    }

    /// Returns false when a listener has called `preventDefault`.
    template <class Data>
    bool dispatchEvent(EventKey<Data> key, const std::type_identity_t<Data>& data) {
        Event event(key, data);
        return dispatch(event);
    }
    bool dispatchEvent(EventKey<> key) { return dispatchEvent(key, NoData{}); }

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    struct Entry {
        std::string type;
        ListenerId id;
        std::function<void(Event&)> call;
    };

    void add(std::string_view type, const ListenerId& id, std::function<void(Event&)> call);
    void remove(std::string_view type, const ListenerId& id);
    void removeType(std::string_view type);
    bool hasType(std::string_view type) const;
    bool dispatch(Event& event);
    void callListeners(Event& event);

    std::vector<std::shared_ptr<const Entry>> _entries;
};

} // namespace vesko
