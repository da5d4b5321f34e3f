/*
 * Writes a user's state for a task as a "utd" record: seven attributes, then the task itself, the
 * map and the list of sub-task states as children.
 */
#include "module/party/halloween2011/web/UserTaskData.h"

#include "client/entity/RecordWriter.h"

namespace vesko::halloween {

OptionalText UserTaskData::toXMLString() const {
    RecordWriter form;
    form.attribute("id", id);
    form.attribute("acmp", autoComplete);
    form.attribute("vis", visible);
    form.attribute("cmp", completed);
    form.attribute("iord", itemOrder);
    form.attribute("sts", status);
    form.attribute("eid", externalId);
    form.child(userTask);
    form.child(mapData);
    form.children(subUserTaskDataList);
    return form.finish("utd");
}

} // namespace vesko::halloween
