#include "client/net/LorvaneClient.h"
#include "client/net/Payload.h"

namespace vesko {

using wire::payload;

void LorvaneClient::requestListBuddy() {
    send(payload("bu.ls"));
}

void LorvaneClient::requestRequestBuddy(std::string_view userName) {
    send(payload("bu.rq", {{"un", userName}}));
}

void LorvaneClient::requestAcceptBuddy(std::string_view userName) {
    send(payload("bu.ac", {{"un", userName}}));
}

void LorvaneClient::requestDenyBuddy(std::string_view userName) {
    send(payload("bu.dn", {{"un", userName}}));
}

void LorvaneClient::requestRemoveBuddy(std::string_view userName) {
    send(payload("bu.rm", {{"un", userName}}));
}

void LorvaneClient::requestIgnoreList() {
    send(payload("ig.ls"));
}

void LorvaneClient::requestAddIgnoreUser(std::string_view userName) {
    send(payload("ig.usr", {{"un", userName}}));
}

void LorvaneClient::requestRemoveIgnoreUser(std::string_view userName) {
    send(payload("ig.rm", {{"un", userName}}));
}

void LorvaneClient::requestInviteBuddy(std::string_view userName) {
    send(payload("rm.iv", {{"bu", userName}}));
}

void LorvaneClient::requestUserIdDetails(std::string_view userName) {
    send(payload("gt.us.id", {{"ne1", userName}}));
}

} // namespace vesko
