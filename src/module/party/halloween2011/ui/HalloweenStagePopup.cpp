/*
 * Plays an announcement as a chain of tweens, each started by the end of the one before. With
 * praise, a random reaction drifts in and out and then hands over to the letters; without it, the
 * letters come at once. They rise, stay and leave upwards, and `NEXT` is sent after that. The
 * popup does not remove itself, so its dimming remains until its owner takes it away.
 */
#include "module/party/halloween2011/ui/HalloweenStagePopup.h"

#include "module/party/halloween2011/util/ModuleArt.h"
#include "platform/core/Chance.h"
#include "platform/core/FrameClock.h"
#include "platform/vg/Drawing.h"

#include <fmt/core.h>

namespace vesko::halloween {

namespace {

constexpr std::string_view PACKAGE = "com.lorvane.module.party.halloween2011.minigame2.ui.";
constexpr Point REACTION_PLACE{400, 260};
constexpr double DRIFT = 50;
constexpr double LETTERS_RISE = 40;
constexpr double LETTER_OVERLAP = 10;
constexpr double GAP_BEFORE_NUMBER = 5;

std::shared_ptr<vg::Clip> makeLetter(char character) {
    return ModuleArt::clip(fmt::format("{}Stage_{}", PACKAGE, character));
}

} // namespace

HalloweenStagePopup::HalloweenStagePopup()
    : _reaction(ModuleArt::clip("com.lorvane.module.party.halloween2011.ui.ReactMc")) {
    // The module's close button lies beneath, and must work during an announcement too.
    setPointerEnabled(false);
    setPointerChildren(false);

    const auto screen = std::make_shared<vg::Drawing>();
    screen->fillRect({0, 0, ModuleArt::WIDTH, ModuleArt::HEIGHT}, 0x000000, 0.5);
    addChild(screen);

    _reaction->setPosition(REACTION_PLACE.x, REACTION_PLACE.y);
    _reaction->stop();
    _reaction->setAlpha(0);
    addChild(_reaction);
    addChild(_letters);

    // The word's letters are made once and reused; only the digits are made for each announcement.
    for (const char character : std::string_view("stage"))
        _word.push_back(makeLetter(character));
}

std::shared_ptr<Sound> HalloweenStagePopup::makeSound(std::string_view name) {
    return ModuleArt::sound(fmt::format("{}Snd{}", PACKAGE, name));
}

void HalloweenStagePopup::announce(int stage, bool showGoodjob, double staySeconds) {
    // Stage 1 follows no finished stage, so it gets no praise even when asked for.
    if (showGoodjob && stage >= 2) {
        showReaction(stage);
        return;
    }
    layOutLetters(stage);
    showLetters(staySeconds);
}

void HalloweenStagePopup::showReaction(int stage) {
    // Frames count from 1, hence the addition: a draw of 437 with five frames gives 437 % 5 + 1 =
    // 3.
    _reaction->gotoAndStop(chance().below(1000) % _reaction->totalFrames() + 1);
    _reaction->setY(REACTION_PLACE.y + DRIFT);
    _reaction->setAlpha(0);

    const auto leave = [this, stage] {
        frameClock()
            .tween(this, _reaction, 0.2, Easing::QuadOut)
            .delay(1)
            .alpha(0)
            .y(REACTION_PLACE.y - DRIFT)
            .onComplete([this, stage] { startAlpha(stage, false); });
    };
    frameClock().tween(this, _reaction, 0.3, Easing::QuadOut).y(REACTION_PLACE.y).alpha(1).onComplete(leave);
}

void HalloweenStagePopup::layOutLetters(int stage) {
    std::vector row = _word;
    for (const char digit : std::to_string(stage))
        row.push_back(makeLetter(digit));

    double x = 0;
    for (const auto& letter : row) {
        letter->setX(x);
        _letters->addChild(letter);
        // Letters overlap by 10, except that the word's last one is followed by 5 more: at a width
        // of 40 the five letters start at 0, 30, 60, 90 and 120, and the number at 155.
        x += letter->width() - LETTER_OVERLAP + (letter == _word.back() ? GAP_BEFORE_NUMBER : 0);
    }
}

void HalloweenStagePopup::showLetters(double staySeconds) {
    // Measures the row, so the letters must be laid out already. If the screen is 400 taller than
    // the row, it rests at 200, enters from 240 and leaves towards 150.
    const double rest = (ModuleArt::HEIGHT - _letters->height()) / 2;
    _letters->setAlpha(0);
    _letters->setPosition((ModuleArt::WIDTH - _letters->width()) / 2, rest + LETTERS_RISE);

    const auto finish = [this] {
        // Emptied before `NEXT` goes out, so a listener can start the next announcement at once
        // without its new letters being cleared.
        _letters->removeChildren();
        dispatchEvent(NEXT);
    };
    // Copies `rest`, `staySeconds` and `finish`, since it runs after this method has returned.
    const auto leave = [=, this] {
        frameClock()
            .tween(this, _letters, 0.4, Easing::QuadOut)
            .delay(staySeconds)
            .alpha(0)
            .y(rest - DRIFT)
            .onComplete(finish);
    };
    frameClock().tween(this, _letters, 0.5, Easing::QuadOut).alpha(1).y(rest).onComplete(leave);
}

} // namespace vesko::halloween
