#include "client/fashionshow/FashionShowClient.h"

#include "client/net/Payload.h"

namespace vesko {

using wire::payload;

FashionShowClient::FashionShowClient(std::shared_ptr<LorvaneClient> connection, const EntityFactory* converter)
    : FeatureClient(std::move(connection), FashionShowServerEvent::MESSAGES, converter) {}

void FashionShowClient::requestFashionShowPoseMade(int points) {
    send(payload("fs.gv.ps", {{"in1", points}}));
}

void FashionShowClient::requestFashionShowGiveStylePoint(std::string_view userName) {
    send(payload("fs.gv.sp", {{"ne1", userName}}));
}

void FashionShowClient::requestFashionShowEvent() {
    send(payload("fs.evt"));
}

void FashionShowClient::requestFashionShowGetWinnerCandidateList() {
    send(payload("fs.gt.wn.cl"));
}

void FashionShowClient::requestFashionShowSelectWinnerCandidate(std::string_view userName) {
    send(payload("fs.sl.wc", {{"ne1", userName}}));
}

void FashionShowClient::requestGetCurrentFashionShowParty(std::string_view roomName) {
    send(payload("fs.gt.prt", {{"rn", roomName}}));
}

void FashionShowClient::requestThemeSelection(std::string_view themeName) {
    send(payload("fs.thm.sl", {{"ne1", themeName}}));
}

void FashionShowClient::requestThemeSelectionById(int themeId) {
    send(payload("fs.thm.sl.id", {{"in1", themeId}}));
}

void FashionShowClient::requestStartFashionShow() {
    send(payload("fs.st"));
}

void FashionShowClient::requestFashionShowCheckMyLevel() {
    send(payload("fs.chk.mylvl"));
}

void FashionShowClient::requestFashionShowUpdateMyLevel(std::string_view action) {
    send(payload("fs.upt.mylvl", {{"ne1", action}}));
}

} // namespace vesko
