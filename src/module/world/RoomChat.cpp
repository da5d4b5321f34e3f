/*
 * Carries chat and emotes both ways between the HUD, the server and the avatars. Outgoing lines go
 * to the server and come back through `onLine`, while an outgoing emote plays at once and its echo
 * is ignored in `onEmote`. Incoming messages find their avatar through the shared occupants and
 * are dropped, not queued, while the world is inactive.
 */
#include "module/world/RoomChat.h"

#include "client/net/LorvaneClient.h"
#include "module/Screens.h"
#include "module/world/RoomOccupants.h"
#include "platform/core/Number.h"
#include "rasteravatarmobile/IRasterAvatar.h"
#include "shell/VeskoEngine.h"

namespace vesko {

namespace {

/// The server returns a line that it has kept from the others with this in front.
constexpr std::string_view BLOCKED_PREFIX = "[blocked]";
constexpr std::uint32_t BLOCKED_COLOR = 0xFF0000;
constexpr std::string_view EMOTICON_PREFIX = "@#";

} // namespace

void RoomChat::listen(LorvaneClient& client) {
    client.addListener(ClientEvent::ROOM_CHAT, this, &RoomChat::onLine);
    client.addListener(ClientEvent::ROOM_USER_EMOTICON, this, &RoomChat::onEmote);
}

void RoomChat::listen(MainUI& hud) {
    hud.addEventListener(MainUI::CHAT_TRIGGER, this, &RoomChat::sendLine);
    hud.addEventListener(MainUI::ANIM_TRIGGER, this, &RoomChat::sendEmote);
}

// The player's own bubble waits for the echo, which has been through the server's word filter.
void RoomChat::sendLine(const MainUI::ChatLine& line) {
    IVeskoEngine& engine = VeskoEngine::i();
    engine.client()->requestRoomChat(line.text);
    screens::mainUI()->resetChat();
}

void RoomChat::sendEmote(const MainUI::Emote& emote) {
    IVeskoEngine& engine = VeskoEngine::i();
    // The player's avatar moves without waiting for the server, which is why `onEmote` skips the
    // player's own id. The request goes out even when there is no avatar to animate.
    if (const auto own = screens::selfAvatar())
        own->animate(emote.index);
    engine.client()->requestUserEmoticon(emote.index);
}

void RoomChat::onLine(const std::string& userId, const OptionalText& body) {
    const auto avatar = _occupants.find(userId);
    if (!avatar || !LorvaneConfig::i().WORLD_ACTIVE())
        return;
    const std::string text = body.value_or("");
    // The order matters: the player's own "[blocked]hello" shows "hello" in red, and this test
    // comes before the emoticon one, so a blocked emoticon line stays text. From another user the
    // same line is shown unchanged, prefix included.
    if (text.starts_with(BLOCKED_PREFIX) && _occupants.isOwn(userId))
        avatar->showChat(text.substr(BLOCKED_PREFIX.size()), BLOCKED_COLOR);
    else if (text.starts_with(EMOTICON_PREFIX))
        avatar->showEmoticon(text.substr(EMOTICON_PREFIX.size()));
    else
        avatar->showChat(text);
}

void RoomChat::onEmote(const std::string& userId, const std::string& emote) {
    const auto avatar = _occupants.find(userId);
    if (avatar && LorvaneConfig::i().WORLD_ACTIVE() && !_occupants.isOwn(userId))
        avatar->animate(toInt(emote));
}

} // namespace vesko
