/*
 * Builds a strip from art pieces and keeps it in step with the game's numbers. `setGame` picks and
 * lines up the pieces for a mode; the `setTotal` calls fill rows or show a starting value, and the
 * plain setters then update it. Pieces are looked up by child name, and a missing child is
 * skipped, so art without an effect or icon still works. The setters store their value even while
 * the piece is hidden.
 */
#include "module/party/halloween2011/ui/HalloweenGameUI.h"

#include "module/party/halloween2011/util/ModuleArt.h"
#include "platform/core/FrameClock.h"
#include "platform/vg/TextField.h"

namespace vesko::halloween {

namespace {

constexpr Point HEARTS_PLACE{740, 18.4};
// Negative, so the row grows leftwards from its place: three hearts stand at 740, 704 and 668.
constexpr double HEART_STEP = -36;
constexpr double KEY_STEP = 25;
constexpr double FIRST_PIECE_X = 13;
constexpr double PIECE_STEP = 90;
constexpr int HURRY_SECONDS = 10;
constexpr int LAST_SECONDS = 3;

std::shared_ptr<vg::Clip> makePiece(std::string_view name) {
    return ModuleArt::clip("com.lorvane.module.party.halloween2011.ui." + std::string(name));
}

void showNumber(const vg::Container& piece, int number) {
    if (const auto field = piece.childByName<vg::TextField>("num"))
        field->setText(std::to_string(number));
}

void showCount(const vg::Container& counter, int count) {
    showNumber(counter, count);
    if (const auto icon = counter.childByName<vg::Clip>("icon"))
        icon->gotoAndPlay(2);
}

// Builds the row anew, which also throws away pieces that were faded or lit. A count of zero or
// less leaves it empty.
void fillRow(vg::Container& row, std::string_view piece, int count, double step) {
    row.removeChildren();
    for (int index = 0; index < count; ++index) {
        const auto item = makePiece(piece);
        item->setPosition(step * index, 0);
        row.addChild(item);
    }
}

void lightKeys(const vg::Container& row, int count) {
    for (int index = 0; index < row.numChildren(); ++index) {
        const auto key = std::dynamic_pointer_cast<vg::Container>(row.childAt(index));
        // Lights the first `count` keys and darkens the rest: with five keys and a count of 2,
        // those at index 0 and 1 are lit. A count beyond the row lights them all.
        if (const auto light = key ? key->childByName("keyOn") : nullptr)
            light->setVisible(index < count);
    }
}

} // namespace

HalloweenGameUI::HalloweenGameUI()
    : _timer(makePiece("HalloweenGameTimer")),
      _keyRow(makePiece("KeyCount")),
      _candyCounter(makePiece("CandyCount")),
      _ghostCounter(makePiece("GhostCount")) {
    _hearts->setPosition(HEARTS_PLACE.x, HEARTS_PLACE.y);
    addChild(_hearts);
    if (const auto effect = _timer->childByName("effect"))
        effect->setVisible(false);
    if (const auto icon = _timer->childByName<vg::Clip>("icon"))
        icon->gotoAndStop(1);
}

void HalloweenGameUI::setGame(int mode, const std::any&) {
    _timer->setVisible(mode == 2 || mode == 3 || mode == 6);
    _ghostCounter->setVisible(mode == 2);
    _keyRow->setVisible(mode == 4);
    _candyCounter->setVisible(mode == 5 || mode == 6);
    _hearts->setVisible(mode == 2 || mode == 3 || mode == 5);

    double x = FIRST_PIECE_X;
    for (const auto& piece : {_timer, _keyRow, _candyCounter, _ghostCounter}) {
        // Taken off first, so a piece from the previous mode does not linger.
        piece->removeFromParent();
        if (!piece->visible())
            continue;
        piece->setPosition(x, 0);
        addChild(piece);
        // Advances only past shown pieces, which leaves no gaps: in mode 6 the timer stands at 13
        // and the candy at 103, though the key row lies between them in the list.
        x += PIECE_STEP;
    }
}

void HalloweenGameUI::setTotalLife(int count) {
    _life = _totalLife = count;
    fillRow(*_hearts, "Heart", count, HEART_STEP);
}

void HalloweenGameUI::setLife(int count) {
    _life = count;
    // Fades from index `count` upwards, so the leftmost heart goes first: with three hearts, a
    // life of 2 fades index 2. A negative count is taken as 0 here, since it would not be a valid
    // index.
    for (int index = std::max(count, 0); index < _hearts->numChildren(); ++index) {
        const auto heart = _hearts->childAt(index);
        if (heart->alpha() < 1)
            continue;
        // No longer quite opaque, so that the next write does not start the fade again.
        heart->setAlpha(0.99);
        frameClock().tween(this, heart, 0.5, Easing::QuadOut).alpha(0).scale(2);
    }
}

void HalloweenGameUI::setTotalKey(int count) {
    _totalKey = count;
    fillRow(*_keyRow, "Key", count, KEY_STEP);
    lightKeys(*_keyRow, 0);
}

void HalloweenGameUI::setKey(int count) {
    _key = count;
    lightKeys(*_keyRow, count);
}

void HalloweenGameUI::setTotalTime(int seconds) {
    _totalTime = seconds;
    showNumber(*_timer, seconds);
}

void HalloweenGameUI::setTime(int seconds) {
    // Lets callers write the time as often as they like: the number, pulse and icon react only to
    // a change. The stored time begins at 0, so a first write of 0 does nothing.
    if (std::exchange(_time, seconds) == seconds)
        return;
    showNumber(*_timer, seconds);
    if (seconds <= LAST_SECONDS)
        pulseLastSeconds();

    const auto icon = _timer->childByName<vg::Clip>("icon");
    // The icon moves from 10 seconds down to 1. At 11 and above, and once time is up, it rests on
    // its first frame.
    if (icon && (seconds <= 0 || seconds > HURRY_SECONDS))
        icon->gotoAndStop(1);
    else if (icon)
        icon->play();
}

void HalloweenGameUI::pulseLastSeconds() {
    const auto effect = _timer->childByName<vg::Container>("effect");
    if (!effect)
        return;
    showNumber(*effect, _time);
    // Sets the start state afresh, because the previous pulse left the effect enlarged and
    // transparent. The effect carries its own number field, separate from the timer's.
    effect->setVisible(true);
    effect->setAlpha(0.5);
    effect->setScaleX(1);
    effect->setScaleY(1);
    frameClock().tween(this, effect, 0.4, Easing::QuadOut).scale(1.5).alpha(0);
}

void HalloweenGameUI::setCandy(int count) {
    // An unchanged count does not replay the icon's animation.
    if (std::exchange(_candy, count) != count)
        showCount(*_candyCounter, count);
}

void HalloweenGameUI::setGhost(int count) {
    if (std::exchange(_ghost, count) != count)
        showCount(*_ghostCounter, count);
}

} // namespace vesko::halloween
