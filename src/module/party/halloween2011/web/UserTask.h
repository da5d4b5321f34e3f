/*
 * Holds the values of one "ut" record. The icon and the map are made with it, while the three
 * lists start empty; they take any Entity, so their element types are not checked here.
 */
#pragma once

#include "client/entity/Asset.h"
#include "client/entity/Map.h"

namespace vesko::halloween {

/// The task of a mini quest.
struct UserTask final : Entity {
    OptionalText name;
    OptionalText displayName;
    OptionalText uiType;
    OptionalText title;
    OptionalText description;
    bool started = false;
    std::shared_ptr<Asset> icon = std::make_shared<Asset>();
    std::shared_ptr<Map> mapData = std::make_shared<Map>();
    RecordList<Entity> subUserTaskList;
    RecordList<Entity> userTaskRewardList;
    RecordList<Entity> userHintList;

    OptionalText toXMLString() const override;
};

} // namespace vesko::halloween
