/*
 * Reads commands line by line, carries them out on its own Driver and writes an answer to each.
 * run splits a line into command and argument, and execute picks the handler, which returns a
 * Failure or nothing. Any output of a command is written before the closing "ok", so a reader can
 * take that line as the end of the answer.
 */
#include "drive/Interpreter.h"

#include "drive/Scene.h"
#include "platform/core/Number.h"
#include "platform/core/Text.h"
#include "platform/window/Runtime.h"

#include <fmt/core.h>

#include <istream>
#include <ostream>

namespace vesko::drive {

namespace {

// One day, which is 5,184,000 frames and so still fits the int in which the driver counts them.
constexpr double LONGEST_WAIT = 24 * 60 * 60;

constexpr std::pair<std::string_view, Key> KEYS[] = {
    {"enter", Key::Enter},   {"tab", Key::Tab},   {"backspace", Key::Backspace},
    {"delete", Key::Delete}, {"left", Key::Left}, {"right", Key::Right},
    {"home", Key::Home},     {"end", Key::End},   {"select-all", Key::SelectAll},
    {"back", Key::Back},     {"menu", Key::Menu}};

/// Splits at the first space, which belongs to neither half.
std::pair<std::string_view, std::string_view> firstWord(std::string_view text) {
    // "tap Big Door" gives "tap" and "Big Door". Without a space the whole text is the first word
    // and the second is empty.
    const std::size_t space = text.find(' ');
    return {text.substr(0, space), space == text.npos ? "" : text.substr(space + 1)};
}

// Gives nothing unless there are two parts that both read as finite numbers; tap relies on this to
// tell a point from a name.
std::optional<Point> readPoint(std::string_view text) {
    const auto [x, y] = firstWord(text);
    const Point point{toNumber(x), toNumber(y)};
    return !y.empty() && std::isfinite(point.x) && std::isfinite(point.y) ? std::optional(point) : std::nullopt;
}

} // namespace

void Interpreter::run(std::istream& input) {
    // The exit is tested before the read, so that an app that has ended does not wait for one more
    // line.
    for (std::string line; !runtime().exited() && std::getline(input, line);) {
        if (trimmed(line).empty())
            continue;
        // The test for a blank line guarantees a character to start from, so find_first_not_of
        // cannot give npos here. Just one space is taken off after the command: "type", two spaces
        // and "hi" types " hi".
        const auto [command, argument] = firstWord(std::string_view(line).substr(line.find_first_not_of(' ')));
        // Blanks are part of what is typed, and of nothing else.
        const auto failure = execute(trimmed(command), command == "type" ? argument : trimmed(argument));
        // std::endl flushes, so that a program waiting at the other end of a pipe gets its answer
        // before it sends the next command.
        _output << (failure ? "error: " + failure->reason : "ok") << std::endl;
    }
}

std::optional<Failure> Interpreter::execute(std::string_view command, std::string_view argument) {
    if (command == "tap")
        return tap(argument);
    if (command == "down")
        return touch(TouchPhase::Began, argument);
    if (command == "move")
        return touch(TouchPhase::Moved, argument);
    if (command == "up")
        return touch(TouchPhase::Ended, argument);
    if (command == "type")
        return _driver.type(argument);
    if (command == "key")
        return press(argument);
    if (command == "wait")
        return wait(argument);
    if (command == "shot")
        return _driver.shot(argument);

    if (command == "tree")
        _output << Scene().describe();
    else if (command == "frames")
        reportFrames();
    else if (command == "pause" || command == "resume")
        _driver.setActive(command == "resume");
    else
        return Failure{fmt::format("unknown command '{}'", command)};
    return std::nullopt;
}

std::optional<Failure> Interpreter::tap(std::string_view argument) {
    // The point comes first: a name made of two numbers, such as "3 4", is tapped as a position
    // and never looked up.
    const auto point = readPoint(argument);
    if (!point)
        return _driver.tap(argument);
    _driver.tap(*point);
    return std::nullopt;
}

std::optional<Failure> Interpreter::touch(TouchPhase phase, std::string_view argument) {
    const auto point = readPoint(argument);
    if (!point)
        return Failure{"expected X Y"};
    _driver.touch(phase, *point);
    return std::nullopt;
}

std::optional<Failure> Interpreter::press(std::string_view keyName) {
    // Names must match exactly, in lower case as the table has them.
    for (const auto& [name, key] : KEYS) {
        if (name == keyName) {
            _driver.press(key);
            return std::nullopt;
        }
    }
    return Failure{fmt::format("unknown key '{}'", keyName)};
}

std::optional<Failure> Interpreter::wait(std::string_view argument) {
    const double seconds = toNumber(argument);
    // Written as a negated range so that NaN is refused too, since every comparison with it is
    // false. The empty argument is tested by itself and does not depend on what toNumber makes of
    // it.
    if (argument.empty() || !(seconds >= 0 && seconds <= LONGEST_WAIT))
        return Failure{"expected a number of seconds"};
    _driver.waitInRealTime(seconds, _speed);
    return std::nullopt;
}

void Interpreter::reportFrames() {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    // Taking the cost also resets it, so each report starts where the last one ended, and its
    // frame numbers start again from 1.
    const auto cost = _driver.takeFrameCost();
    _output << fmt::format("{} frames, {:.1f} ms in all, longest {:.1f} ms (frame {})\n", cost.frames,
                           Milliseconds(cost.total).count(), Milliseconds(cost.longest).count(), cost.longestFrame);
}

} // namespace vesko::drive
