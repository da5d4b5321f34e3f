#include "client/shop/ShopEntityConverter.h"

#include "client/entity/RecordCodec.h"
#include "platform/core/Services.h"

namespace vesko {

template struct Record<UserAssetCatalogInfo>;
template struct Record<CatalogAssetPlus>;
template struct Record<UserAssetCatalogInfoPlus>;
template struct Record<CatalogDiscountInfo>;

ShopEntityConverter::ShopEntityConverter() {
    initEntityMapping();
}

ShopEntityConverter& ShopEntityConverter::getInstance() {
    return instance<ShopEntityConverter>();
}

void ShopEntityConverter::initEntityMapping() {
    EntityFactory::initEntityMapping();
    _parserMapping =
        registryOf<UserAssetCatalogInfo, CatalogAssetPlus, UserAssetCatalogInfoPlus, CatalogDiscountInfo>();
}

} // namespace vesko
