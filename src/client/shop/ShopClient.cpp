#include "client/shop/ShopClient.h"

#include "client/net/messages/ItemRequests.h"
#include "client/net/messages/RoomRequests.h"
#include "client/shop/ShopRequests.h"

namespace vesko {

ShopClient::ShopClient(std::shared_ptr<LorvaneClient> connection, const EntityFactory* converter)
    : FeatureClient(std::move(connection), ShopServerEvent::MESSAGES, converter) {}

void ShopClient::requestBuyAsset(int assetId) {
    send(ClientRequest::BUY_ASSET(assetId));
}

void ShopClient::requestBuyAssetByName(std::string_view assetName) {
    send(ShopRequest::BUY_ASSET_BY_NAME(assetName));
}

void ShopClient::requestBuyAssetWithGreenStar(int assetId) {
    send(ShopRequest::BUY_ASSET_WITH_GREEN_STAR(assetId));
}

void ShopClient::requestBuyAssetByNameWithGreenStar(std::string_view assetName) {
    send(ShopRequest::BUY_ASSET_BY_NAME_WITH_GREEN_STAR(assetName));
}

void ShopClient::requestBuyBulkAsset(std::string_view catalogName, std::string_view assetName, int quantity) {
    send(ShopRequest::BUY_BULK_ASSET(catalogName, assetName, quantity));
}

void ShopClient::requestBuyBulkAssetWithGreenStar(std::string_view catalogName, std::string_view assetName,
                                                  int quantity) {
    send(ShopRequest::BUY_BULK_ASSET_WITH_GREEN_STAR(catalogName, assetName, quantity));
}

void ShopClient::requestBuyMultipleAsset(std::string_view ne1, int in1, std::string_view ne2, int in2) {
    send(ShopRequest::BUY_MULTIPLE_ASSET(ne1, in1, ne2, in2));
}

void ShopClient::requestBuyMultipleAssetWithGreenStar(std::string_view ne1, int in1, std::string_view ne2, int in2) {
    send(ShopRequest::BUY_MULTIPLE_ASSET_WITH_GREEN_STAR(ne1, in1, ne2, in2));
}

void ShopClient::requestBuyLimitedAsset(int assetId) {
    send(ShopRequest::BUY_LIMITED_ASSET(assetId));
}

void ShopClient::requestBuyLimitedAssetByName(std::string_view assetName) {
    send(ShopRequest::BUY_LIMITED_ASSET_BY_NAME(assetName));
}

void ShopClient::requestBuyLimitedAssetWithGreenStar(int assetId) {
    send(ShopRequest::BUY_LIMITED_ASSET_WITH_GREEN_STAR(assetId));
}

void ShopClient::requestBuyLimitedAssetByNameWithGreenStar(std::string_view assetName) {
    send(ShopRequest::BUY_LIMITED_ASSET_BY_NAME_WITH_GREEN_STAR(assetName));
}

void ShopClient::requestBuyRareAsset(int in1, int in2, int in3) {
    send(ClientRequest::BUY_RARE_ASSET(in1, in2, in3));
}

void ShopClient::requestBuyFurniture(int assetId) {
    send(ClientRequest::BUY_FURNITURE(assetId));
}

void ShopClient::requestBuyFurnitureWithGreenStar(int assetId) {
    send(ShopRequest::BUY_FURNITURE_WITH_GREEN_STAR(assetId));
}

void ShopClient::requestBuyCreature(int assetId) {
    send(ClientRequest::BUY_CREATURE(assetId));
}

void ShopClient::requestBuyCreatureWithGreenStar(int assetId) {
    send(ShopRequest::BUY_CREATURE_WITH_GREEN_STAR(assetId));
}

void ShopClient::requestBuyPetFood(int assetId) {
    send(ShopRequest::BUY_PET_FOOD(assetId));
}

void ShopClient::requestBuyPetFoodWithGreenStar(int assetId) {
    send(ShopRequest::BUY_PET_FOOD_WITH_GREEN_STAR(assetId));
}

void ShopClient::requestBuyPetEgg(int assetId) {
    send(ShopRequest::BUY_PET_EGG(assetId));
}

void ShopClient::requestBuyPetMagicScrollWithGreenStar(int assetId) {
    send(ShopRequest::BUY_PET_MAGIC_SCROLL_WITH_GREEN_STAR(assetId));
}

void ShopClient::requestBuyGemWithGreenStar(int assetId) {
    send(ShopRequest::BUY_GEM_WITH_GREEN_STAR(assetId));
}

void ShopClient::requestBuyGemWithGreenStarByName(std::string_view assetName) {
    send(ShopRequest::BUY_GEM_WITH_GREEN_STAR_BY_NAME(assetName));
}

void ShopClient::requestBuyGameItem(std::string_view ne2, int in1) {
    send(ShopRequest::BUY_GAME_ITEM(ne2, in1));
}

void ShopClient::requestBuyGameItemWithGreenStar(std::string_view ne2, int in1) {
    send(ShopRequest::BUY_GAME_ITEM_WITH_GREEN_STAR(ne2, in1));
}

void ShopClient::requestGetPetLockedItem(std::string_view assetName) {
    send(ShopRequest::GET_PET_LOCKED_ITEM(assetName));
}

void ShopClient::requestShopMain() {
    send(ShopRequest::SHOP_MAIN());
}

void ShopClient::requestUpgradeHome(std::string_view ne1) {
    send(ShopRequest::UPGRADE_HOME(ne1));
}

void ShopClient::requestUpgradeHomeWithGreenStar(std::string_view ne1) {
    send(ShopRequest::UPGRADE_HOME_WITH_GREEN_STAR(ne1));
}

void ShopClient::requestCheckLevelLockedItem(std::string_view assetName) {
    send(ShopRequest::CHECK_LEVEL_LOCKED_ITEM(assetName));
}

void ShopClient::requestUpgradeRoom(int assetId) {
    send(ClientRequest::UPGRADE_ROOM(assetId));
}

void ShopClient::requestUpgradeRoomWithGreenStar(int assetId) {
    send(ShopRequest::UPGRADE_ROOM_WITH_GREEN_STAR(assetId));
}

void ShopClient::requestGetUserAssetInCatalog(std::string_view catalogName) {
    send(ShopRequest::GET_USER_ASSET_IN_CATALOG(catalogName));
}

void ShopClient::requestGetUserAssetPlusInCatalog(std::string_view catalogName) {
    send(ShopRequest::GET_USER_ASSET_PLUS_IN_CATALOG(catalogName));
}

void ShopClient::requestGetCatalog(std::string_view catalogName) {
    send(ClientRequest::GET_CATALOG(catalogName));
}

void ShopClient::requestGetCatalogBulk(std::string_view catalogName) {
    send(ShopRequest::GET_CATALOG_BULK(catalogName));
}

void ShopClient::requestGetCatalogBulkDiscountInfo(std::string_view catalogName, std::string_view assetName) {
    send(ShopRequest::GET_CATALOG_BULK_DISCOUNT_INFO(catalogName, assetName));
}

void ShopClient::requestGetCatalogEx(std::string_view catalogName) {
    send(ShopRequest::GET_CATALOG_EX(catalogName));
}

void ShopClient::requestChangeEye(int eyeType) {
    send(ClientRequest::CHANGE_EYE(eyeType));
}

void ShopClient::requestChangeSkinTone(int skinTone) {
    send(ClientRequest::CHANGE_SKIN_TONE(skinTone));
}

void ShopClient::requestChangeEyeByName(std::string_view eyeName) {
    send(ShopRequest::CHANGE_EYE_BY_NAME(eyeName));
}

void ShopClient::requestChangeSkinToneByName(std::string_view skinToneName) {
    send(ShopRequest::CHANGE_SKIN_TONE_BY_NAME(skinToneName));
}

void ShopClient::requestChangeEyeWithGreenStar(std::string_view eyeName) {
    send(ShopRequest::CHANGE_EYE_WITH_GREEN_STAR(eyeName));
}

void ShopClient::requestGetAssetInfo(std::string_view assetName, int in1) {
    send(ShopRequest::GET_ASSET_INFO(assetName, in1));
}

void ShopClient::requestChangeSkinToneWithGreenStar(std::string_view skinToneName) {
    send(ShopRequest::CHANGE_SKIN_TONE_WITH_GREEN_STAR(skinToneName));
}

void ShopClient::requestGetLimitedAssetQuantity(std::string_view assetName) {
    send(ShopRequest::GET_LIMITED_ASSET_QUANTITY(assetName));
}

void ShopClient::requestBuyFriendshipBraceletGetWithStar(int assetId, std::string_view ne1) {
    send(ShopRequest::BUY_FRIENDSHIP_BRACELET_GET_WITH_STAR(assetId, ne1));
}

void ShopClient::requestBuyFriendshipBraceletGetWithGreenStar(int assetId, std::string_view ne1) {
    send(ShopRequest::BUY_FRIENDSHIP_BRACELET_GET_WITH_GREEN_STAR(assetId, ne1));
}

} // namespace vesko
