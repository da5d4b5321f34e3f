/*
 * Reads XML files for the bake and takes apart the lists written in their attributes. Numbers are
 * split by the same rule as words, so spaces, commas, tabs and newlines separate both.
 */
#include "bake/avatar/Source.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace vesko::bake::avatar {

pugi::xml_document loadXml(const std::filesystem::path& file) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(file.c_str());
    if (!result) {
        throw BakeError(fmt::format("{}: {} (byte {})", file.string(), result.description(), result.offset));
    }
    return document;
}

std::string toMarkup(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "  ");
    return text.str();
}

std::vector<std::string> words(std::string_view list) {
    constexpr std::string_view SEPARATORS = " ,\n\t";
    std::vector<std::string> result;
    for (auto start = list.find_first_not_of(SEPARATORS); start != std::string_view::npos;) {
        const auto end = list.find_first_of(SEPARATORS, start);
        // For the last word `end` may be npos: substr then takes the rest, and the next search
        // finds nothing, which ends the loop.
        result.emplace_back(list.substr(start, end - start));
        start = list.find_first_not_of(SEPARATORS, end);
    }
    return result;
}

std::vector<double> numbers(std::string_view list, std::size_t count) {
    std::vector<double> result;
    for (const std::string& word : words(list)) {
        const char* end = word.data() + word.size();
        // The whole word must be used up, so "12px" is refused.
        if (std::from_chars(word.data(), end, result.emplace_back()).ptr != end) {
            throw BakeError(fmt::format("\"{}\" is no number", word));
        }
    }
    // Missing numbers become 0 and surplus ones are cut: "15" with a count of 3 gives 15, 0, 0.
    result.resize(count);
    return result;
}

bool contains(const std::vector<std::string>& list, std::string_view word) {
    return std::ranges::find(list, word) != list.end();
}

} // namespace vesko::bake::avatar
