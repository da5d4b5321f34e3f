#pragma once

#include "client/entity/EntityFactory.h"
#include "client/register/InvitationReward.h"
#include "client/register/InviteItem.h"

namespace vesko {

/// Reads the invitation records, and the core ones as EntityFactory does.
class RegisterInviteEntityConverter final : public EntityFactory {
public:
    RegisterInviteEntityConverter();

    static RegisterInviteEntityConverter& getInstance();

    void initEntityMapping() override;

    VESKO_RECORD_READERS(InviteItem)
    VESKO_RECORD_READERS(InvitationReward)

private:
    Registry _parserMapping;
};

} // namespace vesko
