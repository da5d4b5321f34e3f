/*
 * Reads the attribute values of symbol files: words, numbers, colours and transforms, and tells
 * which elements are objects or text fields. Numbers and transforms both rest on the same
 * splitting into words, where commas count as blanks. Values that do not parse end in a
 * `SymbolError` that quotes the text, so callers get either a complete value or an exception.
 */
#include "platform/vg/SymbolFormat.h"

#include "platform/core/Number.h"
#include "platform/core/Text.h"

#include <fmt/format.h>

#include <charconv>

namespace vesko::vg {
namespace {

constexpr std::string_view SYMBOL_ATTRIBUTES[] = {"name",  "kind",   "frames", "labels",   "actions", "state",
                                                  "on",    "keys",   "pivot",  "rotation", "scale",   "alpha",
                                                  "atlas", "bounds", "fps",    "layout",   "visible", "measures"};
constexpr std::string_view BLANKS = " \t\r\n,";

// Takes one step without its closing bracket, already split into name and arguments. The counts
// given to `readNumbers` make the indexing below valid.
Matrix readTransformStep(std::string_view name, std::string_view arguments) {
    if (name == "matrix") {
        const std::vector<double> n = readNumbers(arguments, 6, 6);
        return {n[0], n[1], n[2], n[3], n[4], n[5]};
    }
    if (name == "translate") {
        const std::vector<double> n = readNumbers(arguments, 1, 2);
        return Matrix::translation(n[0], n.size() > 1 ? n[1] : 0);
    }
    if (name == "scale") {
        const std::vector<double> n = readNumbers(arguments, 1, 2);
        // With a single number, front and back are the same element, so \"scale(2)\" scales both
        // ways by 2.
        return Matrix::scaling(n.front(), n.back());
    }
    if (name == "rotate") {
        std::vector<double> n = readNumbers(arguments, 1, 3);
        // Fills a missing centre with zeros. With \"rotate(90 10 20)\" the point 10, 20 is moved
        // to the origin, the turn is made, and the point is moved back, so it stays in place.
        n.resize(3);
        return Matrix::translation(-n[1], -n[2])
            .then(Matrix::rotation(toRadians(n[0])))
            .then(Matrix::translation(n[1], n[2]));
    }
    if (name == "skewX") {
        return {.c = std::tan(toRadians(readNumber(arguments)))};
    }
    if (name == "skewY") {
        return {.b = std::tan(toRadians(readNumber(arguments)))};
    }
    throw SymbolError(fmt::format("\"{}\" is not a transform", name));
}

} // namespace

bool isSymbolAttribute(std::string_view name) {
    return name.starts_with("data-") || std::ranges::find(SYMBOL_ATTRIBUTES, name) != std::end(SYMBOL_ATTRIBUTES);
}

// The presence of an attribute is enough, even when its value is empty.
bool isObject(pugi::xml_node element) {
    return element.attribute("name") || element.attribute("kind") || element.attribute("frames");
}

// A text element without a kind counts when it has a name; with a kind other than \"input\" it
// does not, named or not.
bool isTextField(pugi::xml_node element) {
    const std::string_view kind = element.attribute("kind").value();
    return std::string_view(element.name()) == "text" &&
           (kind == "input" || (kind.empty() && element.attribute("name")));
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    for (std::size_t start = text.find_first_not_of(BLANKS); start != text.npos;) {
        const std::size_t end = text.find_first_of(BLANKS, start);
        // For the last word `end` is npos: the count then reaches past the end, which `substr`
        // cuts off, and the next search finds nothing and ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(BLANKS, end);
    }
    return words;
}

double readNumber(std::string_view text) {
    const double value = toNumber(text);
    // Refuses infinities as well as NaN, so neither gets into a matrix.
    if (!std::isfinite(value)) {
        throw SymbolError(fmt::format("\"{}\" is not a number", text));
    }
    return value;
}

// The inner replacement turns \"10-5\" into \"10 -5\", but also \"1e-5\" into \"1e -5\"; the outer
// one joins the exponent again, so it has to come second.
std::vector<double> readNumbers(std::string_view text, std::size_t fewest, std::size_t most) {
    // In SVG a minus sign is enough to part two numbers.
    const std::string parted = replaceAll(replaceAll(text, "-", " -"), "e -", "e-");
    std::vector<double> numbers;
    std::ranges::transform(wordsOf(parted), std::back_inserter(numbers), readNumber);
    if (numbers.size() < fewest || numbers.size() > most) {
        throw SymbolError(fmt::format("\"{}\" has the wrong count of numbers", text));
    }
    return numbers;
}

std::uint32_t readColor(std::string_view text) {
    // Text without the leading # leaves no digits and fails the length check below.
    std::string digits(text.starts_with('#') ? text.substr(1) : "");
    if (digits.size() == 3) {
        // Doubles each digit of the short form: #1af becomes 11aaff.
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    }
    std::uint32_t color = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is not a hex digit, so the end pointer shows
    // whether all six were read.
    if (digits.size() != 6 || std::from_chars(digits.data(), end, color, 16).ptr != end) {
        throw SymbolError(fmt::format("\"{}\" is not a colour like #15406D", text));
    }
    return color;
}

Matrix readTransform(std::string_view text) {
    Matrix result;
    for (const std::string& step : split(text, ")")) {
        const std::vector<std::string> parts = split(step, "(");
        const std::vector<std::string> name = wordsOf(parts.front());
        if (parts.size() == 2 && name.size() == 1) {
            // The new step goes in front, so the last one written acts first: with \"translate(10)
            // scale(2)\", x = 3 becomes 6 and then 16.
            result = readTransformStep(name.front(), parts.back()).then(result);
        } else if (parts.size() != 1 || !name.empty()) {
            throw SymbolError(fmt::format("\"{}\" is not a transform", text));
        }
    }
    return result;
}

} // namespace vesko::vg
