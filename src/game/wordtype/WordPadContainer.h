#pragma once

#include "platform/gpu/Sprite.h"

#include <map>
#include <string>
#include <vector>

namespace vesko {

class LetterPad;
class Texture;
struct Touch;

/// The square of letter cells in which the player taps the word of the round: its letters, letters that are not in
/// it, and at most one item. It judges each tap and tells the play screen with `WORD_TAP_SUCCESS`,
/// `WORD_TAP_COMPLETE`, `WORD_TAP_FAIL` and `LEXIQ_ACTIVATE_ITEM`.
class WordPadContainer final : public Sprite {
public:
    /// The width and height of the grid's cells together, gaps included.
    static constexpr double GRID_SIZE = 450;
    static constexpr int LONGEST_WORD = 16;

    void init();
    /// Lays out the round's cells; `itemType` empty for a round without an item.
    void start(std::string_view word, std::string_view itemType = "");
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    void shutDown();

    bool isPlaying = true;
    std::vector<std::string> itemList;

    /// The side of the current grid: 2, 3 or 4; 0 before the first round.
    int row() const { return _row; }
    const std::string& remaining() const { return _word; }
    const std::vector<std::shared_ptr<LetterPad>>& pads() const { return _padList; }

private:
    static int sideFor(std::size_t letters);
    void clearPads();
    void onPadTouch(Event& event, const Touch& touch);
    void activateItem(LetterPad& pad);
    void explode();
    void sweep();

    std::string _word;
    int _row = 0;
    bool _enabled = false;
    std::vector<std::shared_ptr<LetterPad>> _padList;
    std::map<int, std::shared_ptr<Texture>> _textureList;
    std::map<std::pair<int, std::string>, std::shared_ptr<Texture>> _itemTexture;
};

} // namespace vesko
