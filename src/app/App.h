#pragma once

#include "app/Options.h"
#include "platform/core/Object.h"
#include "platform/core/Result.h"
#include "platform/core/Services.h"

namespace vesko {

/// One run of the client. Every single instance belongs to it, and ends with it.
class App {
public:
    enum class Display { Window, Offscreen };

    /// Sets up the platform only, so that a test can seed or switch things before `start`.
    App(Options options, Display display);
    ~App();

    /// Wires up the game and launches the runtime.
    std::optional<Failure> start();

private:
    Services _services;
    Options _options;
};

} // namespace vesko
