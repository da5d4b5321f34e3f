#pragma once

#include "client/net/Outgoing.h"

namespace vesko {

/// The balances: "sb" is stars and "scb" ("star cash") is eCoins.
namespace UserModuleRequest {

using wire::Outgoing;

inline constexpr Outgoing USER_GET_ALL_FUND_BALANCE{"usr.gfb"};
inline constexpr Outgoing USER_GET_STAR_BALANCE{"usr.gsb"};
inline constexpr Outgoing USER_GET_STAR_CASH_BALANCE{"usr.gscb"};

} // namespace UserModuleRequest
} // namespace vesko
