#pragma once

#include "platform/core/Object.h"

#include <functional>

namespace vesko {

/// Keeps a screen from waiting for ever on a server that says nothing.
///
///     AnswerWait _answer{this, [this] { shutDown(); }};
class AnswerWait final : public Object {
public:
    /// A member of the screen `whole`, which `close` closes. The wait ends with the screen's other pending work.
    AnswerWait(const Object* whole, std::function<void()> close) : Object(whole), _close(std::move(close)) {}

    /// Gives up after `SERVER_PATIENCE`, counted anew from each call.
    void start();
    void stop() { cancelPending(); }
    /// Takes the loading cover down, closes the screen and tells the player in the one-button panel.
    void giveUp();

private:
    std::function<void()> _close;
};

} // namespace vesko
