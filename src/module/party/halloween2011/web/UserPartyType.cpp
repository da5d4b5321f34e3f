/*
 * Writes a hosted party as a "upt" record: the plain values go in as attributes, then the user,
 * the start time and the kind of party follow as child records.
 */
#include "module/party/halloween2011/web/UserPartyType.h"

#include "client/entity/RecordWriter.h"

namespace vesko::halloween {

OptionalText UserPartyType::toXMLString() const {
    RecordWriter form;
    form.attribute("durm", durationMinutes);
    form.attribute("act", active);
    form.attribute("vst", visitors);
    form.attribute("pht", partyHostType);
    form.attribute("tml", timeLeft);
    form.attribute("loc", location);
    form.attribute("ser", serverName);
    form.child(user);
    form.child(startTime);
    form.child(partyType);
    return form.finish("upt");
}

} // namespace vesko::halloween
