#pragma once

#include "platform/vg/Clip.h"

namespace vesko {
class Sound;
}

namespace vesko::halloween {

/// Dims the game and announces a stage: a word of praise from the second stage on, then STAGE and its number.
class HalloweenStagePopup final : public vg::Sprite {
public:
    /// The announcement is over.
    static constexpr EventKey<> NEXT{"NEXT"};

    HalloweenStagePopup();

    void start(int stage, bool showGoodjob = true) { announce(stage, showGoodjob, 0.6); }
    /// The same, a little quicker.
    void startAlpha(int stage, bool showGoodjob = true) { announce(stage, showGoodjob, 0.4); }

    /// Null when the module has no such sound.
    static std::shared_ptr<Sound> makeSound(std::string_view name);

private:
    void announce(int stage, bool showGoodjob, double staySeconds);
    void showReaction(int stage);
    void layOutLetters(int stage);
    void showLetters(double staySeconds);

    std::shared_ptr<vg::Clip> _reaction;
    std::shared_ptr<vg::Sprite> _letters = std::make_shared<vg::Sprite>();
    std::vector<std::shared_ptr<vg::Clip>> _word;
};

} // namespace vesko::halloween
