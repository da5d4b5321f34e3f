/*
 * Turns moderation calls on the client into outgoing messages: word list edits, admin commands and
 * reports. Each method calls its row in ClientRequest with the arguments and hands the result to
 * send. Tags and field keys live in the rows, so the arguments here must keep the order in which
 * the row lists its fields.
 */
#include "client/net/messages/ModerationRequests.h"
#include "client/net/LorvaneClient.h"

namespace vesko {

void LorvaneClient::requestTestSentence(std::string_view sentence) {
    send(ClientRequest::TEST_SENTENCE(sentence));
}

void LorvaneClient::requestAdminAddWordToDictionary(std::string_view word, std::string_view wordType,
                                                    std::string_view extra) {
    send(ClientRequest::ADMIN_ADD_WORD_TO_DICTIONARY(word, wordType, extra));
}

void LorvaneClient::requestAdminRemoveWordFromDictionary(std::string_view word, std::string_view wordType,
                                                         std::string_view extra) {
    send(ClientRequest::ADMIN_REMOVE_WORD_FROM_DICTIONARY(word, wordType, extra));
}

void LorvaneClient::requestAdminDowngradeWordFromDictionary(std::string_view word) {
    send(ClientRequest::ADMIN_DOWNGRADE_WORD_FROM_DICTIONARY(word));
}

// The row takes the command through body(), which names no key, where the dictionary requests use
// keyed text() fields. requestReportBug works the same way.
void LorvaneClient::requestAdminCommand(std::string_view command) {
    send(ClientRequest::ADMIN_COMMAND(command));
}

void LorvaneClient::requestReportUser(std::string_view userName, std::string_view reportCase) {
    send(ClientRequest::REPORT_USER(userName, reportCase));
}

void LorvaneClient::requestReportBug(std::string_view report) {
    send(ClientRequest::REPORT_BUG(report));
}

void LorvaneClient::requestIncidentReport(std::string_view game) {
    send(ClientRequest::INCIDENT_REPORT(game));
}

} // namespace vesko
