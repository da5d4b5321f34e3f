#include "client/net/messages/GameRequests.h"
#include "client/net/LorvaneClient.h"

namespace vesko {

void LorvaneClient::requestStartGame(std::string_view gameName) {
    send(ClientRequest::START_GAME(gameName));
}

void LorvaneClient::requestUpdateGame(int level, int score, std::string_view gameId) {
    send(ClientRequest::UPDATE_GAME(level, score, gameId));
}

void LorvaneClient::requestEndGame(int level, int score, std::string_view gameId) {
    send(ClientRequest::END_GAME(level, score, gameId));
}

void LorvaneClient::requestGetHighScoreList(std::string_view gameName) {
    send(ClientRequest::GET_HIGH_SCORE_LIST(gameName));
}

void LorvaneClient::requestMultiplayerCreateGame(std::string_view gameName, std::string_view gameId) {
    send(ClientRequest::MULTIPLAYER_CREATE_GAME(gameName, gameId));
}

void LorvaneClient::requestMultiplayerJoinGameRoom(std::string_view gameName) {
    send(ClientRequest::MULTIPLAYER_JOIN_GAME_ROOM(gameName));
}

void LorvaneClient::requestMultiplayerLeaveGameRoom(std::string_view gameName) {
    send(ClientRequest::MULTIPLAYER_LEAVE_GAME_ROOM(gameName));
}

void LorvaneClient::requestMultiplayerJoinGame(std::string_view gameName, std::string_view gameId) {
    send(ClientRequest::MULTIPLAYER_JOIN_GAME(gameName, gameId));
}

void LorvaneClient::requestMultiplayerJoinTeamGame(std::string_view gameName, std::string_view gameId, int in1) {
    send(ClientRequest::MULTIPLAYER_JOIN_TEAM_GAME(gameName, gameId, in1));
}

void LorvaneClient::requestMultiplayerStartGame() {
    send(ClientRequest::MULTIPLAYER_START_GAME());
}

void LorvaneClient::requestMultiplayerLeaveGame() {
    send(ClientRequest::MULTIPLAYER_LEAVE_GAME());
}

void LorvaneClient::requestMultiplayerGameCleanUp() {
    send(ClientRequest::MULTIPLAYER_GAME_CLEAN_UP());
}

void LorvaneClient::requestMultiplayerUpdateGame(std::string_view gameId, std::string_view ne1) {
    send(ClientRequest::MULTIPLAYER_UPDATE_GAME(gameId, ne1));
}

void LorvaneClient::requestMultiplayerEndGame(std::string_view ad1) {
    send(ClientRequest::MULTIPLAYER_END_GAME(ad1));
}

void LorvaneClient::requestSplashGame(const Entity& record) {
    sendIfComplete(ClientRequest::SPLASH_GAME(record));
}

void LorvaneClient::requestStartQuest(std::string_view questName) {
    send(ClientRequest::START_QUEST(questName));
}

void LorvaneClient::requestEndQuest(std::string_view questName) {
    send(ClientRequest::END_QUEST(questName));
}

void LorvaneClient::requestRemoveQuest(std::string_view questName) {
    send(ClientRequest::REMOVE_QUEST(questName));
}

void LorvaneClient::requestGetQuest() {
    send(ClientRequest::GET_QUEST());
}

void LorvaneClient::requestGetQuestList() {
    send(ClientRequest::GET_QUEST_LIST());
}

void LorvaneClient::requestGetUserQuest() {
    send(ClientRequest::GET_USER_QUEST());
}

void LorvaneClient::requestGetUserQuestData(std::string_view questName) {
    send(ClientRequest::GET_USER_QUEST_DATA(questName));
}

void LorvaneClient::requestSaveUserQuestData(std::string_view questName, const TextBag& questData) {
    send(ClientRequest::SAVE_USER_QUEST_DATA(questName, questData));
}

void LorvaneClient::requestRarAveziVur() {
    send(ClientRequest::RAR_AVEZI_VUR());
}

void LorvaneClient::requestRunMovie() {
    send(ClientRequest::RUN_MOVIE());
}

} // namespace vesko
