#pragma once

#include "client/net/ClientEvent.h"

namespace vesko {

struct Asset;
struct Catalog;
struct CatalogAssetPlus;
struct CatalogDiscountInfo;
struct UserAsset;
struct UserAssetCatalogInfo;
struct UserAssetCatalogInfoPlus;

/// What the shop hears. Tags that begin "ast.sc." answer purchases for eCoins.
namespace ShopServerEvent {

using wire::Incoming, wire::integer, wire::list, wire::record, wire::text;

inline constexpr Incoming BUY_ASSET_DETAIL_OK{"ast.bydt.ok", integer("fb"), record<UserAsset>("ust")};
inline constexpr Incoming BUY_BULK_ASSET_OK{"ast.bulk.by.ok", text("ast"), integer("qnt"), integer("fb")};
inline constexpr Incoming BUY_ASSET_USER_NOT_PREMIUM_MEMBER{"ast.by.unpm", record<Asset>("ast")};
inline constexpr Incoming BUY_ASSET_FAILED_ALREADY_HAVE_MAXIMUM_ITEM{"ast.by.ahmi", integer("ast"), integer("mxi")};
inline constexpr Incoming BUY_ASSET_FAILED_HIGHER_LEVEL_REQUIRED{"ast.by.nel", integer("ast"), integer("lrq"),
                                                                 integer("crl")};
inline constexpr Incoming BUY_ASSET_NOT_ENOUGH_FUNDS_WITH_BALANCE_QUANTITY{"ast.by.nef1q", text("ast"), integer("bal"),
                                                                           integer("qnt")};
inline constexpr Incoming GREEN_STAR_BUY_ASSET_NOT_ENOUGH_FUNDS_WITH_BALANCE{"ast.sc.by.nef1", text("ast"),
                                                                             integer("bal"), integer("stbal")};
inline constexpr Incoming GREEN_STAR_BUY_ASSET_FAILED_ALREADY_HAVE_MAXIMUM_ITEM{"ast.sc.by.ahmi", integer("ast"),
                                                                                integer("mxi")};
inline constexpr Incoming GREEN_STAR_BUY_ASSET_NOT_ENOUGH_FUNDS_WITH_BALANCE_QUANTITY{
    "ast.sc.by.nef1q", text("ast"), integer("bal"), integer("stbal"), integer("qnt")};
inline constexpr Incoming GREEN_STAR_BUY_ASSET_ALREADY_IN_INVENTORY{"ast.sc.by.aii", text("ast")};
inline constexpr Incoming GREEN_STAR_BUY_ASSET_OK{"ast.sc.by.ok", text("ast"), integer("bal"), integer("stbal")};
inline constexpr Incoming GREEN_STAR_BUY_BULK_ASSET_OK{"ast.sc.bulk.by.ok", text("ast"), integer("qnt"), integer("bal"),
                                                       integer("stbal")};
inline constexpr Incoming GREEN_STAR_BUY_ASSET_SOLD_OUT{"ast.sc.by.so", text("ast")};
inline constexpr Incoming GREEN_STAR_BUY_ASSET_NOT_ENOUGH_FUNDS{"ast.sc.by.nef", text("ast")};
inline constexpr Incoming BUY_MULTIPLE_ASSET_ALREADY_IN_INVENTORY{"ast.multi.by.aii", text("cans")};
inline constexpr Incoming BUY_MULTIPLE_ASSET_OK{"ast.multi.by.ok", text("cans"), integer("fb")};
inline constexpr Incoming BUY_MULTIPLE_ASSET_SOLD_OUT{"ast.multi.by.so", text("cans")};
inline constexpr Incoming BUY_MULTIPLE_ASSET_NOT_ENOUGH_FUNDS{"ast.multi.by.nef", text("cans")};
inline constexpr Incoming BUY_MULTIPLE_ASSET_USER_NOT_PREMIUM_MEMBER{"ast.multi.by.unpm", text("cans")};
inline constexpr Incoming BUY_MULTIPLE_ASSET_NOT_ENOUGH_FUNDS_WITH_BALANCE{"ast.multi.by.nef1", text("cans"),
                                                                           integer("bal")};
inline constexpr Incoming GREEN_STAR_BUY_MULTIPLE_ASSET_NOT_ENOUGH_FUNDS_WITH_BALANCE{
    "ast.multi.sc.by.nef1", text("cans"), integer("bal"), integer("stbal")};
inline constexpr Incoming GREEN_STAR_BUY_MULTIPLE_ASSET_ALREADY_IN_INVENTORY{"ast.multi.sc.by.aii", text("cans")};
inline constexpr Incoming GREEN_STAR_BUY_MULTIPLE_ASSET_OK{"ast.multi.sc.by.ok", text("cans"), integer("bal"),
                                                           integer("stbal")};
inline constexpr Incoming GREEN_STAR_BUY_MULTIPLE_ASSET_SOLD_OUT{"ast.multi.sc.by.so", text("cans")};
inline constexpr Incoming GREEN_STAR_BUY_MULTIPLE_ASSET_NOT_ENOUGH_FUNDS{"ast.multi.sc.by.nef", text("cans")};
inline constexpr Incoming GET_PET_LOCKED_ITEM_OK{"ast.gt.pli.ok", record<Asset>("ast")};
inline constexpr Incoming GET_PET_LOCKED_ITEM_NEED_PET{"ast.gt.pli.np", text("pan")};
inline constexpr Incoming GET_PET_LOCKED_ITEM_NEED_PREMIUM_MEMBERSHIP{"ast.gt.pli.npm"};
inline constexpr Incoming GET_PET_LOCKED_ITEM_ALREADY_HAS_IT{"ast.gt.pli.ahi"};
inline constexpr Incoming CHECK_LEVEL_LOCKED_ITEM_OK{"ast.chk.lli.ok", integer("lvl"), integer("ulvl"),
                                                     record<Asset>("ast")};
inline constexpr Incoming CHECK_LEVEL_LOCKED_ITEM_FAIL{"ast.chk.lli.fa", integer("lvl"), integer("ulvl"),
                                                       record<Asset>("ast")};
inline constexpr Incoming GET_USER_ASSET_IN_CATALOG_OK{"ct.gt.ua.ok", list<UserAssetCatalogInfo>("uaci")};
inline constexpr Incoming GET_USER_ASSET_PLULS_IN_CATALOG_OK{"ct.gt.uap.ok", list<UserAssetCatalogInfoPlus>("uapci")};
inline constexpr Incoming GET_CATALOG_BULK_OK{"ct.bulk.gt.ok", record<Catalog>("ct"),
                                              list<CatalogDiscountInfo>("cdil")};
inline constexpr Incoming GET_CATALOG_BULK_DISCOUNT_INFO_OK{"ct.bulk.di.ok", text("ctn"), text("astn"),
                                                            list<CatalogDiscountInfo>("cdil")};
inline constexpr Incoming GET_CATALOG_BULK_DISCOUNT_INFO_NONE{"ct.bulk.di.none", text("ctn"), text("astn")};
inline constexpr Incoming GET_CATALOG_EX_OK{"ct.gt.ex.ok", text("ctn"), list<CatalogAssetPlus>("capl")};
inline constexpr Incoming CHANGE_EYE_WITH_GREEN_STAR_OK{"ava.sc.eye.ch.ok", integer("ey")};
inline constexpr Incoming GET_ASSET_INFO_OK{"shp.gt.astin.ok", record<Asset>("ast")};
inline constexpr Incoming CHANGE_SKIN_TONE_WITH_GREEN_STAR_OK{"ava.sc.st.ch.ok", integer("st")};
inline constexpr Incoming GET_LIMITED_ASSET_QUANTITY{"sm.gt.ast.qnt.ok", integer("qt"), record<Asset>("ast")};
inline constexpr Incoming BUY_FRIENDSHIP_BRACELET_WITH_STAR_FAIL{"fbct.gt.by.st.fail", text("rs")};
inline constexpr Incoming BUY_FRIENDSHIP_BRACELET_WITH_GREEN_STAR_FAIL{"fbct.gt.by.gs.fail", text("rs")};

// The connection hears these by itself too.
using ClientEvent::BUY_ASSET_ALREADY_IN_INVENTORY;
using ClientEvent::BUY_ASSET_NOT_ENOUGH_FUNDS;
using ClientEvent::BUY_ASSET_NOT_ENOUGH_FUNDS_WITH_BALANCE;
using ClientEvent::BUY_ASSET_OK;
using ClientEvent::BUY_ASSET_SOLD_OUT;
using ClientEvent::GET_CATALOG_OK;
using ClientEvent::ITEM_FAILED_TO_TRANSMUTE;
using ClientEvent::ITEM_TRANSMUTATION_SUCCESSFUL;

inline constexpr const wire::Row* MESSAGES[] = {
    &BUY_ASSET_ALREADY_IN_INVENTORY,
    &BUY_ASSET_OK,
    &BUY_ASSET_DETAIL_OK,
    &BUY_BULK_ASSET_OK,
    &BUY_ASSET_SOLD_OUT,
    &BUY_ASSET_NOT_ENOUGH_FUNDS,
    &BUY_ASSET_USER_NOT_PREMIUM_MEMBER,
    &BUY_ASSET_NOT_ENOUGH_FUNDS_WITH_BALANCE,
    &BUY_ASSET_FAILED_ALREADY_HAVE_MAXIMUM_ITEM,
    &BUY_ASSET_FAILED_HIGHER_LEVEL_REQUIRED,
    &BUY_ASSET_NOT_ENOUGH_FUNDS_WITH_BALANCE_QUANTITY,
    &GREEN_STAR_BUY_ASSET_NOT_ENOUGH_FUNDS_WITH_BALANCE,
    &GREEN_STAR_BUY_ASSET_FAILED_ALREADY_HAVE_MAXIMUM_ITEM,
    &GREEN_STAR_BUY_ASSET_NOT_ENOUGH_FUNDS_WITH_BALANCE_QUANTITY,
    &GREEN_STAR_BUY_ASSET_ALREADY_IN_INVENTORY,
    &GREEN_STAR_BUY_ASSET_OK,
    &GREEN_STAR_BUY_BULK_ASSET_OK,
    &GREEN_STAR_BUY_ASSET_SOLD_OUT,
    &GREEN_STAR_BUY_ASSET_NOT_ENOUGH_FUNDS,
    &BUY_MULTIPLE_ASSET_ALREADY_IN_INVENTORY,
    &BUY_MULTIPLE_ASSET_OK,
    &BUY_MULTIPLE_ASSET_SOLD_OUT,
    &BUY_MULTIPLE_ASSET_NOT_ENOUGH_FUNDS,
    &BUY_MULTIPLE_ASSET_USER_NOT_PREMIUM_MEMBER,
    &BUY_MULTIPLE_ASSET_NOT_ENOUGH_FUNDS_WITH_BALANCE,
    &GREEN_STAR_BUY_MULTIPLE_ASSET_NOT_ENOUGH_FUNDS_WITH_BALANCE,
    &GREEN_STAR_BUY_MULTIPLE_ASSET_ALREADY_IN_INVENTORY,
    &GREEN_STAR_BUY_MULTIPLE_ASSET_OK,
    &GREEN_STAR_BUY_MULTIPLE_ASSET_SOLD_OUT,
    &GREEN_STAR_BUY_MULTIPLE_ASSET_NOT_ENOUGH_FUNDS,
    &GET_PET_LOCKED_ITEM_OK,
    &GET_PET_LOCKED_ITEM_NEED_PET,
    &GET_PET_LOCKED_ITEM_NEED_PREMIUM_MEMBERSHIP,
    &GET_PET_LOCKED_ITEM_ALREADY_HAS_IT,
    &CHECK_LEVEL_LOCKED_ITEM_OK,
    &CHECK_LEVEL_LOCKED_ITEM_FAIL,
    &GET_USER_ASSET_IN_CATALOG_OK,
    &GET_USER_ASSET_PLULS_IN_CATALOG_OK,
    &GET_CATALOG_OK,
    &GET_CATALOG_BULK_OK,
    &GET_CATALOG_BULK_DISCOUNT_INFO_OK,
    &GET_CATALOG_BULK_DISCOUNT_INFO_NONE,
    &GET_CATALOG_EX_OK,
    &ITEM_FAILED_TO_TRANSMUTE,
    &ITEM_TRANSMUTATION_SUCCESSFUL,
    &CHANGE_EYE_WITH_GREEN_STAR_OK,
    &GET_ASSET_INFO_OK,
    &CHANGE_SKIN_TONE_WITH_GREEN_STAR_OK,
    &GET_LIMITED_ASSET_QUANTITY,
    &BUY_FRIENDSHIP_BRACELET_WITH_STAR_FAIL,
    &BUY_FRIENDSHIP_BRACELET_WITH_GREEN_STAR_FAIL,
};

} // namespace ShopServerEvent
} // namespace vesko
