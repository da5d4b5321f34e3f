#pragma once

#include "client/net/Outgoing.h"

namespace vesko {

/// Inventories, catalogues, purchases, stickers and balances.
namespace ClientRequest {

using wire::Outgoing, wire::integer, wire::text;

inline constexpr Outgoing GET_USER_INVENTORY{"us.gt.in", text("ne1")};
inline constexpr Outgoing GET_USER_ASSET_LIST{"usr.ast.ls", text("ne1")};
inline constexpr Outgoing GET_USER_CATALOG_LIST{"gt.usr.ct", text("ne1")};
inline constexpr Outgoing GET_USER_ASSET_CATALOG{"us.ct.gt"};
inline constexpr Outgoing GET_CATALOG{"ct.gt", text("cn")};
inline constexpr Outgoing SAVE_CATALOG{"ct.sv", text("an"), text("at")};
inline constexpr Outgoing BUY_ASSET{"ast.by", integer("ai")};
inline constexpr Outgoing BUY_FURNITURE{"fur.by", integer("ai")};
inline constexpr Outgoing BUY_CREATURE{"cre.by", integer("ai")};
inline constexpr Outgoing UPGRADE_ROOM{"ast.by.ur", integer("ai")};
inline constexpr Outgoing BUY_RARE_ASSET{"ast.rby", integer("in1"), integer("in2"), integer("in3")};
inline constexpr Outgoing GET_ASSET{"ast.gt", text("ne1")};
inline constexpr Outgoing REMOVE_ASSET{"ast.rm", integer("ui"), text("sc")};
inline constexpr Outgoing MOVE_ASSET{"ast.mv", integer("ui"), text("sc"), text("tc")};
inline constexpr Outgoing MOVE_USER_ASSET{"ast.mvua", integer("ui"), text("tc")};
inline constexpr Outgoing MARK_USER_ASSET_INVENTORY_CODE{"ast.muaic", integer("ui"), integer("in1")};
inline constexpr Outgoing CHECK_CREATURE{"cre.ck"};
inline constexpr Outgoing GET_NEW_STICKER_COUNT{"gt.nsc"};
inline constexpr Outgoing CHECK_FREE_STICKER_STATUS{"stc.ck.st", text("ne1")};
inline constexpr Outgoing GET_FREE_STICKER{"stc.ast.gt", text("ne1")};
inline constexpr Outgoing USER_FUND_BALANCE{"usr.fb"};
inline constexpr Outgoing GET_USER_FULL_BALANCE{"gt.usr.ful.bal"};

} // namespace ClientRequest
} // namespace vesko
