#pragma once

#include "client/entity/Record.h"
#include "client/entity/UserAsset.h"

namespace vesko {

/// A player's look and position.
struct Avatar final : Record<Avatar> {
    static constexpr std::string_view TAG = "ava";

    int id = 0;
    OptionalText catalogName;
    int x = 0;
    int y = 0;
    OptionalText gender; ///< "female" or "male", but servers also send "null".
    int eyeType = 0;
    int skinTone = 0;
    RecordList<UserAsset> userAssetsList; ///< The items worn.

    static void describe(auto& form, auto& self) {
        form.attribute("id", self.id);
        form.attribute("nm", self.catalogName);
        form.attribute("x", self.x);
        form.attribute("y", self.y);
        form.attribute("gn", self.gender);
        form.attribute("eye", self.eyeType);
        form.attribute("st", self.skinTone);
        form.children(self.userAssetsList);
    }
};

} // namespace vesko
