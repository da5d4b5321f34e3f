#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// One bulk discount.
struct CatalogDiscountInfo final : Record<CatalogDiscountInfo> {
    static constexpr std::string_view TAG = "cdinf";

    OptionalText keyName;
    OptionalText keyType;
    int quantity = 0;
    OptionalText description;
    OptionalText discntRateStar;
    OptionalText discntRateEcoin;
    int fixedPriceStar = 0;
    int fixedPriceEcoin = 0;

    static void describe(auto& form, auto& self) {
        form.attribute("knm", self.keyName);
        form.attribute("ktp", self.keyType);
        form.attribute("qt", self.quantity);
        form.attribute("desc", self.description);
        form.attribute("drs", self.discntRateStar);
        form.attribute("dre", self.discntRateEcoin);
        form.attribute("fps", self.fixedPriceStar);
        form.attribute("fpe", self.fixedPriceEcoin);
    }
};

} // namespace vesko
