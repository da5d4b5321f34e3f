#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

class DisplayObject;

/// Two pages that teach the game: tapping the letters in order, with a finger that shows how, and the items.
/// It sends `COMPLETE` when the player starts.
class WordTypeTutorial final : public Sprite {
public:
    static constexpr EventKey<> COMPLETE{"complete"};
    static constexpr double TOUCH_DUR = 0.2;
    static constexpr double MOVE_DUR = 0.5;
    static constexpr Point PLACE{124, 55};

    /// Builds itself out of sight; it sends `SPRITE_GENERATED` when done.
    void start();
    void playTutorial();
    void shutDown();

    int step() const { return _step; }

private:
    void onButton(Event& event);
    void showStep(int step);
    void pointAt(int target);

    int _step = 0;
    std::shared_ptr<DisplayObject> _pointer;
};

} // namespace vesko
