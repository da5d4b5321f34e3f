#include "client/net/LorvaneClient.h"
#include "client/net/Payload.h"

namespace vesko {

using wire::cdata, wire::payload;

void LorvaneClient::requestTestSentence(std::string_view sentence) {
    send(payload("us.ch.tst", {{"wod", sentence}}));
}

void LorvaneClient::requestAdminAddWordToDictionary(std::string_view word, std::string_view wordType,
                                                    std::string_view extra) {
    send(payload("adm.ad.wd", {{"wod", word}, {"wtp", wordType}, {"ad1", extra}}));
}

void LorvaneClient::requestAdminRemoveWordFromDictionary(std::string_view word, std::string_view wordType,
                                                         std::string_view extra) {
    send(payload("adm.rm.wd", {{"wod", word}, {"wtp", wordType}, {"ad1", extra}}));
}

void LorvaneClient::requestAdminDowngradeWordFromDictionary(std::string_view word) {
    send(payload("adm.dw.wd", {{"wod", word}}));
}

void LorvaneClient::requestAdminCommand(std::string_view command) {
    send(payload("adm.cm", {}, cdata(command)));
}

void LorvaneClient::requestReportUser(std::string_view userName, std::string_view reportCase) {
    send(payload("rep.us", {{"ne1", userName}, {"ne2", reportCase}}));
}

void LorvaneClient::requestReportBug(std::string_view report) {
    send(payload("rp.bug", {}, cdata(report)));
}

void LorvaneClient::requestIncidentReport(std::string_view game) {
    send(payload("in.rp", {{"gm", game}}));
}

} // namespace vesko
