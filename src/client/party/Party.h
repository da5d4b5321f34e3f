#pragma once

#include "client/entity/Asset.h"
#include "client/entity/Map.h"
#include "client/entity/Record.h"
#include "client/entity/User.h"

namespace vesko {

/// A gathering that players can join, such as one open fashion show of the lobby's list.
struct Party final : Record<Party> {
    static constexpr std::string_view TAG = "prt";

    OptionalText name;
    int priority = 0;
    int occupied = 0; ///< Players in the party now.
    int maximum = 0; ///< The most players that it takes.
    int id = 0; ///< A party is joined by this number.
    OptionalText roomName;
    int level = 0;
    std::shared_ptr<Asset> asset = Asset::make();
    std::shared_ptr<User> host = User::make(); ///< Its `id` is the host's user name.
    std::shared_ptr<Map> partyData = Map::make(); ///< Whatever the server keeps with the party.

    static void describe(auto& form, auto& self) {
        form.attribute("nm", self.name);
        form.attribute("pr", self.priority);
        form.attribute("oc", self.occupied);
        form.attribute("mx", self.maximum);
        form.attribute("id", self.id);
        form.attribute("rn", self.roomName);
        form.attribute("lv", self.level);
        form.child(self.asset);
        form.child(self.host);
        form.child(self.partyData);
    }
};

} // namespace vesko
