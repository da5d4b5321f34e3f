#pragma once

#include "app/Options.h"
#include "platform/options/OptionParser.h"

namespace vesko {

/// Reads the options of a program that runs the client; a tool adds its own.
class CommandLine : public OptionParser {
public:
    CommandLine(std::string program, std::string description);

    const Options& options() const { return _options; }

private:
    std::string readWindowSize(const std::string& text);

    Options _options;
};

} // namespace vesko
