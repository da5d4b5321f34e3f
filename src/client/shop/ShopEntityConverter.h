#pragma once

#include "client/entity/EntityFactory.h"
#include "client/shop/CatalogAssetPlus.h"
#include "client/shop/CatalogDiscountInfo.h"
#include "client/shop/UserAssetCatalogInfo.h"
#include "client/shop/UserAssetCatalogInfoPlus.h"

namespace vesko {

/// Reads the shop's records, and the core ones as EntityFactory does.
class ShopEntityConverter final : public EntityFactory {
public:
    ShopEntityConverter();

    static ShopEntityConverter& getInstance();

    void initEntityMapping() override;

    VESKO_RECORD_READERS(UserAssetCatalogInfo)
    VESKO_RECORD_READERS(CatalogAssetPlus)
    VESKO_RECORD_READERS(UserAssetCatalogInfoPlus)
    VESKO_RECORD_READERS(CatalogDiscountInfo)

private:
    Registry _parserMapping;
};

} // namespace vesko
