#pragma once

#include "client/net/ListenerTable.h"

namespace vesko {

class LorvaneClient;

/// The listeners of one tag on a connection, set aside so that only those added meanwhile hear it. When this ends,
/// they come back, once, and those added meanwhile go. Ending it after the connection has gone does nothing.
class SuppressedListeners {
public:
    SuppressedListeners() = default;
    SuppressedListeners(LorvaneClient& connection, std::string_view tag);
    SuppressedListeners(SuppressedListeners&& other) noexcept;
    SuppressedListeners& operator=(SuppressedListeners&& other) noexcept;
    ~SuppressedListeners() { restore(); }

    /// Brings the listeners back now; afterwards this is empty.
    void restore();

private:
    Weak<LorvaneClient> _connection;
    std::string _tag;
    std::shared_ptr<ListenerList> _aside;
};

} // namespace vesko
