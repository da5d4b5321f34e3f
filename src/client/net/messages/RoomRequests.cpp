#include "client/entity/Avatar.h"
#include "client/net/LorvaneClient.h"
#include "client/net/Payload.h"

namespace vesko {

using wire::payload, wire::recordPayload;

void LorvaneClient::requestJoinRoom(std::string_view roomName, std::string_view as1) {
    send(payload("rm.jn", {{"rn", roomName}, {"as1", as1}}));
}

void LorvaneClient::requestJoinRoomComplete(std::string_view roomName, std::string_view as1) {
    send(payload("rm.jn.cp", {{"rn", roomName}, {"as1", as1}}));
}

void LorvaneClient::requestNotifyRoomJoinDone() {
    send(payload("nt.rm.jn.dn"));
}

void LorvaneClient::requestLeaveRoom() {
    send(payload("rm.lv"));
}

void LorvaneClient::requestListRoom() {
    send(payload("rm.ls"));
}

void LorvaneClient::requestGetUserListInRoom(std::string_view roomName) {
    send(payload("rm.usr.ls", {{"rn", roomName}}));
}

void LorvaneClient::requestMoveUser(int x, int y) {
    send(payload("rm.us.mv", {{"x", x}, {"y", y}}));
}

void LorvaneClient::requestUserEmoticon(int emote) {
    send(payload("rm.usr.em", {{"et", emote}}));
}

void LorvaneClient::requestUserUpdate(std::string_view ac) {
    send(payload("rm.usr.ac", {{"ac", ac}}));
}

void LorvaneClient::requestUserStatusChanged(std::string_view status) {
    send(payload("us.st.ch", {{"st", status}}));
}

void LorvaneClient::requestGetUser(std::string_view username) {
    send(payload("usr.gt", {{"un", username}}));
}

void LorvaneClient::requestGetUserInRoom(std::string_view username) {
    send(payload("usr.rm.gt", {{"un", username}}));
}

void LorvaneClient::requestGetUserRoom(std::string_view an, std::string_view at) {
    send(payload("rm.gt.us", {{"an", an}, {"at", at}}));
}

void LorvaneClient::requestLoadUserRoom(std::string_view username) {
    send(payload("ur.gt", {{"un", username}}));
}

void LorvaneClient::requestSaveUserRoom(const Entity& entity) {
    sendIfComplete(recordPayload("ur.sv", {}, {&entity}));
}

void LorvaneClient::requestSaveUserRoomOptions(std::string_view dic) {
    send(payload("ur.sv.op", {{"dic", dic}}));
}

void LorvaneClient::requestSaveAvatar(const Avatar& avatar) {
    sendIfComplete(recordPayload("ava.sv", {}, {&avatar}));
}

void LorvaneClient::requestChangeEye(int eyeType) {
    send(payload("ava.eye.ch", {{"ad1", eyeType}}));
}

void LorvaneClient::requestChangeSkinTone(int skinTone) {
    send(payload("ava.st.ch", {{"ad1", skinTone}}));
}

} // namespace vesko
