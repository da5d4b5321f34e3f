/*
 * Slides a broom sideways while a timer swaps its two pictures. Slide and swaps are given the same
 * total time, and the last swap takes the broom off its parent.
 */
#include "game/wordtype/BroomAnim.h"

#include "common/util/Util.h"
#include "game/wordtype/LexiqEmbed.h"
#include "platform/core/FrameClock.h"
#include "platform/gpu/Image.h"

namespace vesko {

namespace {

constexpr Point FROM{317, 279};
constexpr double TO_X = 537;
constexpr double FRAME_TIME = 0.2;

} // namespace

BroomAnim::BroomAnim()
    : _first(std::make_shared<Image>(LexiqEmbed.texture("broom_animation1"))),
      _second(std::make_shared<Image>(LexiqEmbed.texture("broom_animation2"))) {
    setName("broom");
    setTouchable(false);
}

void BroomAnim::start() {
    // Steps left over from an unfinished sweep would otherwise advance the new count.
    cancelPending();
    _count = 0;
    _second->removeFromParent();
    addChild(_first);
    setPosition(FROM.x, FROM.y);
    frameClock().tween(this, this, FRAME_TIME * ANIM_COUNT).x(TO_X);
    frameClock().repeatCall(
        this, FRAME_TIME, [this] { step(); }, ANIM_COUNT);
}

void BroomAnim::step() {
    ++_count;
    // Count 1 replaces the first picture with the second, and count 2 swaps them back.
    const bool odd = _count % 2 == 1;
    (odd ? _first : _second)->removeFromParent();
    addChild(odd ? _second : _first);
    if (_count >= ANIM_COUNT)
        removeFromParent();
}

void BroomAnim::shutDown() {
    cancelPending();
    for (auto* frame : {&_first, &_second})
        Util::dropImage(*frame);
}

} // namespace vesko
