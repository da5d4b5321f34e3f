#pragma once

#include "common/time/Ticker.h"

#include <string>
#include <string_view>

namespace vesko {

class TextField;

/// Types texts into fields a few characters at a time, on the millisecond clock.
///
/// An animation ends, without its callbacks, when its field is gone or its owner no longer waits.
class TextFieldAnimation final : public Ticker {
public:
    /// Milliseconds between ticks: no step can be shorter.
    static constexpr int MAX_ANIMATION_SPEED = PERIOD_MS;

    using Callback = std::function<void(TextField&)>;

    static TextFieldAnimation& getInstance();

    /// Empties the field and replaces any animation on it. `onComplete` comes one step after the last character.
    void animateText(Owner owner, const std::shared_ptr<TextField>& field, std::string_view text, int stepMs,
                     int startDelayMs = 0, int charsPerIncrement = 1, Callback onComplete = {}, Callback onUpdate = {});
    /// A character at a time, so that the whole text shows after about `totalMs`.
    void animateTextByTime(Owner owner, const std::shared_ptr<TextField>& field, std::string_view text, int totalMs,
                           Callback onComplete = {}, Callback onUpdate = {});

    /// The field keeps what it shows.
    void removeAnimation(const std::shared_ptr<TextField>& field);
    void removeAll() { _animations.clear(); }

private:
    struct Animation : Task {
        using Task::Task;

        std::u32string text;
        Weak<TextField> textField;
        int charsPerIncrement = 1;
        int counter = 0;
        int timerSpeed = 0;
        std::int64_t lastTime = 0;
        Callback onComplete;
        Callback onUpdate;
    };

    void tick() override;
    static void step(Animation& animation);

    TaskList<Animation> _animations;
};

} // namespace vesko
