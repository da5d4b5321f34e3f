/*
 * Holds the values of one "upt" record. The three nested records exist from the start, so they can
 * be filled in directly, but a copy of the struct shares them with its source.
 */
#pragma once

#include "client/entity/SimpleDate.h"
#include "client/entity/User.h"
#include "module/party/halloween2011/web/PartyType.h"

namespace vesko::halloween {

/// A party that a user hosts.
struct UserPartyType final : Entity {
    int durationMinutes = 0;
    bool active = false;
    int visitors = 0;
    int partyHostType = 0;
    int timeLeft = 0;
    OptionalText location;
    OptionalText serverName;
    std::shared_ptr<User> user = std::make_shared<User>();
    std::shared_ptr<SimpleDate> startTime = std::make_shared<SimpleDate>();
    std::shared_ptr<PartyType> partyType = std::make_shared<PartyType>();

    OptionalText toXMLString() const override;
};

} // namespace vesko::halloween
