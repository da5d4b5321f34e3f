#pragma once

#include "client/net/MessageSource.h"

#include <span>

namespace vesko {

class EntityFactory;
class LorvaneClient;

/// The base of a client that adds one feature's messages to a connection. It writes the feature's rows into the
/// connection's handler table, registers listeners in the connection's own lists, and sends through it.
///
/// The rows stay in the table after the client has gone, until deInitHandlerMap() or the end of the connection.
class FeatureClient : public MessageSource {
public:
    FeatureClient(const FeatureClient&) = delete;
    FeatureClient& operator=(const FeatureClient&) = delete;

    ListenerTable& listenerListTable() const;
    CallbackArgsMap& callBackArgsMap() const;

    void removeListeners(std::string_view tag, const Object* owner) override;
    /// Removes the listeners that were added through this client, and no others.
    void removeAllListener();

    void initHandlerMap();
    /// Leaves the feature's tags unheard, also those that the connection heard by itself before.
    void deInitHandlerMap();

protected:
    FeatureClient(std::shared_ptr<LorvaneClient> connection, std::span<const wire::Row* const> messages,
                  const EntityFactory* converter);

    void send(std::string_view payload);
    void sendIfComplete(const OptionalText& payload);

private:
    void add(std::string_view tag, std::shared_ptr<const MessageListener> listener) override;
    void remove(std::string_view tag, const ListenerId& id) override;

    std::shared_ptr<LorvaneClient> _lorvaneClient;
    std::span<const wire::Row* const> _messages;
    /// Kept for callers. A row knows the readers of its own records.
    const EntityFactory* _baseEntityConverter;
    ListenerTable _clientListenerListTable;
};

} // namespace vesko
