/*
 * Instantiates the two party records and registers them after the core entities.
 */
#include "client/party/PartyEntityConverter.h"

#include "client/entity/RecordCodec.h"
#include "platform/core/Services.h"

namespace vesko {

template struct Record<Party>;
template struct Record<PartyEvent>;

PartyEntityConverter::PartyEntityConverter() {
    initEntityMapping();
}

PartyEntityConverter& PartyEntityConverter::getInstance() {
    return instance<PartyEntityConverter>();
}

// The base call comes first so that the core records are set up as well.
void PartyEntityConverter::initEntityMapping() {
    EntityFactory::initEntityMapping();
    _parserMapping = registryOf<Party, PartyEvent>();
}

} // namespace vesko
