#include "client/net/LorvaneClient.h"

#include "client/entity/WireValues.h"
#include "client/net/MessageValues.h"
#include "client/net/Payload.h"
#include "platform/core/Faults.h"
#include "platform/core/Timers.h"
#include "platform/io/Md5.h"
#include "platform/io/Xml.h"
#include "platform/net/MessageSocket.h"

#include <fmt/core.h>

#include <span>

namespace vesko {

LorvaneClient::LorvaneClient() {
    initHandlerMap();
}

LorvaneClient::~LorvaneClient() {
    close();
}

void LorvaneClient::initHandlerMap() {
    using namespace ClientEvent;
    const std::span<const wire::Row* const> groups[] = {
        SESSION_MESSAGES, ROOM_MESSAGES,       CHAT_MESSAGES, BUDDY_MESSAGES,
        ITEM_MESSAGES,    MODERATION_MESSAGES, GAME_MESSAGES, ACCOUNT_MESSAGES,
    };
    for (const auto group : groups) {
        for (const wire::Row* row : group)
            _handlerMap[row->tag] = row;
    }
}

void LorvaneClient::connect(std::string_view host, std::uint32_t port) {
    close();
    _socket = std::make_shared<MessageSocket>();
    _socket->onMessage.add(this, &LorvaneClient::onData);
    _socket->onConnect.add(this, [this] { raise(ClientEvent::ON_CONNECT); });
    _socket->onClose.add(this, [this] { raise(ClientEvent::ON_CLOSE); });
    _socket->onIoError.add(this,
                           [this](std::string_view report) { raise(ClientEvent::IO_ERROR, std::string(report)); });
    _socket->onSecurityError.add(
        this, [this](std::string_view report) { raise(ClientEvent::SECURITY_ERROR, std::string(report)); });
    _socket->connect(host, port);
}

bool LorvaneClient::isConnected() const {
    return _socket && _socket->connected();
}

void LorvaneClient::close() {
    if (_socket)
        _socket->close();
}

void LorvaneClient::send(std::string_view payload) {
    if (!isConnected())
        return;
    _socket->send(assemble(payload));
    ++_requestCount;
}

void LorvaneClient::sendIfComplete(const OptionalText& payload) {
    if (payload)
        send(*payload);
}

std::string LorvaneClient::assemble(std::string_view payload) const {
    const std::string time = std::to_string(timers().now() + _requestCount);
    const std::string counter = std::to_string(_requestCount);
    // This covers only the payload's first few characters, and the servers reckon on exactly that.
    const std::string digest = md5Hex(merge(time, payload) + _hashKey + counter);
    return wire::payload("d", {{"t", time}, {"c", digest}, {"r", counter}}, payload);
}

std::string LorvaneClient::merge(std::string_view first, std::string_view second) {
    std::string merged;
    for (std::size_t index = 0; index < std::min(first.size(), second.size()); ++index) {
        merged += first[index];
        merged += second[index];
    }
    return merged;
}

void LorvaneClient::onData(std::string_view text) {
    const std::optional<XmlDocument> document = XmlDocument::parse(text, XmlDocument::Form::Message);
    if (!document)
        return;
    const pugi::xml_node message = document->firstNode();
    const auto handler = _handlerMap.find(wire::tagOf(message));
    if (handler == _handlerMap.end() || !handler->second)
        return;

    // Either way only this message is lost. The connection stays open, and the listener stays registered.
    const wire::Row& row = *handler->second;
    std::optional<wire::MessageValues> values;
    try {
        values.emplace(row, message);
    } catch (const ReadError&) {
        return;
    } catch (const std::exception& error) {
        faults().report(fmt::format("reading \"{}\"", row.tag), error.what());
        return;
    }
    try {
        fanOut(row, values->addresses(), true);
    } catch (const std::exception& error) {
        faults().report(fmt::format("a listener of \"{}\"", row.tag), error.what());
    }
}

void LorvaneClient::raise(const wire::Incoming<>& event) {
    fanOut(event, nullptr, false);
}

void LorvaneClient::raise(const wire::Incoming<std::string>& event, std::string report) {
    void* const values[] = {&report};
    fanOut(event, values, false);
}

void LorvaneClient::fanOut(const wire::Row& row, void* const* values, bool withCallbackArgs) {
    // Logging out drops the connection from inside one of its listeners.
    const auto self = weak_from_this().lock();

    // Any listener may change the list, set it aside or change the extras, so each step looks at them afresh.
    const std::shared_ptr<ListenerList>& list = _listenerListTable.find(row.tag);
    struct Walk {
        LorvaneClient& client;
        ~Walk() {
            if (--client._walking == 0)
                client.pruneLater();
        }
    } walk{(++_walking, *this)};
    bool allAlive = true;
    for (std::size_t index = 0; list && index < list->size(); ++index) {
        const std::shared_ptr<const MessageListener> listener = (*list)[index];
        std::optional<CallbackArgs> extras;
        if (const auto entry = _callBackArgsMap.find(row.tag); withCallbackArgs && entry != _callBackArgsMap.end())
            extras = entry->second;
        allAlive &= listener->call(row, values, extras ? &*extras : nullptr);
    }
    if (list && !allAlive)
        std::erase_if(*list, [](const auto& listener) { return !listener->id().alive(); });
}

void LorvaneClient::add(std::string_view tag, std::shared_ptr<const MessageListener> listener) {
    prune(tag);
    _listenerListTable.add(tag, std::move(listener));
}

void LorvaneClient::prune(std::string_view tag) {
    // A message walks its list by index, which a listener that has gone still holds its place in until the walk ends.
    if (_walking == 0)
        _listenerListTable.removeEnded(tag);
    else
        _pruneLater.emplace(tag);
}

void LorvaneClient::pruneLater() {
    for (const std::string& tag : std::exchange(_pruneLater, {}))
        _listenerListTable.removeEnded(tag);
}

void LorvaneClient::remove(std::string_view tag, const ListenerId& id) {
    _listenerListTable.remove(tag, id);
}

void LorvaneClient::removeListeners(std::string_view tag, const Object* owner) {
    _listenerListTable.removeOwnedBy(tag, owner);
}

void LorvaneClient::removeListenersOf(const Object* owner) {
    _listenerListTable.removeOwnedBy(owner);
}

void LorvaneClient::removeAllListener() {
    for (const auto& [tag, row] : _handlerMap) {
        if (row)
            _listenerListTable.clear(tag);
    }
}

void LorvaneClient::clearListeners(const std::vector<std::string_view>& tags) {
    for (const std::string_view tag : tags)
        _listenerListTable.clear(tag);
}

void LorvaneClient::suppressCurrentListeners(std::string_view tag) {
    _suppressedList.set(tag, _listenerListTable.find(tag));
    _listenerListTable.set(tag, nullptr);
}

void LorvaneClient::restoreCurrentListeners(std::string_view tag) {
    _listenerListTable.set(tag, _suppressedList.find(tag));
    _suppressedList.set(tag, nullptr);
}

std::shared_ptr<ListenerList> LorvaneClient::getListenerList(std::string_view tag) const {
    return _listenerListTable.find(tag);
}

void LorvaneClient::setListenerList(std::string_view tag, std::shared_ptr<ListenerList> list) {
    _listenerListTable.set(tag, std::move(list));
}

void LorvaneClient::setCallbackArgs(std::string_view tag, std::optional<CallbackArgs> args) {
    if (args)
        _callBackArgsMap.insert_or_assign(std::string(tag), std::move(*args));
    else
        _callBackArgsMap.erase(std::string(tag));
}

} // namespace vesko
