#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesko {

/// The word game's words, by length group, each drawn at most once between two fillings.
class WordLibrary {
public:
    /// The lists as one XML text: "word" elements with a "len", each holding a word a line.
    static std::string_view WORD_CONFIG();

    /// Fills every group afresh.
    void init();
    /// Empties every group.
    void reset() { _library.clear(); }

    /// A word of the group, in upper case, drawn evenly among those not drawn since `init`. A group that is used up
    /// is filled again first, so that a long game never runs out of words; none only for a group that has no words.
    std::optional<std::string> getWord(int group);
    /// From a group of 3 to 6; not all of them have words.
    std::optional<std::string> getRandom();
    /// `count` different upper-case letters that the word does not hold.
    static std::string getOptionWord(std::string_view word, int count);

    /// How many words of the group are still to be drawn.
    std::size_t remaining(int group) const;

private:
    std::map<int, std::vector<std::string>> _library;
    /// What `init` filled each group with, to fill a used-up group again.
    std::map<int, std::vector<std::string>> _full;
};

} // namespace vesko
