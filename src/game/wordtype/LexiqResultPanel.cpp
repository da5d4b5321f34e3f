/*
 * Shows what a finished game has earned. start keeps the figures and asks for the layout, onBuilt
 * fills the text fields once that is there, and onButton turns presses into events to end or
 * replay.
 */
#include "game/wordtype/LexiqResultPanel.h"

#include "common/EventType.h"
#include "display/DisplayConverter.h"
#include "game/wordtype/LexiqEmbed.h"
#include "game/wordtype/LexiqSoundManager.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "platform/gpu/TextField.h"
#include "shell/sound/VcSound.h"
#include "widgets/PanelParts.h"

namespace vesko {

namespace {

constexpr double SOUND_DELAY = 0.5;
constexpr int MEMBER_FACTOR = 2;

} // namespace

void LexiqResultPanel::start(int score, double conversionRate, bool isMember) {
    // The figures and the listener come before the build, because onBuilt reads the former and is
    // called through the latter.
    _score = score;
    _conversionRate = conversionRate;
    _isMember = isMember;
    setName("resultPanel");
    addEventListener(EventType::SPRITE_GENERATED, this, &LexiqResultPanel::onBuilt);
    DisplayConverter::reCreateSprite("LexiqResultPanelMc", true, this, {this, &LexiqResultPanel::onButton},
                                     LEXIQ_LAYOUT_GROUP, LexiqEmbed);
}

int LexiqResultPanel::earnedStars(int score, double conversionRate) {
    return roundToInt(conversionRate * score);
}

void LexiqResultPanel::onBuilt() {
    const int earned = earnedStars(_score, _conversionRate);
    // Doubles the rounded stars, not the raw product: a score of 30 at a rate of 0.25 gives 7.5,
    // so 8 stars, and a member gets 16 rather than 15.
    const int total = _isMember ? MEMBER_FACTOR * earned : earned;
    for (const auto& [name, text] : {std::pair{"finalScoreTxt", std::to_string(_score)},
                                     {"earnedStarTxt", std::to_string(earned) + " stars"},
                                     {"totalEarnedStarTxt", std::to_string(total) + " stars"}}) {
        // A layout without one of these fields is accepted; the others are still filled.
        if (const auto field = childAs<TextField>(name)) {
            field->setHAlign(HAlign::Right);
            field->setText(text);
        }
    }
    frameClock().delayCall(this, SOUND_DELAY, [] { LexiqSoundManager::i().playEffect("ResultPopup"); });
}

void LexiqResultPanel::onButton(Event& event) {
    VcSound::i().playEffect(VcSound::SfxClick);
    const std::string button = pressedName(event);
    // The click has sounded by now for whichever button it was; names other than these two send no
    // event.
    if (button == "closeBtn")
        dispatchEvent(EventType::GAME_ENDED, {});
    else if (button == "btnPlayAgain")
        dispatchEvent(EventType::GAME_REPLAY, {});
}

} // namespace vesko
