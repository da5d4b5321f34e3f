#pragma once

#include "platform/core/Object.h"
#include "shell/sound/EmbeddedSoundTable.h"

#include <string>
#include <string_view>

namespace vesko {

class Sound;
class SoundChannel;

/// Plays the app's music, one track at a time, and the click of buttons, as the engine's two switches allow.
class VcSound final : public Object {
public:
    static constexpr std::string_view BgmCanyon = "BgmCanyon";
    static constexpr std::string_view BgmGazebo = "BgmGazebo";
    static constexpr std::string_view BgmJungle = "BgmJungle";
    static constexpr std::string_view BgmWonders = "BgmWonders";
    static constexpr std::string_view SfxClick = "SfxClick";

    static VcSound& i();

    /// From now on the music follows its switch, and rests while the app is in the background.
    void cache();

    /// Makes this the current track, also while music is off. The current track's own name changes nothing.
    void playBgm(std::string_view name, bool loop = true);
    /// With `keep` the decoded sound is kept for the next time.
    void playEffect(std::string_view name, bool keep = true);
    /// With `forget` there is no current track afterwards, so nothing brings the music back.
    void stop(bool forget = false);
    void pauseBg();
    /// Starts the current track from its beginning, unless it is playing.
    void resumeBg();

private:
    std::shared_ptr<Sound> soundNamed(std::string_view name, bool keep);
    void startCurrent(bool loop);
    void onSoundSetting();
    void onDeviceResume();

    std::string _bgmName;
    std::shared_ptr<Sound> _currentBgm;
    bool _currentBgmLoop = true;
    std::shared_ptr<SoundChannel> _soundChannel;
    EmbeddedSoundTable _sounds;
};

} // namespace vesko
