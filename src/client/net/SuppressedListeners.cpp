#include "client/net/SuppressedListeners.h"

#include "client/net/LorvaneClient.h"

namespace vesko {

SuppressedListeners::SuppressedListeners(LorvaneClient& connection, std::string_view tag)
    : _connection(&connection), _tag(tag), _aside(connection.getListenerList(tag)) {
    connection.setListenerList(tag, nullptr);
}

SuppressedListeners::SuppressedListeners(SuppressedListeners&& other) noexcept
    : _connection(std::exchange(other._connection, {})), _tag(std::move(other._tag)), _aside(std::move(other._aside)) {}

SuppressedListeners& SuppressedListeners::operator=(SuppressedListeners&& other) noexcept {
    if (this != &other) {
        restore();
        _connection = std::exchange(other._connection, {});
        _tag = std::move(other._tag);
        _aside = std::move(other._aside);
    }
    return *this;
}

void SuppressedListeners::restore() {
    if (const auto connection = std::exchange(_connection, {}).lock())
        connection->setListenerList(_tag, std::move(_aside));
    _aside = nullptr;
}

} // namespace vesko
