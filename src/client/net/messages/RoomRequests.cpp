/*
 * Implements the client's requests about rooms, players and their looks. Each method fills one
 * ClientRequest row and passes it on at once, keeping no state and returning nothing. Replies come
 * separately, as the rows of RoomMessages.h. Requests made of keyed values use send, while the two
 * that carry a whole object use sendIfComplete.
 */
#include "client/net/messages/RoomRequests.h"
#include "client/entity/Avatar.h"
#include "client/net/LorvaneClient.h"

namespace vesko {

void LorvaneClient::requestJoinRoom(std::string_view roomName, std::string_view as1) {
    send(ClientRequest::JOIN_ROOM(roomName, as1));
}

void LorvaneClient::requestJoinRoomComplete(std::string_view roomName, std::string_view as1) {
    send(ClientRequest::JOIN_ROOM_COMPLETE(roomName, as1));
}

void LorvaneClient::requestNotifyRoomJoinDone() {
    send(ClientRequest::NOTIFY_ROOM_JOIN_DONE());
}

void LorvaneClient::requestLeaveRoom() {
    send(ClientRequest::LEAVE_ROOM());
}

void LorvaneClient::requestListRoom() {
    send(ClientRequest::LIST_ROOM());
}

void LorvaneClient::requestGetUserListInRoom(std::string_view roomName) {
    send(ClientRequest::GET_USER_LIST_IN_ROOM(roomName));
}

// Both arguments are ints, so swapping them would compile unnoticed: requestMoveUser(3, 7) sends 3
// as "x" and 7 as "y".
void LorvaneClient::requestMoveUser(int x, int y) {
    send(ClientRequest::MOVE_USER(x, y));
}

void LorvaneClient::requestUserEmoticon(int emote) {
    send(ClientRequest::USER_EMOTICON(emote));
}

void LorvaneClient::requestUserUpdate(std::string_view ac) {
    send(ClientRequest::USER_UPDATE(ac));
}

void LorvaneClient::requestUserStatusChanged(std::string_view status) {
    send(ClientRequest::USER_STATUS_CHANGED(status));
}

void LorvaneClient::requestGetUser(std::string_view username) {
    send(ClientRequest::GET_USER(username));
}

void LorvaneClient::requestGetUserInRoom(std::string_view username) {
    send(ClientRequest::GET_USER_IN_ROOM(username));
}

// Not the same request as requestLoadUserRoom: this one sends "rm.gt.us" with two fields, the
// other "ur.gt" with a user name.
void LorvaneClient::requestGetUserRoom(std::string_view an, std::string_view at) {
    send(ClientRequest::GET_USER_ROOM(an, at));
}

void LorvaneClient::requestLoadUserRoom(std::string_view username) {
    send(ClientRequest::LOAD_USER_ROOM(username));
}

// The row is built with content(), which takes the entity itself instead of a named field. Its
// result goes through sendIfComplete, as does requestSaveAvatar's, so keep the two in step.
void LorvaneClient::requestSaveUserRoom(const Entity& entity) {
    sendIfComplete(ClientRequest::SAVE_USER_ROOM(entity));
}

void LorvaneClient::requestSaveUserRoomOptions(std::string_view dic) {
    send(ClientRequest::SAVE_USER_ROOM_OPTIONS(dic));
}

void LorvaneClient::requestSaveAvatar(const Avatar& avatar) {
    sendIfComplete(ClientRequest::SAVE_AVATAR(avatar));
}

void LorvaneClient::requestChangeEye(int eyeType) {
    send(ClientRequest::CHANGE_EYE(eyeType));
}

void LorvaneClient::requestChangeSkinTone(int skinTone) {
    send(ClientRequest::CHANGE_SKIN_TONE(skinTone));
}

} // namespace vesko
