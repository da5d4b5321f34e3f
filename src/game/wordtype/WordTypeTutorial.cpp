/*
 * Shows a two-page guide to the game and loops a pointer over three sample letters while the first
 * page is open. start() builds the panel out of sight, and playTutorial() has to wait until the
 * parts exist, since it looks up the pointer by name. Button presses then lead to showStep() or
 * shutDown(). The pointer loop reads _step before each move, so turning the page also ends the
 * animation.
 */
#include "game/wordtype/WordTypeTutorial.h"

#include "display/DisplayConverter.h"
#include "game/wordtype/LexiqEmbed.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "shell/sound/VcSound.h"
#include "widgets/PanelParts.h"

#include <array>

namespace vesko {

namespace {

constexpr Point POINTER_START{106, 281};
/// The three letters of the example word, in the order in which they are tapped.
constexpr std::array<Point, 3> TARGETS{{{150, 322}, {300, 461}, {310, 335}}};
constexpr double TAP_TURN = 15;
constexpr double ROUND_PAUSE = 0.3;

} // namespace

void WordTypeTutorial::start() {
    setVisible(false);
    DisplayConverter::reCreateSprite("LexiqTutorialMC", true, this, {this, &WordTypeTutorial::onButton},
                                     LEXIQ_LAYOUT_GROUP, LexiqEmbed);
}

void WordTypeTutorial::playTutorial() {
    _pointer = childByName("tutorialPointer");
    setPosition(PLACE.x, PLACE.y);
    setVisible(true);
    showStep(1);
}

void WordTypeTutorial::showStep(int step) {
    _step = step;
    const bool first = step == 1;
    // Spelling out std::pair in the first entry fixes the element type for the bare braces after
    // it.
    for (const auto& [name, shown] : {std::pair{"touchPanel", first},
                                      {"nextBtn", first},
                                      {"tutorialPointer", first},
                                      {"itemPanel", !first},
                                      {"startBtn", !first}}) {
        if (const auto part = childByName(name))
            part->setVisible(shown);
    }
    if (first && _pointer) {
        _pointer->setPosition(POINTER_START.x, POINTER_START.y);
        _pointer->setRotation(0);
        pointAt(0);
    }
}

void WordTypeTutorial::pointAt(int target) {
    // Turning the page cancels nothing: a move and tap already under way finish on the hidden
    // pointer, and the chain stops here at its next call.
    if (_step != 1 || !_pointer)
        return;
    const Point place = TARGETS[static_cast<std::size_t>(target)];
    const bool last = target + 1 == static_cast<int>(TARGETS.size());
    // Each callback starts the next stage, so move, tilt and return never overlap. A full tour
    // takes 3 × (0.5 + 0.2 + 0.2) + 0.3 = 3 of the clock's units.
    frameClock().tween(this, _pointer, MOVE_DUR).moveTo(place.x, place.y).onComplete([this, target, last] {
        frameClock().tween(this, _pointer, TOUCH_DUR).rotation(toRadians(TAP_TURN)).onComplete([this, target, last] {
            frameClock().tween(this, _pointer, TOUCH_DUR).rotation(0).onComplete([this, target, last] {
                if (last)
                    frameClock().delayCall(this, ROUND_PAUSE, [this] { pointAt(0); });
                else
                    pointAt(target + 1);
            });
        });
    });
}

void WordTypeTutorial::onButton(Event& event) {
    VcSound::i().playEffect(VcSound::SfxClick);
    const std::string button = pressedName(event);
    if (button == "nextBtn")
        showStep(2);
    else if (button == "startBtn")
        shutDown();
}

// Nothing is hidden or freed here; taking the panel down is left to the listener.
void WordTypeTutorial::shutDown() {
    dispatchEvent(COMPLETE);
}

} // namespace vesko
