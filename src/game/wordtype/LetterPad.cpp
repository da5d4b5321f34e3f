/*
 * Wraps a button as one cell of the grid and keeps its letter, item type and state flags beside
 * it. init decides between letter and item and must run before the cell can show or dim anything,
 * as the button is made there. disable dims the cell, swipePad does so too and plays the broom
 * over it, and shutDown lets the button go.
 */
#include "game/wordtype/LetterPad.h"

#include "game/wordtype/LexiqEmbed.h"
#include "game/wordtype/WordTypeConst.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"

namespace vesko {

namespace {

constexpr double DISABLED_ALPHA = 0.5;
constexpr double SWEEP_ALPHA = 0.6;
constexpr double SWEEP_SCALE = 0.6;
constexpr double SWEEP_TIME = 0.3;
constexpr double SWEEP_TURN = 260;

// Fewer cells in a row leave more room for each, so the caption grows: 150 at two, 100 at three,
// 80 otherwise.
double captionSize(int row) {
    switch (row) {
    case 2:
        return 150;
    case 3:
        return 100;
    default:
        return 80;
    }
}

} // namespace

void LetterPad::init(std::shared_ptr<Texture> texture, std::string letter, int row, bool wordLetter) {
    setAlpha(1);
    _row = row;
    _letter = std::move(letter);
    _wordLetter = wordLetter;
    const bool item = WordTypeConst::isItem(_letter);
    // For an item both _letter and _itemType hold the item's name, while the button's text stays
    // empty; disable later tells items by _itemType.
    _itemType = item ? _letter : "";

    _btn = std::make_shared<Button>(std::move(texture), item ? "" : _letter);
    _btn->setName("pad");
    TextField& caption = _btn->caption();
    caption.setFontName("BigVAG");
    caption.setFontSize(captionSize(row));
    caption.setColor(LETTER_COLOR);
    addChild(_btn);
}

std::string LetterPad::caption() const {
    return _btn ? _btn->text() : "";
}

void LetterPad::disable() {
    // Set before the button is looked at, so the cell counts as disabled even without one.
    _disabled = true;
    if (!_btn)
        return;
    _btn->caption().setColor(DISABLED_COLOR);
    _btn->caption().setAlpha(DISABLED_ALPHA);
    // An item has no caption to dim: its note fades instead, so that it does not look usable.
    if (!_itemType.empty())
        _btn->setAlpha(DISABLED_ALPHA);
    _btn->setTouchable(false);
}

void LetterPad::swipePad() {
    disable();
    if (_btn)
        _btn->setText("");
    // A row of 3 gives "Broom3x3_delete_effect"; where no such picture is found, the cell is still
    // dimmed and emptied, without the sweep.
    const std::string name = "Broom" + std::to_string(_row) + "x" + std::to_string(_row) + "_delete_effect";
    auto texture = LexiqEmbed.texture(name);
    if (!texture || !_btn)
        return;

    auto sweep = addNew<Image>(texture);
    // The turn and the growth from 0.6 to 1 go about the pivot, so it is centred and laid on the
    // middle of the button.
    sweep->centerPivot();
    const Rect face = _btn->bounds();
    sweep->setPosition(face.center().x, face.center().y);
    sweep->setAlpha(SWEEP_ALPHA);
    sweep->setScale(SWEEP_SCALE);
    sweep->setTouchable(false);
    frameClock()
        .tween(this, sweep, SWEEP_TIME)
        .rotation(toRadians(SWEEP_TURN))
        .scale(1)
        .alpha(1)
        .onComplete([sweep, texture] {
            sweep->removeFromParent(true);
            texture->dispose();
        });
}

void LetterPad::shutDown() {
    // The note's picture is the grid's, which shares it among its cells.
    if (const auto button = std::exchange(_btn, nullptr))
        button->removeFromParent(true);
}

} // namespace vesko
