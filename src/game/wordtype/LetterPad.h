#pragma once

#include "display/LoadedSprite.h"

#include <string>

namespace vesko {

class Button;

/// One cell of the letter grid: a letter, or an item, on a note that is pressed like a key.
class LetterPad final : public LoadedSprite {
public:
    static constexpr std::uint32_t LETTER_COLOR = 0x50B3EA;
    static constexpr std::uint32_t DISABLED_COLOR = 0x0A3852;

    /// A letter that names an item makes an item cell, without a caption.
    void init(std::shared_ptr<Texture> texture, std::string letter, int row, bool wordLetter = true);

    const std::string& letter() const { return _letter; }
    void setLetter(std::string letter) { _letter = std::move(letter); }
    bool wordLetter() const { return _wordLetter; }
    void setWordLetter(bool wordLetter) { _wordLetter = wordLetter; }
    const std::string& itemType() const { return _itemType; }
    void setItemType(std::string itemType) { _itemType = std::move(itemType); }
    bool disabled() const { return _disabled; }
    void setDisabled(bool disabled) { _disabled = disabled; }
    bool touched() const { return _touched; }
    void setTouched(bool touched) { _touched = touched; }

    /// Dims the cell for the rest of the round.
    void disable();
    /// A cell is never taken back into play.
    void enable() {}
    /// The broom sweeps the cell away.
    void swipePad();
    void shutDown();

    /// What the player reads on the cell; empty for an item.
    std::string caption() const;

private:
    std::shared_ptr<Button> _btn;
    std::string _letter;
    bool _wordLetter = true;
    std::string _itemType;
    bool _disabled = false;
    int _row = 0;
    bool _touched = false;
};

} // namespace vesko
