/*
 * Pairs one UserTask with the user's own state for it, such as completed and status. Each new
 * value has its own task and map; copies share them.
 */
#pragma once

#include "module/party/halloween2011/web/UserTask.h"

namespace vesko::halloween {

/// One mini quest of a user.
struct UserTaskData final : Entity {
    int id = 0;
    bool autoComplete = false;
    bool visible = false;
    bool completed = false;
    int itemOrder = 0;
    int status = 0;
    OptionalText externalId;
    std::shared_ptr<UserTask> userTask = std::make_shared<UserTask>();
    std::shared_ptr<Map> mapData = std::make_shared<Map>();
    RecordList<Entity> subUserTaskDataList;

    OptionalText toXMLString() const override;
};

} // namespace vesko::halloween
