#pragma once

#include "client/net/messages/AccountMessages.h"
#include "client/net/messages/BuddyMessages.h"
#include "client/net/messages/ChatMessages.h"
#include "client/net/messages/GameMessages.h"
#include "client/net/messages/ItemMessages.h"
#include "client/net/messages/ModerationMessages.h"
#include "client/net/messages/RoomMessages.h"
#include "client/net/messages/SessionMessages.h"

/// Everything that can be listened for on a connection: the messages of the tables above, and its own four events.
namespace vesko::ClientEvent {

inline constexpr Incoming ON_CONNECT{"ON_CONNECT"};
/// The server or the network ended the stream. Closing it from this side raises nothing.
inline constexpr Incoming ON_CLOSE{"ON_CLOSE"};
/// Listeners of the two errors get the platform's report.
inline constexpr Incoming IO_ERROR{"IO_ERROR", text("report")};
inline constexpr Incoming SECURITY_ERROR{"SECURITY_ERROR", text("report")};

} // namespace vesko::ClientEvent
