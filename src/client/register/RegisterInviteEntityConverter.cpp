#include "client/register/RegisterInviteEntityConverter.h"

#include "client/entity/RecordCodec.h"
#include "platform/core/Services.h"

namespace vesko {

template struct Record<InviteItem>;
template struct Record<InvitationReward>;

RegisterInviteEntityConverter::RegisterInviteEntityConverter() {
    initEntityMapping();
}

RegisterInviteEntityConverter& RegisterInviteEntityConverter::getInstance() {
    return instance<RegisterInviteEntityConverter>();
}

void RegisterInviteEntityConverter::initEntityMapping() {
    EntityFactory::initEntityMapping();
    _parserMapping = registryOf<InviteItem, InvitationReward>();
}

} // namespace vesko
