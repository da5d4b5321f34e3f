#pragma once

#include "platform/audio/Sound.h"
#include "platform/core/EventDispatcher.h"

namespace vesko::halloween {

/// The ghost game's five sounds. Each plays only while the user's sound switch is on.
class HalloweenGame2Sound final : public EventDispatcher {
public:
    HalloweenGame2Sound();

    void playZap();
    void playKid();
    /// The wind or a distant ghost.
    void random();
    /// The hum of the wand.
    void startLoop();
    /// Stops the hum that was started last.
    void stopLoop();

private:
    std::shared_ptr<Sound> _zap;
    std::shared_ptr<Sound> _kid;
    std::shared_ptr<Sound> _wind;
    std::shared_ptr<Sound> _ghost;
    std::shared_ptr<Sound> _zapLoop;
    std::shared_ptr<SoundChannel> _loopChannel;
};

} // namespace vesko::halloween
