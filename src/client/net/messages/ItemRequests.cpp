#include "client/net/messages/ItemRequests.h"
#include "client/net/LorvaneClient.h"

namespace vesko {

void LorvaneClient::requestGetUserInventory(std::string_view catalogName) {
    send(ClientRequest::GET_USER_INVENTORY(catalogName));
}

void LorvaneClient::requestGetUserAssetList(std::string_view name) {
    send(ClientRequest::GET_USER_ASSET_LIST(name));
}

void LorvaneClient::requestGetUserCatalogList(std::string_view name) {
    send(ClientRequest::GET_USER_CATALOG_LIST(name));
}

void LorvaneClient::requestGetUserAssetCatalog() {
    send(ClientRequest::GET_USER_ASSET_CATALOG());
}

void LorvaneClient::requestGetCatalog(std::string_view catalogName) {
    send(ClientRequest::GET_CATALOG(catalogName));
}

void LorvaneClient::requestSaveCatalog(std::string_view an, std::string_view at) {
    send(ClientRequest::SAVE_CATALOG(an, at));
}

void LorvaneClient::requestBuyAsset(int assetId) {
    send(ClientRequest::BUY_ASSET(assetId));
}

void LorvaneClient::requestBuyFurniture(int assetId) {
    send(ClientRequest::BUY_FURNITURE(assetId));
}

void LorvaneClient::requestBuyCreature(int assetId) {
    send(ClientRequest::BUY_CREATURE(assetId));
}

void LorvaneClient::requestUpgradeRoom(int assetId) {
    send(ClientRequest::UPGRADE_ROOM(assetId));
}

void LorvaneClient::requestBuyRareAsset(int in1, int in2, int in3) {
    send(ClientRequest::BUY_RARE_ASSET(in1, in2, in3));
}

void LorvaneClient::requestGetAsset(std::string_view name) {
    send(ClientRequest::GET_ASSET(name));
}

void LorvaneClient::requestRemoveAsset(int userAssetId, std::string_view sourceCatalog) {
    send(ClientRequest::REMOVE_ASSET(userAssetId, sourceCatalog));
}

void LorvaneClient::requestMoveAsset(int userAssetId, std::string_view sourceCatalog, std::string_view targetCatalog) {
    send(ClientRequest::MOVE_ASSET(userAssetId, sourceCatalog, targetCatalog));
}

void LorvaneClient::requestMoveUserAsset(int userAssetId, std::string_view targetCatalog) {
    send(ClientRequest::MOVE_USER_ASSET(userAssetId, targetCatalog));
}

void LorvaneClient::requestMarkUserAssetInventoryCode(int userAssetId, int inventoryCode) {
    send(ClientRequest::MARK_USER_ASSET_INVENTORY_CODE(userAssetId, inventoryCode));
}

void LorvaneClient::requestCheckCreature() {
    send(ClientRequest::CHECK_CREATURE());
}

void LorvaneClient::requestGetNewStickerCount() {
    send(ClientRequest::GET_NEW_STICKER_COUNT());
}

void LorvaneClient::requestCheckFreeStickerStatus(std::string_view name) {
    send(ClientRequest::CHECK_FREE_STICKER_STATUS(name));
}

void LorvaneClient::requestGetFreeSticker(std::string_view name) {
    send(ClientRequest::GET_FREE_STICKER(name));
}

void LorvaneClient::requestUserFundBalance() {
    send(ClientRequest::USER_FUND_BALANCE());
}

void LorvaneClient::requestGetUserFullBalance() {
    send(ClientRequest::GET_USER_FULL_BALANCE());
}

} // namespace vesko
