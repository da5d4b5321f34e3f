/*
 * Springs its picture up in 0.4 seconds and leaves its parent 0.2 seconds later.
 */
#include "game/wordtype/FeverExplosion.h"

namespace vesko {

namespace {

constexpr double SPRING_TIME = 0.4;
constexpr double SHOWN_AFTER = 0.2;

} // namespace

void FeverExplosion::start() {
    pop(SPRING_TIME, Easing::ElasticOut, SHOWN_AFTER, [this] { removeFromParent(); });
}

} // namespace vesko
