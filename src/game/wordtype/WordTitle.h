#pragma once

#include "platform/gpu/Sprite.h"

#include <string>
#include <vector>

namespace vesko {

class TextField;

/// The round's word in large letters, centred on its origin; the letters that have been tapped turn grey.
class WordTitle final : public Sprite {
public:
    static constexpr std::uint32_t ACTIVE_COLOR = 0xFFFFFF;
    static constexpr std::uint32_t INACTIVE_COLOR = 0x666666;
    static constexpr double GAP = 6;
    /// A long word is made smaller rather than run off the screen.
    static constexpr double MOST_WIDTH = 900;

    WordTitle();

    void setWord(std::string_view word);
    /// Greys the first letter of that kind that is still white, and gives its place; the number of letters when
    /// there is none.
    int removeLetter(std::string_view letter);
    void shutDown();

    const std::string& word() const { return _word; }
    const std::vector<std::shared_ptr<TextField>>& letters() const { return _letterList; }
    /// The letters that are still white, in order.
    std::string activeLetters() const;

private:
    void clearLetters();

    std::shared_ptr<Sprite> _container;
    std::vector<std::shared_ptr<TextField>> _letterList;
    std::string _word;
};

} // namespace vesko
