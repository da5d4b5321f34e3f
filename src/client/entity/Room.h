#pragma once

#include "client/entity/Asset.h"
#include "client/entity/Record.h"

namespace vesko {

/// One room of the world.
struct Room final : Record<Room> {
    static constexpr std::string_view TAG = "rm";

    bool local = false; ///< Never travels.
    OptionalText name;
    std::shared_ptr<Asset> asset = Asset::make();

    static void describe(auto& form, auto& self) {
        form.attribute("id", self.name);
        form.child(self.asset);
    }
};

} // namespace vesko
