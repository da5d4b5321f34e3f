#pragma once

#include "client/entity/Record.h"
#include "client/entity/UserAsset.h"

namespace vesko {

/// A player's creature.
struct UserCreature final : Record<UserCreature> {
    static constexpr std::string_view TAG = "cre";

    int id = 0;
    OptionalText catalogName;
    int x = 0;
    int y = 0;
    OptionalText gender;
    int eyeType = 0;
    RecordList<UserAsset> userAssetsList;

    static void describe(auto& form, auto& self) {
        form.attribute("id", self.id);
        form.attribute("nm", self.catalogName);
        form.attribute("x", self.x);
        form.attribute("y", self.y);
        form.attribute("gn", self.gender);
        form.attribute("eye", self.eyeType);
        form.children(self.userAssetsList);
    }
};

} // namespace vesko
