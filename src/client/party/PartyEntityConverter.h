#pragma once

#include "client/entity/EntityFactory.h"
#include "client/party/Party.h"
#include "client/party/PartyEvent.h"

namespace vesko {

/// Reads the party records, and the core ones as EntityFactory does.
class PartyEntityConverter final : public EntityFactory {
public:
    PartyEntityConverter();

    static PartyEntityConverter& getInstance();

    void initEntityMapping() override;

    VESKO_RECORD_READERS(Party)
    VESKO_RECORD_READERS(PartyEvent)

private:
    Registry _parserMapping;
};

} // namespace vesko
