/*
 * Holds the fields of one "pif" record; the asset exists from the start, and copies share it.
 */
#pragma once

#include "client/entity/Asset.h"

namespace vesko::halloween {

/// A kind of party.
struct PartyType final : Entity {
    int type = 0;
    OptionalText name;
    OptionalText displayName;
    std::shared_ptr<Asset> asset = std::make_shared<Asset>();

    OptionalText toXMLString() const override;
};

} // namespace vesko::halloween
