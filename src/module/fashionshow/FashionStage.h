#pragma once

#include "platform/core/EventDispatcher.h"

#include <memory>
#include <vector>

namespace vesko {

class AnimatedClip;

/// The photographers around the stage. Each clip has three frames: idle, aiming and shooting. Android devices get
/// none. `DisplayEvent::COMPLETE` follows on it when all six have arrived, in whatever order they came.
class FashionStage final : public EventDispatcher {
public:
    static constexpr int PHOTOGRAPHER_COUNT = 6;
    static constexpr int FRAME_IDLE = 0;
    static constexpr int FRAME_AIM = 1;
    static constexpr int FRAME_SHOOT = 2;

    void start();
    /// In the order in which they arrived.
    const std::vector<std::shared_ptr<AnimatedClip>>& photographerList() const { return _photographerList; }
    /// Takes every photographer off the room and frees it with its textures.
    void dispose();

private:
    void onPhotographer(std::shared_ptr<AnimatedClip> photographer);

    std::vector<std::shared_ptr<AnimatedClip>> _photographerList;
};

} // namespace vesko
