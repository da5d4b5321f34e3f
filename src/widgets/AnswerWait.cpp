/*
 * Keeps at most one delayed call pending, which closes the screen when it fires.
 */
#include "widgets/AnswerWait.h"

#include "platform/core/FrameClock.h"
#include "shell/VeskoEngine.h"
#include "widgets/Setback.h"

namespace vesko {

void AnswerWait::start() {
    stop();
    frameClock().delayCall(this, SERVER_PATIENCE, [this] { giveUp(); });
}

void AnswerWait::giveUp() {
    // `_close` may let go of the screen that holds this object, so `self` keeps it alive to the
    // end.
    const auto self = shared(this);
    stop();
    VeskoEngine::i().hideLoading();
    _close();
    VeskoEngine::i().showGeneicPanel(Setbacks::NO_CONNECTION.title, Setbacks::NO_CONNECTION.message);
}

} // namespace vesko
