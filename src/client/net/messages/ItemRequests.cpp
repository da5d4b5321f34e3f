#include "client/net/LorvaneClient.h"
#include "client/net/Payload.h"

namespace vesko {

using wire::payload;

void LorvaneClient::requestGetUserInventory(std::string_view catalogName) {
    send(payload("us.gt.in", {{"ne1", catalogName}}));
}

void LorvaneClient::requestGetUserAssetList(std::string_view name) {
    send(payload("usr.ast.ls", {{"ne1", name}}));
}

void LorvaneClient::requestGetUserCatalogList(std::string_view name) {
    send(payload("gt.usr.ct", {{"ne1", name}}));
}

void LorvaneClient::requestGetUserAssetCatalog() {
    send(payload("us.ct.gt"));
}

void LorvaneClient::requestGetCatalog(std::string_view catalogName) {
    send(payload("ct.gt", {{"cn", catalogName}}));
}

void LorvaneClient::requestSaveCatalog(std::string_view an, std::string_view at) {
    send(payload("ct.sv", {{"an", an}, {"at", at}}));
}

void LorvaneClient::requestBuyAsset(int assetId) {
    send(payload("ast.by", {{"ai", assetId}}));
}

void LorvaneClient::requestBuyFurniture(int assetId) {
    send(payload("fur.by", {{"ai", assetId}}));
}

void LorvaneClient::requestBuyCreature(int assetId) {
    send(payload("cre.by", {{"ai", assetId}}));
}

void LorvaneClient::requestUpgradeRoom(int assetId) {
    send(payload("ast.by.ur", {{"ai", assetId}}));
}

void LorvaneClient::requestBuyRareAsset(int in1, int in2, int in3) {
    send(payload("ast.rby", {{"in1", in1}, {"in2", in2}, {"in3", in3}}));
}

void LorvaneClient::requestGetAsset(std::string_view name) {
    send(payload("ast.gt", {{"ne1", name}}));
}

void LorvaneClient::requestRemoveAsset(int userAssetId, std::string_view sourceCatalog) {
    send(payload("ast.rm", {{"ui", userAssetId}, {"sc", sourceCatalog}}));
}

void LorvaneClient::requestMoveAsset(int userAssetId, std::string_view sourceCatalog, std::string_view targetCatalog) {
    send(payload("ast.mv", {{"ui", userAssetId}, {"sc", sourceCatalog}, {"tc", targetCatalog}}));
}

void LorvaneClient::requestMoveUserAsset(int userAssetId, std::string_view targetCatalog) {
    send(payload("ast.mvua", {{"ui", userAssetId}, {"tc", targetCatalog}}));
}

void LorvaneClient::requestMarkUserAssetInventoryCode(int userAssetId, int inventoryCode) {
    send(payload("ast.muaic", {{"ui", userAssetId}, {"in1", inventoryCode}}));
}

void LorvaneClient::requestCheckCreature() {
    send(payload("cre.ck"));
}

void LorvaneClient::requestGetNewStickerCount() {
    send(payload("gt.nsc"));
}

void LorvaneClient::requestCheckFreeStickerStatus(std::string_view name) {
    send(payload("stc.ck.st", {{"ne1", name}}));
}

void LorvaneClient::requestGetFreeSticker(std::string_view name) {
    send(payload("stc.ast.gt", {{"ne1", name}}));
}

void LorvaneClient::requestUserFundBalance() {
    send(payload("usr.fb"));
}

void LorvaneClient::requestGetUserFullBalance() {
    send(payload("gt.usr.ful.bal"));
}

} // namespace vesko
