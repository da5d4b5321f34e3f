/*
 * Shows one of three pictures of the teacher and returns to the calm one by itself. showAnim is
 * the single way to change it: it records the type, hides the three pictures and starts what
 * belongs to the new one. The heart's tween and the wing steps outlive that call, so each checks
 * the recorded type before it goes on.
 */
#include "game/wordtype/TeacherStatus.h"

#include "common/EventType.h"
#include "display/DisplayConverter.h"
#include "game/wordtype/LexiqEmbed.h"
#include "platform/core/FrameClock.h"

namespace vesko {

namespace {

constexpr Point PLACE{37, 412};
// The heart drifts 34 to the left and rises 47, since y grows downwards.
constexpr Point HEART_FROM{56, 282};
constexpr Point HEART_TO{22, 235};
constexpr double HEART_DELAY = 0.1;
constexpr double HEART_TIME = 0.5;
/// Flaps of the wings, long with the first and short with the second.
constexpr int MAD_STEPS = 4;
constexpr double FIRST_HAND_TIME = 0.3;
constexpr double SECOND_HAND_TIME = 0.1;

} // namespace

TeacherStatus::TeacherStatus() {
    setName("teacher");
    setTouchable(false);
    addEventListener(EventType::SPRITE_GENERATED, this, &TeacherStatus::onBuilt);
    DisplayConverter::reCreateSprite("TeacherStatusMC", true, this, {}, LEXIQ_LAYOUT_GROUP, LexiqEmbed);
}

void TeacherStatus::onBuilt() {
    _built = true;
    setPosition(PLACE.x, PLACE.y);
    showAnim(TYPE_NORMAL);
}

std::shared_ptr<Sprite> TeacherStatus::part(std::string_view name) const {
    return childAs<Sprite>(name);
}

void TeacherStatus::showAnim(std::string_view type) {
    // Kept as a view, so the text passed in must outlive its use here, as the class's own
    // constants do.
    _type = type;
    const auto normal = part("normal");
    const auto mad = part("mad");
    const auto happy = part("happy");
    // Before the layout is built there are no parts to show; onBuilt then starts from the calm
    // picture, whatever was asked for earlier.
    if (!normal || !mad || !happy)
        return;
    for (const auto& shown : {normal, mad, happy})
        shown->setVisible(false);

    if (type == TYPE_NORMAL) {
        normal->setVisible(true);
    } else if (type == TYPE_HAPPY) {
        happy->setVisible(true);
        if (const auto heart = happy->childByName("heart")) {
            // An earlier run may still be moving the heart or have left it faded out, so it starts
            // afresh from its first place.
            frameClock().removeTweens(heart.get());
            heart->setAlpha(1);
            heart->setPosition(HEART_FROM.x, HEART_FROM.y);
            frameClock()
                .tween(this, heart, HEART_TIME, Easing::BounceIn)
                .delay(HEART_DELAY)
                .moveTo(HEART_TO.x, HEART_TO.y)
                .alpha(0)
                .onComplete([this] {
                    // The teacher may have turned cross during these 0.6 seconds, and that must
                    // not be cut short.
                    if (_type == TYPE_HAPPY)
                        showAnim(TYPE_NORMAL);
                });
        }
    } else if (type == TYPE_MAD) {
        mad->setVisible(true);
        madStep(0);
    }
}

void TeacherStatus::madStep(int step) {
    if (_type != TYPE_MAD)
        return;
    // Steps 0 to 4 are shown, taking 0.3 + 0.1 + 0.3 + 0.1 + 0.3 = 1.1 seconds; step 5 calms the
    // teacher.
    if (step > MAD_STEPS) {
        showAnim(TYPE_NORMAL);
        return;
    }
    const auto mad = part("mad");
    const auto first = mad ? mad->childByName("hand1") : nullptr;
    const auto second = mad ? mad->childByName("hand2") : nullptr;
    if (!first || !second)
        return;
    // Both wings are hidden first, so that exactly one shows: hand1 on even steps, hand2 on odd
    // ones.
    first->setAlpha(0);
    second->setAlpha(0);
    const bool even = step % 2 == 0;
    (even ? first : second)->setAlpha(1);
    frameClock().delayCall(this, even ? FIRST_HAND_TIME : SECOND_HAND_TIME, [this, step] { madStep(step + 1); });
}

void TeacherStatus::shutDown() {
    cancelPending();
    DisplayConverter::destroyPanel(this);
}

} // namespace vesko
