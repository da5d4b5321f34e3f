#pragma once

#include "client/net/Incoming.h"

namespace vesko {

/// The balances: "sb" is stars and "scb" ("star cash") is eCoins.
namespace UserModuleServerEvent {

using wire::Incoming, wire::integer, wire::integerOr;

inline constexpr Incoming USER_GET_ALL_FUND_BALANCE{"usr.gfb.ok", integer("sb"), integer("scb")};
/// Some servers put the stars into "scb" here.
inline constexpr Incoming USER_GET_STAR_BALANCE{"usr.gsb.ok", integerOr("sb", "scb")};
inline constexpr Incoming USER_GET_STAR_CASH_BALANCE{"usr.gscb.ok", integer("scb")};

inline constexpr const wire::Row* MESSAGES[] = {
    &USER_GET_ALL_FUND_BALANCE,
    &USER_GET_STAR_BALANCE,
    &USER_GET_STAR_CASH_BALANCE,
};

} // namespace UserModuleServerEvent
} // namespace vesko
