/*
 * Plays the bomb sound and starts the inherited pop, handing it a callback that sends `COMPLETE`.
 */
#include "game/wordtype/BombExplosion.h"

#include "game/wordtype/LexiqSoundManager.h"

namespace vesko {

namespace {

constexpr double BURST_TIME = 0.4;
constexpr double AFTER_BURST = 0.1;

} // namespace

void BombExplosion::start() {
    LexiqSoundManager::i().playEffect("ItemBomb");
    pop(BURST_TIME, Easing::BounceIn, AFTER_BURST, [this] { dispatchEvent(COMPLETE); });
}

} // namespace vesko
