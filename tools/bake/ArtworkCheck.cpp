/*
 * Checks the path data and hex colours of a drawing's attributes and throws at the first mistake.
 * A path is read from left to right: a command letter is looked up in a table, which says what
 * numbers and flags must follow, and what has been read is cut from the front of the remaining
 * text. Nothing is drawn or converted; passing simply means returning.
 */
#include "bake/ArtworkCheck.h"

#include "bake/BakeError.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace vesko::bake {
namespace {

struct Command {
    char letter;
    /// One letter for each: a number, or a flag, which is a single digit and needs no space after it.
    std::string_view arguments;
};

// Letters stand here in lower case because the lookup lowers them first, so absolute and relative
// commands share an entry.
constexpr Command COMMANDS[] = {{'m', "nn"},   {'l', "nn"},   {'h', "n"},  {'v', "n"},       {'c', "nnnnnn"},
                                {'s', "nnnn"}, {'q', "nnnn"}, {'t', "nn"}, {'a', "nnnffnn"}, {'z', ""}};

class PathChecker {
public:
    explicit PathChecker(std::string_view path) : _path(path), _rest(path) {}

    void check() {
        skipBlanks();
        // A path has to begin with a move, but an empty or blank one passes.
        if (!_rest.empty() && nextLetter() != 'm') {
            fail();
        }
        while (!_rest.empty()) {
            const std::string_view arguments = takeCommand();
            // Further numbers repeat the command.
            do {
                // In "m0 0 10 10" the second pair is read by a second round. A "z" takes nothing
                // and ends its loop at once, so a number after it is looked up as a command and
                // fails.
                takeArguments(arguments);
            } while (!arguments.empty() && !_rest.empty() && !std::isalpha(nextLetter()));
        }
    }

private:
    // The remaining text must not be empty here, which the callers check first.
    int nextLetter() const { return std::tolower(static_cast<unsigned char>(_rest.front())); }

    std::string_view takeCommand() {
        const Command* command = std::ranges::find(COMMANDS, nextLetter(), &Command::letter);
        if (command == std::end(COMMANDS)) {
            fail();
        }
        take(1);
        return command->arguments;
    }

    // Flags may run into what follows: "0110 10" is read as the flags 0 and 1 and then the numbers
    // 10 and 10.
    void takeArguments(std::string_view kinds) {
        for (const char kind : kinds) {
            if (kind == 'n') {
                takeNumber();
            } else if (_rest.starts_with('0') || _rest.starts_with('1')) {
                take(1);
            } else {
                fail();
            }
        }
    }

    void takeNumber() {
        double value = 0;
        // from_chars does not accept a leading plus, so it is stepped over.
        const char* start = _rest.data() + (_rest.starts_with('+') ? 1 : 0);
        // Reading stops where the number can go no further, so "10-5" gives 10 and leaves "-5" for
        // the next argument.
        const auto [end, error] = std::from_chars(start, _rest.data() + _rest.size(), value);
        if (error != std::errc()) {
            fail();
        }
        take(static_cast<std::size_t>(end - _rest.data()));
    }

    void take(std::size_t length) {
        _rest.remove_prefix(length);
        skipBlanks();
    }

    // When only blanks are left the search returns npos, and the minimum turns that into the whole
    // length.
    void skipBlanks() { _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t\r\n,"), _rest.size())); }

    [[noreturn]] void fail() const {
        throw BakeError(fmt::format("the path \"{}\" breaks off at \"{}\"", _path, _rest));
    }

    std::string_view _path;
    std::string_view _rest;
};

// The colour must start with its "#", which the caller has checked; substr would throw on an empty
// text.
void checkHexColor(std::string_view color) {
    const std::string_view digits = color.substr(1);
    const bool fits = digits.size() == 3 || digits.size() == 4 || digits.size() == 6 || digits.size() == 8;
    if (!fits || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
        throw BakeError(fmt::format("\"{}\" is not a colour like #15406D", color));
    }
}

} // namespace

void checkArtworkAttribute(std::string_view name, std::string_view value) {
    if (name == "d") {
        PathChecker(value).check();
    } else if ((name == "fill" || name == "stroke" || name.ends_with("color")) && value.starts_with('#')) {
        checkHexColor(value);
    }
}

} // namespace vesko::bake
