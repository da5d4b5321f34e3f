#include "client/net/messages/AccountRequests.h"
#include "client/entity/Avatar.h"
#include "client/entity/SiteReferrer.h"
#include "client/net/LorvaneClient.h"

namespace vesko {

void LorvaneClient::requestRegisterStart() {
    send(ClientRequest::REGISTER_START());
}

void LorvaneClient::requestRegisterCheckUsername(std::string_view userName, std::string_view email) {
    send(ClientRequest::REGISTER_CHECK_USERNAME(userName, email));
}

void LorvaneClient::requestRegisterCheckInviteeUsername(std::string_view userName) {
    send(ClientRequest::REGISTER_CHECK_INVITEE_USERNAME(userName));
}

void LorvaneClient::requestRegisterUser(std::string_view userName, std::string_view passwordDigest, int month, int day,
                                        int year, std::string_view language, std::string_view email,
                                        std::string_view gender, std::string_view chatMode, std::string_view ad1,
                                        std::string_view ad2, const Avatar& avatar, const SiteReferrer& referrer) {
    sendIfComplete(ClientRequest::REGISTER_USER(userName, passwordDigest, month, day, year, language, email, gender,
                                                chatMode, ad1, ad2, avatar, referrer));
}

void LorvaneClient::requestGetActivationCode() {
    send(ClientRequest::GET_ACTIVATION_CODE());
}

void LorvaneClient::requestActivationSendCode(std::string_view userName, std::string_view email) {
    send(ClientRequest::ACTIVATION_SEND_CODE(userName, email));
}

void LorvaneClient::requestSendActivationCodeStart() {
    send(ClientRequest::SEND_ACTIVATION_CODE_START());
}

void LorvaneClient::requestSendActivationStart() {
    send(ClientRequest::SEND_ACTIVATION_START());
}

void LorvaneClient::requestActivationUserCheck(std::string_view code) {
    send(ClientRequest::ACTIVATION_USER_CHECK(code));
}

void LorvaneClient::requestActivateUser(std::string_view code, std::string_view chatMode) {
    send(ClientRequest::ACTIVATE_USER(code, chatMode));
}

void LorvaneClient::requestSendPasswordReset(std::string_view userName, std::string_view email) {
    send(ClientRequest::SEND_PASSWORD_RESET(userName, email));
}

void LorvaneClient::requestResetPassword(std::string_view code, std::string_view password) {
    send(ClientRequest::RESET_PASSWORD(code, password));
}

void LorvaneClient::requestChangePassword(std::string_view password, std::string_view newPassword) {
    send(ClientRequest::CHANGE_PASSWORD(password, newPassword));
}

void LorvaneClient::requestSaveUserPreference(std::string_view an, std::string_view at) {
    send(ClientRequest::SAVE_USER_PREFERENCE(an, at));
}

void LorvaneClient::requestGetUserPreference(std::string_view an, std::string_view at) {
    send(ClientRequest::GET_USER_PREFERENCE(an, at));
}

void LorvaneClient::requestGetInviteFriendAsset() {
    send(ClientRequest::GET_INVITE_FRIEND_ASSET());
}

void LorvaneClient::requestInviteFriendCheck() {
    send(ClientRequest::INVITE_FRIEND_CHECK());
}

void LorvaneClient::requestInviteFriends(std::string_view ad1, std::string_view ad2) {
    send(ClientRequest::INVITE_FRIENDS(ad1, ad2));
}

void LorvaneClient::requestInviteFriendStatus() {
    send(ClientRequest::INVITE_FRIEND_STATUS());
}

} // namespace vesko
