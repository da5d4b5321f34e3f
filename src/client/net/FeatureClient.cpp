#include "client/net/FeatureClient.h"

#include "client/net/LorvaneClient.h"

namespace vesko {

FeatureClient::FeatureClient(std::shared_ptr<LorvaneClient> connection, std::span<const wire::Row* const> messages,
                             const EntityFactory* converter)
    : _lorvaneClient(std::move(connection)), _messages(messages), _baseEntityConverter(converter) {
    initHandlerMap();
}

ListenerTable& FeatureClient::listenerListTable() const {
    return _lorvaneClient->listenerListTable();
}

CallbackArgsMap& FeatureClient::callBackArgsMap() const {
    return _lorvaneClient->callBackArgsMap();
}

void FeatureClient::add(std::string_view tag, std::shared_ptr<const MessageListener> listener) {
    _lorvaneClient->prune(tag);
    _clientListenerListTable.removeEnded(tag);
    listenerListTable().add(tag, listener);
    _clientListenerListTable.add(tag, std::move(listener));
}

void FeatureClient::remove(std::string_view tag, const ListenerId& id) {
    if (!listenerListTable().find(tag))
        return;
    listenerListTable().remove(tag, id);
    _clientListenerListTable.remove(tag, id);
}

void FeatureClient::removeListeners(std::string_view tag, const Object* owner) {
    if (!listenerListTable().find(tag))
        return;
    listenerListTable().removeOwnedBy(tag, owner);
    _clientListenerListTable.removeOwnedBy(tag, owner);
}

void FeatureClient::removeAllListener() {
    listenerListTable().removeAllOf(_clientListenerListTable);
}

void FeatureClient::initHandlerMap() {
    for (const wire::Row* row : _messages)
        _lorvaneClient->handlerMap()[row->tag] = row;
}

void FeatureClient::deInitHandlerMap() {
    for (const wire::Row* row : _messages)
        _lorvaneClient->handlerMap().erase(row->tag);
}

void FeatureClient::send(std::string_view payload) {
    _lorvaneClient->send(payload);
}

void FeatureClient::sendIfComplete(const OptionalText& payload) {
    _lorvaneClient->sendIfComplete(payload);
}

} // namespace vesko
