#pragma once

#include "client/entity/Map.h"
#include "client/entity/Quest.h"
#include "client/entity/Record.h"

namespace vesko {

/// A player's progress in a quest.
struct UserQuest final : Record<UserQuest> {
    static constexpr std::string_view TAG = "uqst";

    OptionalText startedOn;
    OptionalText completedOn;
    bool completed = false;
    OptionalText status;
    OptionalText questType;
    std::shared_ptr<Quest> quest = Quest::make();
    std::shared_ptr<Map> dataMap = Map::make();

    static void describe(auto& form, auto& self) {
        form.attribute("sto", self.startedOn);
        form.attribute("coo", self.completedOn);
        form.attribute("cod", self.completed);
        form.attribute("sta", self.status);
        form.attribute("mst", self.questType);
        form.child(self.quest);
        form.child(self.dataMap);
    }
};

} // namespace vesko
