/*
 * Writes a kind of party as a "pif" record: its type and two names as attributes, then the asset
 * as a child.
 */
#include "module/party/halloween2011/web/PartyType.h"

#include "client/entity/RecordWriter.h"

namespace vesko::halloween {

OptionalText PartyType::toXMLString() const {
    RecordWriter form;
    form.attribute("typ", type);
    form.attribute("nm", name);
    form.attribute("dnm", displayName);
    form.child(asset);
    return form.finish("pif");
}

} // namespace vesko::halloween
