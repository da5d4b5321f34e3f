/*
 * Shows a growing prefix of a text as milliseconds pass. Starting an animation empties the field,
 * puts a record on the shared list and starts the timer. From then on tick() passes the listed
 * records to step(), which works out from the clock how many steps are due, updates the field and
 * calls back. Once the list is empty the timer stops, so whatever adds a record must start it
 * again.
 */
#include "common/time/TextFieldAnimation.h"

#include "platform/core/Services.h"
#include "platform/core/Utf8.h"
#include "platform/gpu/TextField.h"

namespace vesko {

namespace {

/// Steps are counted in 16-bit units, of which a character beyond the basic plane takes two.
int unitsOf(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

int countUnits(std::u32string_view text) {
    int units = 0;
    for (const char32_t character : text)
        units += unitsOf(character);
    return units;
}

/// The whole characters among the first `units`.
std::string firstUnits(std::u32string_view text, int units) {
    std::size_t length = 0;
    // A character counts only when all its units fit. With "a" followed by a two-unit character, 2
    // units leave 1 and then -1, so just "a" shows until the count reaches 3.
    while (length < text.size() && (units -= unitsOf(text[length])) >= 0)
        ++length;
    return utf8::encode(text.substr(0, length));
}

} // namespace

TextFieldAnimation& TextFieldAnimation::getInstance() {
    return instance<TextFieldAnimation>();
}

void TextFieldAnimation::animateText(Owner owner, const std::shared_ptr<TextField>& field, std::string_view text,
                                     int stepMs, int startDelayMs, int charsPerIncrement, Callback onComplete,
                                     Callback onUpdate) {
    if (!field)
        return;
    // An older animation left on the list would keep overwriting the new text.
    removeAnimation(field);
    field->setText("");

    auto animation = std::make_shared<Animation>(std::move(owner));
    animation->text = utf8::decode(text);
    animation->textField = field;
    animation->charsPerIncrement = charsPerIncrement;
    animation->timerSpeed = stepMs;
    // A start time in the future holds back the first step: a delay of 200 with steps of 50 shows
    // the first characters after 250 ms.
    animation->lastTime = timers().now() + startDelayMs;
    animation->onComplete = std::move(onComplete);
    animation->onUpdate = std::move(onUpdate);
    _animations.add(std::move(animation));
    startTicking();
}

void TextFieldAnimation::animateTextByTime(Owner owner, const std::shared_ptr<TextField>& field, std::string_view text,
                                           int totalMs, Callback onComplete, Callback onUpdate) {
    const int length = countUnits(utf8::decode(text));
    // The division drops the remainder: 1000 ms over 300 units gives 3 ms a step, about 900 ms in
    // all. An empty text must not divide by zero.
    const int stepMs = length > 0 ? totalMs / length : 0;
    animateText(std::move(owner), field, text, stepMs, 0, 1, std::move(onComplete), std::move(onUpdate));
}

void TextFieldAnimation::removeAnimation(const std::shared_ptr<TextField>& field) {
    _animations.endIf([&](const Animation& animation) { return animation.textField.get() == field.get(); });
}

void TextFieldAnimation::tick() {
    _animations.run([](Animation& animation) { step(animation); });
    if (_animations.size() == 0)
        stopTicking();
}

void TextFieldAnimation::step(Animation& animation) {
    const auto field = animation.textField.lock();
    if (!field) {
        animation.end();
        return;
    }

    // Ticks come once a frame, so every step that has fallen due is taken: otherwise short steps would drag.
    const int period = std::max(animation.timerSpeed, MAX_ANIMATION_SPEED);
    // The state is checked again on each round, because a callback may have ended this animation.
    while (animation.active() && timers().now() - animation.lastTime >= period) {
        // Adding one period, instead of jumping to the present, keeps the remainder: 7 ms at a
        // period of 3 takes two steps and leaves 1 ms over.
        animation.lastTime += period;
        animation.counter += animation.charsPerIncrement;
        field->setText(firstUnits(animation.text, animation.counter));

        // For 3 units at one a step, counts 1 to 3 call onUpdate and count 4 completes. An empty
        // text completes on its first step.
        const bool complete = animation.counter > countUnits(animation.text);
        if (complete)
            animation.end();
        if (const Callback& callback = complete ? animation.onComplete : animation.onUpdate)
            callback(*field);
    }
}

} // namespace vesko
