#pragma once

#include "client/entity/EntityFactory.h"
#include "client/party/FashionSensePoints.h"
#include "client/party/FashionShowEvent.h"
#include "client/party/FashionShowParty.h"
#include "client/party/FashionShowScore.h"
#include "client/party/FashionShowTotalScore.h"
#include "client/party/JudgePoints.h"
#include "client/party/Theme.h"

namespace vesko {

/// Reads the show's records, and the core ones as EntityFactory does. Two of them share the tag "fsp", so the
/// message that carries an element says which record it is, never the element's tag.
class FashionShowEntityConverter final : public EntityFactory {
public:
    FashionShowEntityConverter();

    static FashionShowEntityConverter& getInstance();

    void initEntityMapping() override;

    VESKO_RECORD_READERS(FashionShowEvent)
    VESKO_RECORD_READERS(FashionShowParty)
    VESKO_RECORD_READERS(Theme)
    VESKO_RECORD_READERS(FashionSensePoints)
    VESKO_RECORD_READERS(JudgePoints)
    VESKO_RECORD_READERS(FashionShowTotalScore)
    VESKO_RECORD_READERS(FashionShowScore)

private:
    Registry _parserMapping;
};

} // namespace vesko
