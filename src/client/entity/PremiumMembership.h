/*
 * Keeps two recurrence flags and two dates of a membership as attributes. The dates stay plain
 * text, and nothing here checks whether the membership is still valid.
 */
#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// The terms of a player's membership.
struct PremiumMembership final : Record<PremiumMembership> {
    static constexpr std::string_view TAG = "pms";

    bool recurring = false;
    bool recurringActive = false;
    OptionalText createdOn;
    OptionalText validUntil;

    static void describe(auto& form, auto& self) {
        form.attribute("rec", self.recurring);
        form.attribute("reca", self.recurringActive);
        form.attribute("cre", self.createdOn);
        form.attribute("vun", self.validUntil);
    }
};

} // namespace vesko
