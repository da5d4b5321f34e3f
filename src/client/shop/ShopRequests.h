#pragma once

#include "client/net/Outgoing.h"

namespace vesko {

/// What the shop asks. "Green stars" are eCoins.
namespace ShopRequest {

using wire::Outgoing, wire::integer, wire::text;

inline constexpr Outgoing BUY_ASSET_BY_NAME{"ast.by.nm", text("ne1")};
inline constexpr Outgoing BUY_ASSET_WITH_GREEN_STAR{"ast.sc.by", integer("ai")};
inline constexpr Outgoing BUY_ASSET_BY_NAME_WITH_GREEN_STAR{"ast.bnsc.by", text("ne1")};
inline constexpr Outgoing BUY_BULK_ASSET{"ast.bulk.by", text("ne1"), text("ne2"), integer("in1")};
inline constexpr Outgoing BUY_BULK_ASSET_WITH_GREEN_STAR{"ast.bulk.sc.by", text("ne1"), text("ne2"), integer("in1")};
inline constexpr Outgoing BUY_MULTIPLE_ASSET{"ast.multi.by", text("ne1"), integer("in1"), text("ne2"), integer("in2")};
inline constexpr Outgoing BUY_MULTIPLE_ASSET_WITH_GREEN_STAR{"ast.multi.sc.by", text("ne1"), integer("in1"),
                                                             text("ne2"), integer("in2")};
inline constexpr Outgoing BUY_LIMITED_ASSET{"ast.la.by", integer("ai")};
inline constexpr Outgoing BUY_LIMITED_ASSET_BY_NAME{"ast.la.byn", text("ne1")};
inline constexpr Outgoing BUY_LIMITED_ASSET_WITH_GREEN_STAR{"ast.la.sc.by", integer("ai")};
inline constexpr Outgoing BUY_LIMITED_ASSET_BY_NAME_WITH_GREEN_STAR{"ast.bnsc.la.by", text("ne1")};
inline constexpr Outgoing BUY_FURNITURE_WITH_GREEN_STAR{"fur.sc.by", integer("ai")};
inline constexpr Outgoing BUY_CREATURE_WITH_GREEN_STAR{"cre.sc.by", integer("ai")};
inline constexpr Outgoing BUY_PET_FOOD{"ptfd.by", integer("ai")};
inline constexpr Outgoing BUY_PET_FOOD_WITH_GREEN_STAR{"ptfd.sc.by", integer("ai")};
inline constexpr Outgoing BUY_PET_EGG{"pegg.by", integer("ai")};
inline constexpr Outgoing BUY_PET_MAGIC_SCROLL_WITH_GREEN_STAR{"petm.sc.by", integer("ai")};
inline constexpr Outgoing BUY_GEM_WITH_GREEN_STAR{"gem.sc.by", integer("ai")};
inline constexpr Outgoing BUY_GEM_WITH_GREEN_STAR_BY_NAME{"gem.sc.byn", text("ne1")};
inline constexpr Outgoing BUY_GAME_ITEM{"gm.itm.by", text("ne2"), integer("in1")};
inline constexpr Outgoing BUY_GAME_ITEM_WITH_GREEN_STAR{"gm.itm.sc.by", text("ne2"), integer("in1")};
inline constexpr Outgoing GET_PET_LOCKED_ITEM{"ast.gt.pli", text("ne1")};
inline constexpr Outgoing SHOP_MAIN{"spm.mn"};
inline constexpr Outgoing UPGRADE_HOME{"up.home", text("ne1")};
inline constexpr Outgoing UPGRADE_HOME_WITH_GREEN_STAR{"up.sc.home", text("ne1")};
inline constexpr Outgoing CHECK_LEVEL_LOCKED_ITEM{"ast.chk.lli", text("ne1")};
inline constexpr Outgoing UPGRADE_ROOM_WITH_GREEN_STAR{"ast.sc.by.ur", integer("ai")};
inline constexpr Outgoing GET_USER_ASSET_IN_CATALOG{"ct.gt.ua", text("cn")};
inline constexpr Outgoing GET_USER_ASSET_PLUS_IN_CATALOG{"ct.gt.uap", text("cn")};
inline constexpr Outgoing GET_CATALOG_BULK{"ct.bulk.gt", text("cn")};
inline constexpr Outgoing GET_CATALOG_BULK_DISCOUNT_INFO{"ct.bulk.di.gt", text("cn"), text("ne1")};
inline constexpr Outgoing GET_CATALOG_EX{"ct.gt.ex", text("cn")};
inline constexpr Outgoing CHANGE_EYE_BY_NAME{"ava.neye.ch", text("ne1")};
inline constexpr Outgoing CHANGE_SKIN_TONE_BY_NAME{"ava.nst.ch", text("ne1")};
inline constexpr Outgoing CHANGE_EYE_WITH_GREEN_STAR{"ava.sc.eye.ch", text("ne1")};
inline constexpr Outgoing GET_ASSET_INFO{"shp.gt.astin", text("ne1"), integer("in1")};
inline constexpr Outgoing CHANGE_SKIN_TONE_WITH_GREEN_STAR{"ava.sc.st.ch", text("ne1")};
inline constexpr Outgoing GET_LIMITED_ASSET_QUANTITY{"sm.gt.ast.qnt", text("ne1")};
inline constexpr Outgoing BUY_FRIENDSHIP_BRACELET_GET_WITH_STAR{"fbct.gt.by.st", integer("ai"), text("ne1")};
inline constexpr Outgoing BUY_FRIENDSHIP_BRACELET_GET_WITH_GREEN_STAR{"fbct.gt.by.gs", integer("ai"), text("ne1")};

} // namespace ShopRequest
} // namespace vesko
