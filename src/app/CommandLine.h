#pragma once

#include "app/Options.h"

#include <iosfwd>
#include <memory>
#include <optional>

namespace CLI {
class App;
}

namespace vesko {

/// Reads the options of a program that runs the client.
class CommandLine {
public:
    static constexpr int BAD_OPTION_STATUS = 2;

    CommandLine(std::string program, std::string description);
    ~CommandLine();

    /// For a tool's own options. `value` must outlive `parse`.
    void addText(std::string option, std::string_view valueName, std::string help, std::string& value);
    void addPositive(std::string option, std::string help, double& value);

    /// Gives an exit status when the program should end instead of run: after `--help`, `--version` or a bad option.
    std::optional<int> parse(int argc, const char* const* argv, std::ostream& output, std::ostream& errors);
    const Options& options() const { return _options; }

private:
    void addAddress(std::string option, std::string help, std::string& value);
    void readWindowSize(const std::string& text);

    std::unique_ptr<CLI::App> _parser;
    Options _options;
};

} // namespace vesko
