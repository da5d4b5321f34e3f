/*
 * Lays out one round's word as a square of tappable cells and judges the taps on it. `init` loads
 * the pictures, and each `start` then throws the old cells away and builds new ones from a single
 * list of word letters, filler letters and perhaps an item. Letter case tells the two kinds of
 * letter apart until the cells are made: word letters are expected in upper case, fillers are put
 * in lower. A tap enters at `onPadTouch`, which uses up `_word` from the front or hands an item to
 * `activateItem`, and the outcome leaves as an event.
 */
#include "game/wordtype/WordPadContainer.h"

#include "common/EventType.h"
#include "common/util/Util.h"
#include "game/wordtype/LetterPad.h"
#include "game/wordtype/LexiqEmbed.h"
#include "game/wordtype/LexiqSoundManager.h"
#include "game/wordtype/WordLibrary.h"
#include "game/wordtype/WordTypeConst.h"
#include "platform/core/Chance.h"
#include "platform/core/Number.h"
#include "platform/core/Text.h"
#include "platform/gpu/DisplayEvent.h"
#include "platform/gpu/Touch.h"

#include <algorithm>

namespace vesko {

namespace {

/// The transparent margin around each cell picture, which neighbouring cells overlap.
constexpr double CELL_OVERLAP = 20;
constexpr double GAP_MARGIN = 15;

std::string sideName(int side) {
    return std::to_string(side) + "x" + std::to_string(side);
}

std::string itemPictureWord(std::string_view itemType) {
    if (itemType == WordTypeConst::ITEM_SWIPE)
        return "broom";
    if (itemType == WordTypeConst::ITEM_BOMB)
        return "bomb";
    return "clock";
}

} // namespace

void WordPadContainer::init() {
    for (const int side : {2, 3, 4}) {
        const std::string size = sideName(side);
        // The picture names are put together from the side and the item, such as "Pad3x3_post_it"
        // and "Pad3x3_broom_on_post_it", so a renamed picture must be matched here.
        _textureList[side] = LexiqEmbed.texture("Pad" + size + "_post_it");
        for (const std::string_view item : WordTypeConst::ITEM_TYPE_LIST) {
            _itemTexture[{side, std::string(item)}] =
                LexiqEmbed.texture("Pad" + size + "_" + itemPictureWord(item) + "_on_post_it");
        }
    }
}

// Gives the smallest square that holds the letters: 4 fit on 2x2, 5 need 3x3, 9 need 4x4. A word
// longer than `LONGEST_WORD` gives 0, which `start` treats as no grid at all.
int WordPadContainer::sideFor(std::size_t letters) {
    if (letters <= 4)
        return 2;
    if (letters <= 8)
        return 3;
    if (letters <= static_cast<std::size_t>(LONGEST_WORD))
        return 4;
    return 0;
}

void WordPadContainer::start(std::string_view word, std::string_view itemType) {
    _word = word;
    clearPads();
    const int side = sideFor(word.size());
    if (side == 0) {
        _row = 0;
        dispatchEvent(EventType::WORD_INVALID);
        return;
    }
    _row = side;

    const auto& plain = _textureList[side];
    const double w = plain ? plain->width() : 0;
    const double h = plain ? plain->height() : 0;
    // Shares what the cells leave of `GRID_SIZE` among the side - 1 gaps: with pictures 200 wide
    // on a 2x2 grid, 450 - 2 * 185 gives a gap of 80. The side is at least 2 here, so the divisor
    // is never zero.
    const int gap = roundToInt((GRID_SIZE - (w - GAP_MARGIN) * side) / (side - 1));

    const bool hasItem = !itemType.empty();
    // A 5-letter word with an item on a 3x3 grid leaves 9 - 5 - 1 = 3 cells for fillers.
    const int decoys = side * side - static_cast<int>(word.size()) - (hasItem ? 1 : 0);
    std::vector<std::string> entries;
    for (const char letter : word)
        entries.emplace_back(1, letter);
    for (const char letter : toLower(WordLibrary::getOptionWord(word, std::max(decoys, 0))))
        entries.emplace_back(1, letter);
    if (hasItem)
        entries.emplace_back(itemType);

    // Unshuffled, the word would stand in reading order with the fillers behind it. An item forces
    // the shuffle, since it is appended last.
    if (hasItem || chance().random() < WordTypeConst::getShufflePercent(static_cast<int>(entries.size())))
        Util::shuffle(entries);

    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            const std::size_t index = static_cast<std::size_t>(r * side + c);
            if (index >= entries.size())
                continue;
            const std::string& entry = entries[index];
            const bool item = WordTypeConst::isItem(entry);
            // 91 is one past 'Z', so a single upper-case letter belongs to the word and a
            // lower-case one is a filler. `toUpper` below then makes both look alike to the
            // player.
            const bool wordLetter = entry.size() == 1 && static_cast<unsigned char>(entry.front()) < 91;
            auto pad = std::make_shared<LetterPad>();
            pad->init(item ? _itemTexture[{side, entry}] : plain, toUpper(entry), side, wordLetter);
            pad->setPosition(c * (w - CELL_OVERLAP) + gap * c, r * (h - CELL_OVERLAP) + gap * r);
            pad->setName("cell" + std::to_string(index));
            addChild(pad);
            pad->addEventListener(DisplayEvent::TOUCH, this, &WordPadContainer::onPadTouch);
            _padList.push_back(std::move(pad));
        }
    }
}

