#pragma once

#include "drive/Driver.h"

#include <iosfwd>

namespace vesko::drive {

/// Runs commands, one a line, and answers each with its output and then "ok" or "error: why".
class Interpreter {
public:
    static constexpr std::string_view COMMANDS = R"(Commands on standard input; points are design pixels:
  tap X Y | tap NAME    press and release; NAME is the topmost visible object of that name, or PARENT/NAME
  down X Y | move X Y | up X Y
  type TEXT | key enter|tab|backspace|delete|left|right|home|end|select-all|back|menu
  wait SECONDS          run frames of 1/60 s in real time, serving the network
  tree                  a line per visible object and native field: path, "x y w h", text
  shot FILE             the frame as PNG
  pause | resume        the app goes to the background, and comes back
  frames                the frames since the last "frames", and the longest of them in milliseconds)";

    Interpreter(std::ostream& output, double speed) : _output(output), _speed(speed) {}

    /// Until the input ends or the app exits. Blank lines get no answer.
    void run(std::istream& input);

private:
    std::optional<Failure> execute(std::string_view command, std::string_view argument);
    std::optional<Failure> tap(std::string_view argument);
    std::optional<Failure> touch(TouchPhase phase, std::string_view argument);
    std::optional<Failure> press(std::string_view keyName);
    std::optional<Failure> wait(std::string_view argument);
    void reportFrames();

    Driver _driver;
    std::ostream& _output;
    double _speed;
};

} // namespace vesko::drive
