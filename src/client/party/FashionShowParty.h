#pragma once

#include "client/entity/Asset.h"
#include "client/entity/Record.h"
#include "client/entity/User.h"

namespace vesko {

/// The show that runs in the current show room.
struct FashionShowParty final : Record<FashionShowParty> {
    static constexpr std::string_view TAG = "fsp";

    OptionalText name; ///< Travels as "id".
    int priority = 0;
    int occupied = 0;
    int maximum = 0;
    OptionalText hostname; ///< The host's user name.
    OptionalText state; ///< A FashionShowState name.
    int level = 0; ///< Set against the player's own level to rate the difficulty.
    std::shared_ptr<Asset> asset = Asset::make();
    RecordList<User> userList;
    /// Every "ast" child, the first of which is also `asset`. Those of type "SOND" are the show's sounds.
    RecordList<Asset> soundAssetList;

    static void describe(auto& form, auto& self) {
        form.attribute("id", self.name);
        form.attribute("pr", self.priority);
        form.attribute("oc", self.occupied);
        form.attribute("mx", self.maximum);
        form.attribute("hst", self.hostname);
        form.attribute("sts", self.state);
        form.attribute("lv", self.level);
        form.child(self.asset);
        form.children(self.userList);
        form.children(self.soundAssetList);
    }
};

} // namespace vesko
