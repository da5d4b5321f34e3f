/*
 * Writes a task as a "ut" record: six attributes, then the icon and the map as single children,
 * and after them the three lists in a fixed order.
 */
#include "module/party/halloween2011/web/UserTask.h"

#include "client/entity/RecordWriter.h"

namespace vesko::halloween {

OptionalText UserTask::toXMLString() const {
    RecordWriter form;
    form.attribute("nm", name);
    form.attribute("dnm", displayName);
    form.attribute("ut", uiType);
    form.attribute("tt", title);
    form.attribute("des", description);
    form.attribute("sta", started);
    form.child(icon);
    form.child(mapData);
    form.children(subUserTaskList);
    form.children(userTaskRewardList);
    form.children(userHintList);
    return form.finish("ut");
}

} // namespace vesko::halloween
