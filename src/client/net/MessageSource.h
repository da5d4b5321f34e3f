#pragma once

#include "client/net/ListenerTable.h"

#include <unordered_map>

namespace vesko {

/// The row that reads each tag. A tag without one is not heard. An entry points at a constant, so it stays good after
/// the feature client that wrote it has gone.
using HandlerMap = std::unordered_map<std::string_view, const wire::Row*>;
using CallbackArgsMap = std::map<std::string, CallbackArgs, std::less<>>;

/// Where messages are listened for: a connection, or a feature client on one.
///
///     client->addListener(ClientEvent::ROOM_USER_MOVED, this, &World::onUserMoved);
///     void World::onUserMoved(const std::string& userName, const std::string& roomName, int x, int y);
///
/// A listener takes all the values of its row, or none. The owner is held weakly. Unlike display events, a message
/// walks the live list by index: a listener added meanwhile is called too, and when one removes itself, the next one
/// misses that message.
class MessageSource {
public:
    virtual ~MessageSource() = default;

    /// Adding the same member function of the same owner again changes nothing.
    template <class T, class... Values, wire::ListenerFor<T, Values...> Operation>
    void addListener(const wire::Incoming<Values...>& message, T* owner, Operation operation) {
        add(message, std::make_shared<const MessageListener>(message, owner, std::move(operation)));
    }

    template <class Method>
    void removeListener(std::string_view tag, const Object* owner, Method method) {
        remove(tag, ListenerId(owner, method));
    }

    /// Removes all the owner's listeners of the tag, lambdas included.
    virtual void removeListeners(std::string_view tag, const Object* owner) = 0;

protected:
    virtual void add(std::string_view tag, std::shared_ptr<const MessageListener> listener) = 0;
    virtual void remove(std::string_view tag, const ListenerId& id) = 0;
};

} // namespace vesko
