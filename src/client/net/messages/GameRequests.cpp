#include "client/entity/WireValues.h"
#include "client/net/LorvaneClient.h"
#include "client/net/Payload.h"

namespace vesko {

using wire::payload, wire::plainElement, wire::recordPayload;

void LorvaneClient::requestStartGame(std::string_view gameName) {
    send(payload("gm.st", {{"gm", gameName}}));
}

void LorvaneClient::requestUpdateGame(int level, int score, std::string_view gameId) {
    send(payload("gm.up", {{"gl", level}, {"gs", score}, {"gi", gameId}}));
}

void LorvaneClient::requestEndGame(int level, int score, std::string_view gameId) {
    send(payload("gm.eg", {{"gl", level}, {"gs", score}, {"gi", gameId}}));
}

void LorvaneClient::requestGetHighScoreList(std::string_view gameName) {
    send(payload("gm.hs.ls", {{"gm", gameName}}));
}

void LorvaneClient::requestMultiplayerCreateGame(std::string_view gameName, std::string_view gameId) {
    send(payload("mu.gm.cr", {{"gm", gameName}, {"gi", gameId}}));
}

void LorvaneClient::requestMultiplayerJoinGameRoom(std::string_view gameName) {
    send(payload("mu.gr.jn", {{"gm", gameName}}));
}

void LorvaneClient::requestMultiplayerLeaveGameRoom(std::string_view gameName) {
    send(payload("mu.gr.lv", {{"gm", gameName}}));
}

void LorvaneClient::requestMultiplayerJoinGame(std::string_view gameName, std::string_view gameId) {
    send(payload("mu.gm.jn", {{"gm", gameName}, {"gi", gameId}}));
}

void LorvaneClient::requestMultiplayerJoinTeamGame(std::string_view gameName, std::string_view gameId, int in1) {
    send(payload("mu.gm.jn.tm", {{"gm", gameName}, {"gi", gameId}, {"in1", in1}}));
}

void LorvaneClient::requestMultiplayerStartGame() {
    send(payload("mu.gm.st"));
}

void LorvaneClient::requestMultiplayerLeaveGame() {
    send(payload("mu.gm.lv"));
}

void LorvaneClient::requestMultiplayerGameCleanUp() {
    send(payload("mu.gm.cln"));
}

void LorvaneClient::requestMultiplayerUpdateGame(std::string_view gameId, std::string_view ne1) {
    send(payload("mu.gm.up", {{"gi", gameId}, {"ne1", ne1}}));
}

void LorvaneClient::requestMultiplayerEndGame(std::string_view ad1) {
    send(payload("mu.gm.eg", {{"ad1", ad1}}));
}

void LorvaneClient::requestSplashGame(const Entity& record) {
    sendIfComplete(recordPayload("gm.mp.sl", {}, {&record}));
}

void LorvaneClient::requestStartQuest(std::string_view questName) {
    send(payload("qs.st", {{"ne1", questName}}));
}

void LorvaneClient::requestEndQuest(std::string_view questName) {
    send(payload("qs.en", {{"ne1", questName}}));
}

void LorvaneClient::requestRemoveQuest(std::string_view questName) {
    send(payload("qs.rm", {{"ne1", questName}}));
}

void LorvaneClient::requestGetQuest() {
    send(payload("qs.gt"));
}

void LorvaneClient::requestGetQuestList() {
    send(payload("qs.gt.ls"));
}

void LorvaneClient::requestGetUserQuest() {
    send(payload("qs.us.gt"));
}

void LorvaneClient::requestGetUserQuestData(std::string_view questName) {
    send(payload("qs.gt.dt", {{"ne1", questName}}));
}

void LorvaneClient::requestSaveUserQuestData(std::string_view questName, const TextBag& questData) {
    send(payload("qs.us.sv.dt", {{"ne1", questName}}, plainElement("xn1", parseObjectToXML(questData))));
}

void LorvaneClient::requestRarAveziVur() {
    send(payload("tp.mdl.ev"));
}

void LorvaneClient::requestRunMovie() {
    send(payload("mv.rn"));
}

} // namespace vesko