void WordPadContainer::clearPads() {
    for (const auto& pad : _padList) {
        pad->removeEventListeners(this);
        pad->shutDown();
        pad->removeFromParent(true);
    }
    _padList.clear();
}

void WordPadContainer::onPadTouch(Event& event, const Touch& touch) {
    auto* pad = event.currentTargetAs<LetterPad>();
    if (!_enabled || !pad || pad->disabled() || !touch.isOn(*pad) || touch.ended())
        return;
    // Holds the cell for the whole call: listeners run in between and might clear the grid, yet
    // the cell is still used after them.
    const auto keep = shared(pad);

    if (!pad->itemType().empty()) {
        activateItem(*pad);
        pad->disable();
        return;
    }
    // Letters must be tapped in order: for "CAT" only a C counts at first, then "AT" remains. With
    // a repeated letter, either of its cells will do.
    if (!_word.empty() && pad->letter() == _word.substr(0, 1)) {
        pad->disable();
        _word.erase(0, 1);
        if (_word.empty())
            dispatchEvent(EventType::WORD_TAP_COMPLETE, {.remain = "", .letter = pad->letter()});
        else
            dispatchEvent(EventType::WORD_TAP_SUCCESS, {.remain = _word, .letter = pad->letter()});
        return;
    }
    dispatchEvent(EventType::WORD_TAP_FAIL);
}

void WordPadContainer::activateItem(LetterPad& pad) {
    const std::string itemType = pad.itemType();
    dispatchEvent(EventType::LEXIQ_ACTIVATE_ITEM, {.itemType = itemType});
    if (itemType == WordTypeConst::ITEM_BOMB) {
        explode();
    } else if (itemType == WordTypeConst::ITEM_SWIPE) {
        LexiqSoundManager::i().playEffect("ItemSwipe");
        sweep();
    } else {
        LexiqSoundManager::i().playEffect("ItemTime");
    }
}

void WordPadContainer::explode() {
    // Walks over a copy, because the events sent from the loop could lead a listener to change
    // `_padList`.
    const auto pads = _padList;
    for (const auto& pad : pads) {
        if (pad->disabled())
            continue;
        if (pad->wordLetter())
            dispatchEvent(EventType::WORD_TAP_SUCCESS, {.remain = _word, .letter = pad->letter(), .skipItem = false});
        pad->disable();
    }
}

void WordPadContainer::sweep() {
    for (const auto& pad : _padList) {
        if (!pad->wordLetter())
            pad->swipePad();
    }
}

void WordPadContainer::shutDown() {
    // The cells go first, as they show the textures disposed of below.
    clearPads();
    itemList.clear();
    for (auto& [side, texture] : _textureList) {
        if (texture)
            texture->dispose();
    }
    for (auto& [key, texture] : _itemTexture) {
        if (texture)
            texture->dispose();
    }
    _textureList.clear();
    _itemTexture.clear();
}

} // namespace vesko
