#pragma once

#include "client/entity/Asset.h"
#include "client/entity/Map.h"
#include "client/entity/Record.h"
#include "platform/core/Number.h"

namespace vesko {

/// A medal that a player has earned.
struct UserMedal final : Record<UserMedal> {
    static constexpr std::string_view TAG = "roe";

    OptionalText name;
    int level = 0;
    double lastUpdateMinute = NOT_A_NUMBER;
    OptionalText description;
    std::shared_ptr<Asset> asset = Asset::make();
    std::vector<TextBag> medalDetailDataSetList;

    static void describe(auto& form, auto& self) {
        form.attribute("nme", self.name);
        form.attribute("lvl", self.level);
        form.attribute("lum", self.lastUpdateMinute);
        form.attribute("desc", self.description);
        form.child(self.asset);
        form.bags(self.medalDetailDataSetList);
    }
};

} // namespace vesko
