/*
 * Turns a scripted player's actions into request elements, which wait in a queue until
 * takeRequests() hands them over, and parses what it is sent for onMessage.
 */
#include "devserver/ScriptedPlayer.h"

namespace vesko::devserver {

void ScriptedPlayer::joinRoom(std::string_view roomName) {
    request(Element("rm.jn").with("rn", roomName).withFlag("as1", false));
}

void ScriptedPlayer::leaveRoom() {
    request(Element("rm.lv"));
}

void ScriptedPlayer::walkTo(int toX, int toY) {
    request(Element("rm.us.mv").with("x", toX).with("y", toY));
}

void ScriptedPlayer::say(std::string_view line) {
    request(Element("rm.ch").withText(line));
}

void ScriptedPlayer::emote(int number) {
    request(Element("rm.usr.em").with("et", number));
}

void ScriptedPlayer::sendText(std::string_view message) {
    // Without a listener, or once it is closed, the message is dropped unparsed.
    if (!_open || !onMessage)
        return;
    if (const std::optional<Element> element = Element::parse(message))
        onMessage(*element);
}

} // namespace vesko::devserver
