#include "client/fashionshow/FashionShowClient.h"

#include "client/fashionshow/FashionShowRequests.h"

namespace vesko {

FashionShowClient::FashionShowClient(std::shared_ptr<LorvaneClient> connection, const EntityFactory* converter)
    : FeatureClient(std::move(connection), FashionShowServerEvent::MESSAGES, converter) {}

void FashionShowClient::requestFashionShowPoseMade(int points) {
    send(FashionShowRequest::FASHION_SHOW_POSE_MADE(points));
}

void FashionShowClient::requestFashionShowGiveStylePoint(std::string_view userName) {
    send(FashionShowRequest::FASHION_SHOW_GIVE_STYLE_POINT(userName));
}

void FashionShowClient::requestFashionShowEvent() {
    send(FashionShowRequest::FASHION_SHOW_EVENT());
}

void FashionShowClient::requestFashionShowGetWinnerCandidateList() {
    send(FashionShowRequest::FASHION_SHOW_GET_WINNER_CANDIDATE_LIST());
}

void FashionShowClient::requestFashionShowSelectWinnerCandidate(std::string_view userName) {
    send(FashionShowRequest::FASHION_SHOW_SELECT_WINNER_CANDIDATE(userName));
}

void FashionShowClient::requestGetCurrentFashionShowParty(std::string_view roomName) {
    send(FashionShowRequest::GET_CURRENT_FASHION_SHOW_PARTY(roomName));
}

void FashionShowClient::requestThemeSelection(std::string_view themeName) {
    send(FashionShowRequest::THEME_SELECTION(themeName));
}

void FashionShowClient::requestThemeSelectionById(int themeId) {
    send(FashionShowRequest::THEME_SELECTION_BY_ID(themeId));
}

void FashionShowClient::requestStartFashionShow() {
    send(FashionShowRequest::START_FASHION_SHOW());
}

void FashionShowClient::requestFashionShowCheckMyLevel() {
    send(FashionShowRequest::FASHION_SHOW_CHECK_MY_LEVEL());
}

void FashionShowClient::requestFashionShowUpdateMyLevel(std::string_view action) {
    send(FashionShowRequest::FASHION_SHOW_UPDATE_MY_LEVEL(action));
}

} // namespace vesko
