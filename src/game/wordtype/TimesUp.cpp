/*
 * Springs its picture up in half a second and leaves it.
 */
#include "game/wordtype/TimesUp.h"

namespace vesko {

namespace {

constexpr double SPRING_TIME = 0.5;

} // namespace

void TimesUp::start() {
    pop(SPRING_TIME, Easing::ElasticOut);
}

} // namespace vesko
