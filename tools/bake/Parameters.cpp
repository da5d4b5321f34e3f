/*
 * Fills in the expressions in braces within a text, either with a parameter's own text or with the
 * result of a sum. The calculator is a recursive descent parser: sums are made of products,
 * products of factors, and a factor may hold a bracketed sum again. Its methods share one view of
 * the unread text and cut off what they have used, so the order of calls is the order of reading.
 * Errors quote the expression or the text at fault.
 */
#include "bake/Parameters.h"

#include "bake/BakeError.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace vesko::bake {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

/// Results are kept to this many parts of a pixel, so that no binary residue reaches the drawing.
constexpr double PRECISION = 1e6;

class Calculator {
public:
    Calculator(std::string_view expression, const Values& values)
        : _expression(expression), _rest(expression), _values(values) {}

    // Text left over after a complete sum is an error, as in "2 3", and so is a result that is
    // infinite or not a number, which is how a division by zero is caught. The rounding makes
    // 0.1+0.2 give 0.3.
    double result() {
        const double value = sum();
        skipSpaces();
        if (!_rest.empty() || !std::isfinite(value)) {
            fail("cannot be worked out");
        }
        // Adding zero turns -0 into 0.
        return std::round(value * PRECISION) / PRECISION + 0.0;
    }

private:
    // Terms are worked off from the left, so 10-4-3 is 3.
    double sum() {
        double value = product();
        while (true) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = factor();
        while (true) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                value /= factor();
            } else if (take('%')) {
                // The remainder takes the sign of the left side: -7 % 3 is -1.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        // The sign applies to the next factor alone and may stand after an operator, as in 2 * -3.
        if (take('-')) {
            return -factor();
        }
        if (take('(')) {
            return bracketed();
        }
        // The failed attempts to take a sign have already skipped the spaces, so the word or
        // number starts right here.
        const std::string_view word = takeWord();
        if (word.empty()) {
            return takeNumber(_rest);
        }
        // An opening bracket after the word makes it a function; otherwise it is looked up as a
        // parameter.
        return take('(') ? call(word, bracketed()) : parameter(word);
    }

    double bracketed() {
        const double value = sum();
        if (!take(')')) {
            fail("lacks a closing bracket");
        }
        return value;
    }

    double call(std::string_view function, double argument) const {
        if (function == "floor") {
            return std::floor(argument);
        }
        // Angles are given in degrees, so sin(30) is 0.5.
        const double radians = argument * std::numbers::pi / 180;
        if (function == "sin") {
            return std::sin(radians);
        }
        if (function == "cos") {
            return std::cos(radians);
        }
        fail(fmt::format("calls the unknown function \"{}\"", function));
    }

    double parameter(std::string_view name) const {
        const auto found = _values.find(name);
        if (found == _values.end()) {
            fail(fmt::format("names the unknown parameter \"{}\"", name));
        }
        std::string_view text = found->second;
        // The value is read through a view of its own, and nothing may follow the number: "12" can
        // be calculated with, "12px" cannot.
        const double value = takeNumber(text);
        if (!text.empty()) {
            fail(fmt::format("needs a number for \"{}\"", name));
        }
        return value;
    }

    // The view is passed by reference and shortened, which lets one method read both the
    // expression and a parameter's value. Spaces are not skipped here.
    double takeNumber(std::string_view& text) const {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc()) {
            fail("lacks a number");
        }
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        return value;
    }

    std::string_view takeWord() {
        std::size_t length = 0;
        for (; length < _rest.size(); ++length) {
            const auto letter = static_cast<unsigned char>(_rest[length]);
            // A digit may be part of a word but not begin it, so "x2" is a name and "2x" starts
            // with a number.
            if (!std::isalpha(letter) && letter != '_' && !(length > 0 && std::isdigit(letter))) {
                break;
            }
        }
        const std::string_view word = _rest.substr(0, length);
        _rest.remove_prefix(length);
        return word;
    }

    // Leading spaces are used up even when the sign is not there.
    bool take(char sign) {
        skipSpaces();
        if (!_rest.starts_with(sign)) {
            return false;
        }
        _rest.remove_prefix(1);
        return true;
    }

    void skipSpaces() {
        while (_rest.starts_with(' ')) {
            _rest.remove_prefix(1);
        }
    }

    [[noreturn]] void fail(std::string_view reason) const {
        throw BakeError(fmt::format("{{{}}} {}", _expression, reason));
    }

    std::string_view _expression;
    std::string_view _rest;
    // Only a reference is held, so the values must outlive the calculator.
    const Values& _values;
};

} // namespace

// With width set to 10, "a {width} b {width/4}" becomes "a 10 b 2.5". Inserted text is not
// searched for braces again, because the search goes on behind the closing one.
std::string Parameters::substitute(std::string_view text) const {
    std::string result;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            throw BakeError(fmt::format("\"{}\" lacks a closing brace", text));
        }
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        // A name that matches exactly is replaced by its text as it stands, so a value need not be
        // a number unless it is calculated with. The match includes spaces: "{ width }" goes to
        // the calculator instead.
        const auto found = _values.find(inside);
        result += text.substr(0, open);
        result += found != _values.end() ? found->second : fmt::to_string(evaluate(inside));
        text.remove_prefix(close + 1);
    }
    return result += text;
}

double Parameters::evaluate(std::string_view expression) const {
    return Calculator(expression, _values).result();
}

} // namespace vesko::bake
