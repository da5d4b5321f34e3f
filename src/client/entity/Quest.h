/*
 * Joins a quest's texts and rating to one Asset and a Map of free keys.
 */
#pragma once

#include "client/entity/Asset.h"
#include "client/entity/Map.h"
#include "client/entity/Record.h"

namespace vesko {

/// One quest.
struct Quest final : Record<Quest> {
    static constexpr std::string_view TAG = "qst";

    OptionalText name;
    OptionalText description;
    OptionalText type;
    OptionalText state;
    int rating = 0;
    // Set in a new quest, but null after reading an element without this child; toXMLString() then
    // gives none for the whole quest.
    std::shared_ptr<Asset> asset = Asset::make();
    std::shared_ptr<Map> dataMap = Map::make();

    static void describe(auto& form, auto& self) {
        form.attribute("name", self.name);
        form.attribute("des", self.description);
        form.attribute("typ", self.type);
        form.attribute("sta", self.state);
        form.attribute("rat", self.rating);
        form.child(self.asset);
        form.child(self.dataMap);
    }
};

} // namespace vesko
