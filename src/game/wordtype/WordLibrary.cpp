/*
 * Deals out words by group from the XML word list. init fills two maps: _library is used up as
 * getWord takes words, and _full keeps the whole lists to refill it. getOptionWord needs neither
 * and works from the alphabet alone.
 */
#include "game/wordtype/WordLibrary.h"

#include "common/util/Util.h"
#include "game/wordtype/LexiqEmbed.h"
#include "platform/core/Chance.h"
#include "platform/core/Number.h"
#include "platform/core/Text.h"
#include "platform/io/Xml.h"

#include <algorithm>
#include <cmath>

namespace vesko {

namespace {

std::string upper(std::string_view text) {
    return toUpper(trimmed(text));
}

} // namespace

std::string_view WordLibrary::WORD_CONFIG() {
    return LexiqEmbed.find("WordConfig").value_or("");
}

void WordLibrary::init() {
    _library.clear();
    const auto document = XmlDocument::parse(WORD_CONFIG());
    // Without a readable list the library stays empty, and getWord answers with nothing for each
    // group.
    if (!document)
        return;
    for (const pugi::xml_node word : document->root().children("word")) {
        const int group = toInt(word.attribute("len").value());
        std::vector<std::string> entries = split(trimmed(word.text().get()), "\n");
        std::erase_if(entries, [](const std::string& entry) { return trimmed(entry).empty(); });
        _library[group] = entries;
        _full[group] = std::move(entries);
    }
}

std::optional<std::string> WordLibrary::getWord(int group) {
    const auto list = _library.find(group);
    if (list == _library.end())
        return std::nullopt;
    // A group that is used up starts over, so its entries come round again only after each has
    // been dealt.
    if (list->second.empty())
        list->second = _full[group];
    if (list->second.empty())
        return std::nullopt;

    // Shuffled at each call, so the front entry is a random one of those left.
    list->second = Util::randomize(std::move(list->second));
    std::string word = upper(list->second.front());
    list->second.erase(list->second.begin());
    return word;
}

std::optional<std::string> WordLibrary::getRandom() {
    constexpr int FIRST_GROUP = 3;
    constexpr int GROUPS = 4;
    // Picks a group from 3 to 6: a draw of 0.123 becomes 123, whose remainder by 4 is 3, so group
    // 6. The result is empty if the list lacks that group.
    return getWord(toInt(std::fmod(std::floor(chance().random() * 1000), GROUPS)) + FIRST_GROUP);
}

std::string WordLibrary::getOptionWord(std::string_view word, int count) {
    const std::string letters = upper(word);
    std::vector<char> others;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (letters.find(letter) == std::string::npos)
            others.push_back(letter);
    }
    Util::shuffle(others);
    // The letters do not repeat, and the count is held to what there is: "CAT" leaves 23, so 30
    // gives 23 and -1 gives none.
    return {others.begin(), others.begin() + std::clamp(count, 0, static_cast<int>(others.size()))};
}

// Gives 0 for an unknown group and also for one used up, which the next getWord refills.
std::size_t WordLibrary::remaining(int group) const {
    const auto list = _library.find(group);
    return list == _library.end() ? 0 : list->second.size();
}

} // namespace vesko
