#pragma once

#include "client/net/Outgoing.h"

namespace vesko {

/// A new account, with its session key.
namespace RegisterRequest {

using wire::Outgoing, wire::content, wire::integer, wire::text;

inline constexpr Outgoing REGISTER_USER_SESSION_KEY{"reg.ussk",    text("un"), text("pw"), integer("dm"), integer("dd"),
                                                    integer("dy"), text("la"), text("em"), text("gn"),    text("cm"),
                                                    text("ad1"),   content(),  content()};

} // namespace RegisterRequest
} // namespace vesko
