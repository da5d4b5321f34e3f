/*
 * Keeps the session's shared state, with side effects for a change of player and for the music
 * switch.
 */
#include "shell/EngineState.h"

#include "client/entity/User.h"
#include "common/LorvaneConfig.h"
#include "common/util/Util.h"

namespace vesko {

namespace {

bool isMuted(std::string_view key) {
    return Util::getClientCookieValue(key) == "true";
}

} // namespace

void EngineState::setSelfUser(std::shared_ptr<User> user) {
    if (user) {
        // A null user leaves the remembered id alone, so logging out and in again as the same
        // player keeps the requests.
        if (_lastUserId && user->id != _lastUserId)
            LorvaneConfig::i().BUDDY_REQUESTED.clear();
        _lastUserId = user->id.value_or("");
    }
    _selfUser = std::move(user);
}

void EngineState::setSndBgm(bool on) {
    if (on == _sndBgm)
        return;
    _sndBgm = on;
    dispatchEventWith(EventType::UPDATE_SOUND_SETTING);
}

void EngineState::loadSoundSettings() {
    // The cookies store muting, so a missing one means that the sound is on.
    _sndSfx = !isMuted("sfx");
    _sndBgm = !isMuted("bgm");
}

} // namespace vesko
