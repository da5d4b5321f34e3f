/*
 * Changes the ghost's catch into a single, final one: the kid is held in its caught pose until
 * `setFlot` or `destroy` is called from outside.
 */
#include "module/party/halloween2011/game/HalloweenKid.h"

namespace vesko::halloween {

namespace {

constexpr double FLOAT_SECONDS = 1;

} // namespace

HalloweenKid::HalloweenKid() {
    type = TYPE_HUMAN;
}

void HalloweenKid::added() {
    setPos();
    showClip("Human");
}

void HalloweenKid::setHit(bool hit) {
    if (!enabled)
        return;
    _hit = hit;
    if (!hit)
        return;
    // Cleared before `ATTACK` goes out, so a listener that calls `setHit` again is ignored.
    enabled = false;
    beHeld();
    dispatchEvent(ATTACK);
}

void HalloweenKid::setFlot() {
    floatUp(FLOAT_SECONDS);
}

void HalloweenKid::destroy() {
    enabled = false;
    // Ends in `removeThis`, so a kid says `GONE` after its burst and no `DESTROY`.
    burst([this] { removeThis(); });
}

} // namespace vesko::halloween
