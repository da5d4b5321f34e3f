#pragma once

#include "client/net/FeatureClient.h"
#include "client/shop/ShopServerEvent.h"

namespace vesko {

/// Purchases and catalogue queries. "Green stars" are eCoins.
class ShopClient final : public FeatureClient {
public:
    explicit ShopClient(std::shared_ptr<LorvaneClient> connection, const EntityFactory* converter = nullptr);

    void requestBuyAsset(int assetId);
    void requestBuyAssetByName(std::string_view assetName);
    void requestBuyAssetWithGreenStar(int assetId);
    void requestBuyAssetByNameWithGreenStar(std::string_view assetName);
    void requestBuyBulkAsset(std::string_view catalogName, std::string_view assetName, int quantity);
    void requestBuyBulkAssetWithGreenStar(std::string_view catalogName, std::string_view assetName, int quantity);
    void requestBuyMultipleAsset(std::string_view ne1, int in1, std::string_view ne2, int in2);
    void requestBuyMultipleAssetWithGreenStar(std::string_view ne1, int in1, std::string_view ne2, int in2);
    void requestBuyLimitedAsset(int assetId);
    void requestBuyLimitedAssetByName(std::string_view assetName);
    void requestBuyLimitedAssetWithGreenStar(int assetId);
    void requestBuyLimitedAssetByNameWithGreenStar(std::string_view assetName);
    void requestBuyRareAsset(int in1, int in2, int in3);
    void requestBuyFurniture(int assetId);
    void requestBuyFurnitureWithGreenStar(int assetId);
    void requestBuyCreature(int assetId);
    void requestBuyCreatureWithGreenStar(int assetId);
    void requestBuyPetFood(int assetId);
    void requestBuyPetFoodWithGreenStar(int assetId);
    void requestBuyPetEgg(int assetId);
    void requestBuyPetMagicScrollWithGreenStar(int assetId);
    void requestBuyGemWithGreenStar(int assetId);
    void requestBuyGemWithGreenStarByName(std::string_view assetName);
    void requestBuyGameItem(std::string_view ne2, int in1);
    void requestBuyGameItemWithGreenStar(std::string_view ne2, int in1);
    void requestGetPetLockedItem(std::string_view assetName);
    void requestShopMain();
    void requestUpgradeHome(std::string_view ne1);
    void requestUpgradeHomeWithGreenStar(std::string_view ne1);
    void requestCheckLevelLockedItem(std::string_view assetName);
    void requestUpgradeRoom(int assetId);
    void requestUpgradeRoomWithGreenStar(int assetId);
    void requestGetUserAssetInCatalog(std::string_view catalogName);
    void requestGetUserAssetPlusInCatalog(std::string_view catalogName);
    void requestGetCatalog(std::string_view catalogName);
    void requestGetCatalogBulk(std::string_view catalogName);
    void requestGetCatalogBulkDiscountInfo(std::string_view catalogName, std::string_view assetName);
    void requestGetCatalogEx(std::string_view catalogName);
    void requestChangeEye(int eyeType);
    void requestChangeSkinTone(int skinTone);
    void requestChangeEyeByName(std::string_view eyeName);
    void requestChangeSkinToneByName(std::string_view skinToneName);
    void requestChangeEyeWithGreenStar(std::string_view eyeName);
    void requestGetAssetInfo(std::string_view assetName, int in1);
    void requestChangeSkinToneWithGreenStar(std::string_view skinToneName);
    void requestGetLimitedAssetQuantity(std::string_view assetName);
    void requestBuyFriendshipBraceletGetWithStar(int assetId, std::string_view ne1);
    void requestBuyFriendshipBraceletGetWithGreenStar(int assetId, std::string_view ne1);
};

} // namespace vesko
