#include "client/entity/Avatar.h"
#include "client/entity/SiteReferrer.h"
#include "client/net/LorvaneClient.h"
#include "client/net/Payload.h"

namespace vesko {

using wire::payload, wire::recordPayload;

void LorvaneClient::requestRegisterStart() {
    send(payload("reg.st"));
}

void LorvaneClient::requestRegisterCheckUsername(std::string_view userName, std::string_view email) {
    send(payload("reg.ck", {{"un", userName}, {"em", email}}));
}

void LorvaneClient::requestRegisterCheckInviteeUsername(std::string_view userName) {
    send(payload("reg.ck.in", {{"un", userName}}));
}

void LorvaneClient::requestRegisterUser(std::string_view userName, std::string_view passwordDigest, int month, int day,
                                        int year, std::string_view language, std::string_view email,
                                        std::string_view gender, std::string_view chatMode, std::string_view ad1,
                                        std::string_view ad2, const Avatar& avatar, const SiteReferrer& referrer) {
    sendIfComplete(recordPayload("reg.us",
                                 {{"un", userName},
                                  {"pw", passwordDigest},
                                  {"dm", month},
                                  {"dd", day},
                                  {"dy", year},
                                  {"la", language},
                                  {"em", email},
                                  {"gn", gender},
                                  {"cm", chatMode},
                                  {"ad1", ad1},
                                  {"ad2", ad2}},
                                 {&avatar, &referrer}));
}

void LorvaneClient::requestGetActivationCode() {
    send(payload("ac.gt"));
}

void LorvaneClient::requestActivationSendCode(std::string_view userName, std::string_view email) {
    send(payload("ac.sn.co", {{"un", userName}, {"em", email}}));
}

void LorvaneClient::requestSendActivationCodeStart() {
    send(payload("sn.ac.cd.st"));
}

void LorvaneClient::requestSendActivationStart() {
    send(payload("sn.ac.st"));
}

void LorvaneClient::requestActivationUserCheck(std::string_view code) {
    send(payload("ac.us.ck", {{"acc", code}}));
}

void LorvaneClient::requestActivateUser(std::string_view code, std::string_view chatMode) {
    send(payload("ac.us", {{"acc", code}, {"cm", chatMode}}));
}

void LorvaneClient::requestSendPasswordReset(std::string_view userName, std::string_view email) {
    send(payload("ac.sn.pw", {{"un", userName}, {"em", email}}));
}

void LorvaneClient::requestResetPassword(std::string_view code, std::string_view password) {
    send(payload("us.pw.re", {{"acc", code}, {"pw", password}}));
}

void LorvaneClient::requestChangePassword(std::string_view password, std::string_view newPassword) {
    send(payload("us.pw.ch", {{"pw", password}, {"nwp", newPassword}}));
}

void LorvaneClient::requestSaveUserPreference(std::string_view an, std::string_view at) {
    send(payload("usr.prf.sv", {{"an", an}, {"at", at}}));
}

void LorvaneClient::requestGetUserPreference(std::string_view an, std::string_view at) {
    send(payload("usr.prf.gt", {{"an", an}, {"at", at}}));
}

void LorvaneClient::requestGetInviteFriendAsset() {
    send(payload("inv.gt.ast"));
}

void LorvaneClient::requestInviteFriendCheck() {
    send(payload("inv.fr.ch"));
}

void LorvaneClient::requestInviteFriends(std::string_view ad1, std::string_view ad2) {
    send(payload("inv.fr", {{"ad1", ad1}, {"ad2", ad2}}));
}

void LorvaneClient::requestInviteFriendStatus() {
    send(payload("inv.fr.su"));
}

} // namespace vesko
