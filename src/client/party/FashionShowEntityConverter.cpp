/*
 * Instantiates the fashion show records and registers them on top of the core entities.
 */
#include "client/party/FashionShowEntityConverter.h"

#include "client/entity/RecordCodec.h"
#include "platform/core/Services.h"

namespace vesko {

// Explicit instantiation emits only members already defined at this point, so RecordCodec.h must
// stay included above.
template struct Record<FashionShowEvent>;
template struct Record<FashionShowParty>;
template struct Record<Theme>;
template struct Record<FashionSensePoints>;
template struct Record<JudgePoints>;
template struct Record<FashionShowTotalScore>;
template struct Record<FashionShowScore>;

// A virtual call in a constructor reaches this class's own version, and the class is final.
FashionShowEntityConverter::FashionShowEntityConverter() {
    initEntityMapping();
}

FashionShowEntityConverter& FashionShowEntityConverter::getInstance() {
    return instance<FashionShowEntityConverter>();
}

void FashionShowEntityConverter::initEntityMapping() {
    EntityFactory::initEntityMapping();
    // Assigns a whole new registry, so a repeated call replaces entries instead of adding to them.
    _parserMapping = registryOf<FashionShowEvent, FashionShowParty, Theme, FashionSensePoints, JudgePoints,
                                FashionShowTotalScore, FashionShowScore>();
}

} // namespace vesko
