#include "client/shop/ShopClient.h"

#include "client/net/Payload.h"

namespace vesko {

using wire::payload;

ShopClient::ShopClient(std::shared_ptr<LorvaneClient> connection, const EntityFactory* converter)
    : FeatureClient(std::move(connection), ShopServerEvent::MESSAGES, converter) {}

void ShopClient::requestBuyAsset(int assetId) {
    send(payload("ast.by", {{"ai", assetId}}));
}

void ShopClient::requestBuyAssetByName(std::string_view assetName) {
    send(payload("ast.by.nm", {{"ne1", assetName}}));
}

void ShopClient::requestBuyAssetWithGreenStar(int assetId) {
    send(payload("ast.sc.by", {{"ai", assetId}}));
}

void ShopClient::requestBuyAssetByNameWithGreenStar(std::string_view assetName) {
    send(payload("ast.bnsc.by", {{"ne1", assetName}}));
}

void ShopClient::requestBuyBulkAsset(std::string_view catalogName, std::string_view assetName, int quantity) {
    send(payload("ast.bulk.by", {{"ne1", catalogName}, {"ne2", assetName}, {"in1", quantity}}));
}

void ShopClient::requestBuyBulkAssetWithGreenStar(std::string_view catalogName, std::string_view assetName,
                                                  int quantity) {
    send(payload("ast.bulk.sc.by", {{"ne1", catalogName}, {"ne2", assetName}, {"in1", quantity}}));
}

void ShopClient::requestBuyMultipleAsset(std::string_view ne1, int in1, std::string_view ne2, int in2) {
    send(payload("ast.multi.by", {{"ne1", ne1}, {"in1", in1}, {"ne2", ne2}, {"in2", in2}}));
}

void ShopClient::requestBuyMultipleAssetWithGreenStar(std::string_view ne1, int in1, std::string_view ne2, int in2) {
    send(payload("ast.multi.sc.by", {{"ne1", ne1}, {"in1", in1}, {"ne2", ne2}, {"in2", in2}}));
}

void ShopClient::requestBuyLimitedAsset(int assetId) {
    send(payload("ast.la.by", {{"ai", assetId}}));
}

void ShopClient::requestBuyLimitedAssetByName(std::string_view assetName) {
    send(payload("ast.la.byn", {{"ne1", assetName}}));
}

void ShopClient::requestBuyLimitedAssetWithGreenStar(int assetId) {
    send(payload("ast.la.sc.by", {{"ai", assetId}}));
}

void ShopClient::requestBuyLimitedAssetByNameWithGreenStar(std::string_view assetName) {
    send(payload("ast.bnsc.la.by", {{"ne1", assetName}}));
}

void ShopClient::requestBuyRareAsset(int in1, int in2, int in3) {
    send(payload("ast.rby", {{"in1", in1}, {"in2", in2}, {"in3", in3}}));
}

void ShopClient::requestBuyFurniture(int assetId) {
    send(payload("fur.by", {{"ai", assetId}}));
}

void ShopClient::requestBuyFurnitureWithGreenStar(int assetId) {
    send(payload("fur.sc.by", {{"ai", assetId}}));
}

void ShopClient::requestBuyCreature(int assetId) {
    send(payload("cre.by", {{"ai", assetId}}));
}

void ShopClient::requestBuyCreatureWithGreenStar(int assetId) {
    send(payload("cre.sc.by", {{"ai", assetId}}));
}

void ShopClient::requestBuyPetFood(int assetId) {
    send(payload("ptfd.by", {{"ai", assetId}}));
}

void ShopClient::requestBuyPetFoodWithGreenStar(int assetId) {
    send(payload("ptfd.sc.by", {{"ai", assetId}}));
}

void ShopClient::requestBuyPetEgg(int assetId) {
    send(payload("pegg.by", {{"ai", assetId}}));
}

void ShopClient::requestBuyPetMagicScrollWithGreenStar(int assetId) {
    send(payload("petm.sc.by", {{"ai", assetId}}));
}

void ShopClient::requestBuyGemWithGreenStar(int assetId) {
    send(payload("gem.sc.by", {{"ai", assetId}}));
}

void ShopClient::requestBuyGemWithGreenStarByName(std::string_view assetName) {
    send(payload("gem.sc.byn", {{"ne1", assetName}}));
}

void ShopClient::requestBuyGameItem(std::string_view ne2, int in1) {
    send(payload("gm.itm.by", {{"ne2", ne2}, {"in1", in1}}));
}

void ShopClient::requestBuyGameItemWithGreenStar(std::string_view ne2, int in1) {
    send(payload("gm.itm.sc.by", {{"ne2", ne2}, {"in1", in1}}));
}

void ShopClient::requestGetPetLockedItem(std::string_view assetName) {
    send(payload("ast.gt.pli", {{"ne1", assetName}}));
}

void ShopClient::requestShopMain() {
    send(payload("spm.mn"));
}

void ShopClient::requestUpgradeHome(std::string_view ne1) {
    send(payload("up.home", {{"ne1", ne1}}));
}

void ShopClient::requestUpgradeHomeWithGreenStar(std::string_view ne1) {
    send(payload("up.sc.home", {{"ne1", ne1}}));
}

void ShopClient::requestCheckLevelLockedItem(std::string_view assetName) {
    send(payload("ast.chk.lli", {{"ne1", assetName}}));
}

void ShopClient::requestUpgradeRoom(int assetId) {
    send(payload("ast.by.ur", {{"ai", assetId}}));
}

void ShopClient::requestUpgradeRoomWithGreenStar(int assetId) {
    send(payload("ast.sc.by.ur", {{"ai", assetId}}));
}

void ShopClient::requestGetUserAssetInCatalog(std::string_view catalogName) {
    send(payload("ct.gt.ua", {{"cn", catalogName}}));
}

void ShopClient::requestGetUserAssetPlusInCatalog(std::string_view catalogName) {
    send(payload("ct.gt.uap", {{"cn", catalogName}}));
}

void ShopClient::requestGetCatalog(std::string_view catalogName) {
    send(payload("ct.gt", {{"cn", catalogName}}));
}

void ShopClient::requestGetCatalogBulk(std::string_view catalogName) {
    send(payload("ct.bulk.gt", {{"cn", catalogName}}));
}

void ShopClient::requestGetCatalogBulkDiscountInfo(std::string_view catalogName, std::string_view assetName) {
    send(payload("ct.bulk.di.gt", {{"cn", catalogName}, {"ne1", assetName}}));
}

void ShopClient::requestGetCatalogEx(std::string_view catalogName) {
    send(payload("ct.gt.ex", {{"cn", catalogName}}));
}

void ShopClient::requestChangeEye(int eyeType) {
    send(payload("ava.eye.ch", {{"ad1", eyeType}}));
}

void ShopClient::requestChangeSkinTone(int skinTone) {
    send(payload("ava.st.ch", {{"ad1", skinTone}}));
}

void ShopClient::requestChangeEyeByName(std::string_view eyeName) {
    send(payload("ava.neye.ch", {{"ne1", eyeName}}));
}

void ShopClient::requestChangeSkinToneByName(std::string_view skinToneName) {
    send(payload("ava.nst.ch", {{"ne1", skinToneName}}));
}

void ShopClient::requestChangeEyeWithGreenStar(std::string_view eyeName) {
    send(payload("ava.sc.eye.ch", {{"ne1", eyeName}}));
}

void ShopClient::requestGetAssetInfo(std::string_view assetName, int in1) {
    send(payload("shp.gt.astin", {{"ne1", assetName}, {"in1", in1}}));
}

void ShopClient::requestChangeSkinToneWithGreenStar(std::string_view skinToneName) {
    send(payload("ava.sc.st.ch", {{"ne1", skinToneName}}));
}

void ShopClient::requestGetLimitedAssetQuantity(std::string_view assetName) {
    send(payload("sm.gt.ast.qnt", {{"ne1", assetName}}));
}

void ShopClient::requestBuyFriendshipBraceletGetWithStar(int assetId, std::string_view ne1) {
    send(payload("fbct.gt.by.st", {{"ai", assetId}, {"ne1", ne1}}));
}

void ShopClient::requestBuyFriendshipBraceletGetWithGreenStar(int assetId, std::string_view ne1) {
    send(payload("fbct.gt.by.gs", {{"ai", assetId}, {"ne1", ne1}}));
}

} // namespace vesko
