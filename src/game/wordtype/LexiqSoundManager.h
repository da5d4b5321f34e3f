#pragma once

#include "platform/core/Object.h"
#include "shell/sound/EmbeddedSoundTable.h"

#include <memory>
#include <string>
#include <string_view>

namespace vesko {

class Sound;
class SoundChannel;

/// The word game's music and effects: one track at a time, and effects over it, as the engine's two switches allow.
/// Between games it holds no sounds and hears nothing.
class LexiqSoundManager final : public Object {
public:
    static LexiqSoundManager& i();

    /// Makes ready what the game is about to play, and follows the app into the background and back.
    void cache();
    /// The current track's own name changes nothing. With music off the name is still taken.
    void playBgm(std::string_view name, bool loop = true);
    void playEffect(std::string_view name, bool keep = true);
    void stop();
    void pauseBg();
    void resumeBg();
    void init() {}
    void shutDown();

    const std::string& currentBgmName() const { return _currentBgmName; }

private:
    void closeChannel();
    void onDevicePause();
    void onDeviceResume();

    std::string _currentBgmName;
    std::shared_ptr<Sound> _currentBgm;
    bool _loop = true;
    std::shared_ptr<SoundChannel> _bgChannel;
    EmbeddedSoundTable _sounds{"LexiqSound"};
};

} // namespace vesko
