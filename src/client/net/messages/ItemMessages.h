#pragma once

#include "client/net/Incoming.h"

namespace vesko {

struct Asset;
struct Catalog;
struct UserAsset;
struct UserCatalog;

/// Inventories, catalogues, purchases, stickers and balances.
namespace ClientEvent {

using wire::Incoming, wire::integer, wire::list, wire::record, wire::text;

inline constexpr Incoming USER_INVENTORY{"us.gt.in", list<UserAsset>("ua")};
inline constexpr Incoming USER_ASSET_LIST{"usr.ast.ls", list<UserAsset>("ua")};
inline constexpr Incoming USER_CATALOG_LIST{"gt.usr.ct", list<UserCatalog>("uc")};
inline constexpr Incoming INVENTORY_UPDATE{"inv.up", record<UserCatalog>("inv")};
inline constexpr Incoming GET_CATALOG_OK{"ct.gt.ok", record<Catalog>("ct")};
inline constexpr Incoming BUY_ASSET_OK{"ast.by.ok", text("ast"), integer("fb")};
inline constexpr Incoming BUY_ASSET_ALREADY_IN_INVENTORY{"ast.by.aii", text("ast")};
inline constexpr Incoming BUY_ASSET_SOLD_OUT{"ast.by.so", text("ast")};
inline constexpr Incoming BUY_ASSET_NOT_ENOUGH_FUNDS{"ast.by.nef", text("ast")};
inline constexpr Incoming BUY_ASSET_NOT_ENOUGH_FUNDS_WITH_BALANCE{"ast.by.nef1", text("ast"), integer("bal")};
inline constexpr Incoming GET_ASSET_OK{"ast.gt.ok", record<Asset>("ast")};
inline constexpr Incoming GET_ASSET_ALREADY_HAVE_IT{"ast.gt.ok.ah", record<Asset>("ast")};
inline constexpr Incoming CHECK_CREATURE_OK{"cre.ck.ok"};
inline constexpr Incoming CHECK_CREATURE_FAIL{"cre.ck.fa"};
inline constexpr Incoming ITEM_FAILED_TO_TRANSMUTE{"trs.fa", integer("st"), text("des")};
inline constexpr Incoming ITEM_TRANSMUTATION_SUCCESSFUL{"trs.su", integer("rar"), record<Asset>("ast")};
inline constexpr Incoming GET_NEW_STICKER_COUNT_OK{"gt.nsc.ok", integer("ct"), integer("pg")};
inline constexpr Incoming RECEIVED_STICKER{"stic.rcv", text("un"), integer("pg")};
inline constexpr Incoming GET_FREE_STICKER_STATUS{"stc.ck.st.ok", integer("crt"), integer("mx")};
inline constexpr Incoming GET_FREE_STICKER_OK{"stc.ast.gt.ok", record<Asset>("ast")};
inline constexpr Incoming GET_FREE_STICKER_FAIL{"stc.ast.gt.fa"};
inline constexpr Incoming USER_FUND_BALANCE{"usr.fb.ok", integer("fund")};
inline constexpr Incoming GET_USER_FULL_BALANCE_OK{"gt.usr.ful.bal.ok", integer("nexp"), integer("stb")};
inline constexpr Incoming PREMIUM_MEMBERSHIP_REQUIRED{"pre.mem.req", text("msg")};

inline constexpr const wire::Row* ITEM_MESSAGES[] = {
    &USER_INVENTORY,
    &USER_ASSET_LIST,
    &USER_CATALOG_LIST,
    &INVENTORY_UPDATE,
    &GET_CATALOG_OK,
    &BUY_ASSET_OK,
    &BUY_ASSET_ALREADY_IN_INVENTORY,
    &BUY_ASSET_SOLD_OUT,
    &BUY_ASSET_NOT_ENOUGH_FUNDS,
    &BUY_ASSET_NOT_ENOUGH_FUNDS_WITH_BALANCE,
    &GET_ASSET_OK,
    &GET_ASSET_ALREADY_HAVE_IT,
    &CHECK_CREATURE_OK,
    &CHECK_CREATURE_FAIL,
    &ITEM_FAILED_TO_TRANSMUTE,
    &ITEM_TRANSMUTATION_SUCCESSFUL,
    &GET_NEW_STICKER_COUNT_OK,
    &RECEIVED_STICKER,
    &GET_FREE_STICKER_STATUS,
    &GET_FREE_STICKER_OK,
    &GET_FREE_STICKER_FAIL,
    &USER_FUND_BALANCE,
    &GET_USER_FULL_BALANCE_OK,
    &PREMIUM_MEMBERSHIP_REQUIRED,
};

} // namespace ClientEvent
} // namespace vesko
