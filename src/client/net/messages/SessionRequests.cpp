#include "client/net/LorvaneClient.h"
#include "client/net/Payload.h"

namespace vesko {

using wire::payload;

void LorvaneClient::requestLoginStart() {
    send(payload("log.st"));
}

void LorvaneClient::requestLoginUser(std::string_view un, std::string_view pw) {
    send(payload("log.us", {{"un", un}, {"pw", pw}}));
}

void LorvaneClient::requestLoginUserCheck(std::string_view un, std::string_view pw) {
    send(payload("log.us.ck", {{"un", un}, {"pw", pw}}));
}

void LorvaneClient::requestLogOut() {
    send(payload("log.out"));
}

void LorvaneClient::requestServerList() {
    send(payload("ser.ls"));
}

void LorvaneClient::requestServerBuddyList() {
    send(payload("ser.bui.ls"));
}

void LorvaneClient::requestJoinServer(std::string_view id, std::string_view sk) {
    send(payload("ser.jn", {{"id", id}, {"sk", sk}}));
}

void LorvaneClient::requestJoinServerById(int in1, std::string_view sk) {
    send(payload("ser.jn.bid", {{"in1", in1}, {"sk", sk}}));
}

void LorvaneClient::requestServerShutdown() {
    send(payload("ser.sd.ac"));
}

void LorvaneClient::requestServerStats() {
    send(payload("ser.st"));
}

void LorvaneClient::requestGetProperty(std::string_view mid) {
    send(payload("gt.pr", {{"mid", mid}}));
}

void LorvaneClient::requestGetStats() {
    send(payload("gt.sts"));
}

void LorvaneClient::requestVersionCheck(std::string_view ne1) {
    send(payload("ver.ck", {{"ne1", ne1}}));
}

void LorvaneClient::requestUpdateTime(std::string_view ne1) {
    send(payload("up.tme", {{"ne1", ne1}}));
}

void LorvaneClient::requestInvalidClientAction(std::string_view ne1) {
    send(payload("us.bnp", {{"ne1", ne1}}));
}

void LorvaneClient::requestEcho() {
    send(payload("echo"));
}

void LorvaneClient::requestPolicyFileRequest() {
    send(payload("policy-file-request"));
}

} // namespace vesko
