/*
 * Builds the loading screen from its layout and animates its text. The constructor listens before
 * it asks for the build, so that onBuilt can place the finished sprite; startThread then rebooks
 * itself every 0.3 seconds.
 */
#include "game/wordtype/InitialLoadingScreen.h"

#include "common/EventType.h"
#include "display/DisplayConverter.h"
#include "game/wordtype/LexiqEmbed.h"
#include "platform/core/FrameClock.h"
#include "platform/gpu/TextField.h"

#include <array>

namespace vesko {

namespace {

constexpr double TICK = 0.3;
constexpr std::array TEXTS{"Loading.", "Loading..", "Loading...", "Loading...."};

} // namespace

InitialLoadingScreen::InitialLoadingScreen() {
    addEventListener(EventType::SPRITE_GENERATED, this, &InitialLoadingScreen::onBuilt);
    DisplayConverter::reCreateSprite("InitialLoadingScreenMC", true, this, {}, LEXIQ_LAYOUT_GROUP, LexiqEmbed);
}

void InitialLoadingScreen::onBuilt() {
    setPosition(PLACE.x, PLACE.y);
}

void InitialLoadingScreen::startThread(bool first) {
    // Off its parent the screen books no further step, so this check is what ends the loop.
    if (!parent())
        return;
    const auto text = childAs<TextField>("loadingText");
    if (first && text) {
        text->setFontName("BigVAG");
        text->setHAlign(HAlign::Left);
    }
    // Counts before it shows: from 0 the texts come in the order 1, 2, 3, 0, so the first one seen
    // is "Loading..".
    ++_count;
    if (_count >= static_cast<int>(TEXTS.size()))
        _count = 0;
    if (text)
        text->setText(TEXTS[static_cast<std::size_t>(_count)]);
    frameClock().delayCall(this, TICK, [this] { startThread(); });
}

} // namespace vesko
