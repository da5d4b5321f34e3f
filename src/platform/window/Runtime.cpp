/*
 * Ties window, stage and overlay together and drives them in a loop. A turn of `run` waits for the
 * pacer, delivers input, steps the event loop and then, unless stopped, shows a frame. Input is
 * offered to the overlay first and reaches the stage or the app's listeners if it is not used up
 * there. `showFrame` compares the present `Look` with the drawn one and skips equal frames.
 * Window, context and renderer are made on demand by `prepareContext`, so a failure there comes
 * back through whichever call wanted a picture.
 */
#include "platform/window/Runtime.h"

#include "platform/bitmap/Bitmap.h"
#include "platform/core/EventLoop.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Services.h"
#include "platform/gpu/DrawnChanges.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Renderer.h"
#include "platform/window/FramePacer.h"
#include "platform/window/NativeOverlay.h"
#include "platform/window/Window.h"

#include <utility>

namespace vesko {

namespace {

/// How often a stopped app looks at its sockets and timers: often enough for a keep-alive, seldom enough to sleep.
constexpr double STOPPED_TURN = 0.1;

} // namespace

Runtime::Runtime(ScreenSettings settings)
    : _settings(std::move(settings)), _stage(std::make_shared<Stage>(STAGE_WIDTH, STAGE_HEIGHT)) {
    // Made in the body because `_overlay` is declared before `_stage`: in the initializer list it
    // would be built first, from a stage that does not exist yet.
    _overlay = std::make_shared<NativeOverlay>(*_stage, Point{1.0 * _settings.width, 1.0 * _settings.height});
}

// Defined here, where `Window` and `Renderer` are complete types, as their unique pointers need.
Runtime::~Runtime() = default;

void Runtime::start() {
    eventLoop().setFramesRunning(true);
    // The system may have let the window's picture go while the app was away.
    redrawNextFrame();
}

void Runtime::stop() {
    eventLoop().setFramesRunning(false);
}

bool Runtime::started() const {
    return eventLoop().framesRunning();
}

void Runtime::setStartupPicture(std::shared_ptr<Texture> picture) {
    // Stretching a picture of the stage's size changes no scale, so nothing else would tell that it is there.
    DrawnChanges::note();
    if (!picture) {
        _startupPicture.reset();
        return;
    }
    _startupPicture = std::make_shared<Image>(std::move(picture));
    _startupPicture->setWidth(STAGE_WIDTH);
    _startupPicture->setHeight(STAGE_HEIGHT);
}

bool Runtime::openAddress(const Address& address) {
    if (!address.valid())
        return false;
    // Noted before the browser is tried, so an address is listed even if opening it fails.
    _openedAddresses.push_back(address.text());
    return _settings.offscreen || Window::openInBrowser(address.text());
}

std::optional<Failure> Runtime::launch() {
    if (!_settings.offscreen) {
        // Puts the start-up picture on the screen before the listeners and the root factory run,
        // which may take a while.
        if (auto failure = drawFrame())
            return failure;
        _window->present();
    }

    dispatchEvent(CONTEXT_CREATED);
    if (_makeRoot) {
        _root = _makeRoot();
        _stage->addChildAt(_root, 0);
    }
    return std::nullopt;
}

std::optional<Failure> Runtime::run() {
    if (auto failure = prepareContext())
        return failure;

    FramePacer pacer(FrameClock::FRAME);
    eventLoop().setClock(&FramePacer::realTime);
    while (!_exited) {
        // While stopped, the longer wait applies from the next turn; `elapsed` is the measured
        // time, not the one asked for.
        const double elapsed = pacer.awaitFrame(started() ? FrameClock::FRAME : STOPPED_TURN);
        ++_turns;
        _window->deliverEvents(*this);
        eventLoop().step(elapsed);
        // Follows the input and the step, since either may have moved the focus.
        _window->setTyping(_overlay->focus() != nullptr);
        if (!started())
            continue;
        if (auto failure = showFrame())
            return failure;
    }
    return std::nullopt;
}

std::optional<Failure> Runtime::showFrame() {
    // Taken before the frame is drawn, so that nothing that changes while drawing can be missed.
    const Look now = look();
    // Without a renderer an equal look is not enough: there is no context, and drawing is what
    // makes a new one.
    if (now == _drawnLook && _renderer)
        return std::nullopt;
    if (auto failure = drawFrame())
        return failure;
    // A frame that changed no pixel leaves the window as it is.
    if (!_renderer->redrawn().empty())
        _window->present();
    _drawnLook = now;
    ++_framesDrawn;
    return std::nullopt;
}

void Runtime::touch(int id, TouchPhase phase, Point position) {
    if (_active && !_overlay->touch(id, phase, position))
        _stage->touch(id, phase, position);
}

void Runtime::pressKey(Key key) {
    if (!_active || _overlay->pressKey(key))
        return;
    if (dispatchEvent(KEY_DOWN, key) && key == Key::Back)
        exit();
}

void Runtime::typeText(std::string_view text) {
    if (_active)
        _overlay->typeText(text);
}

void Runtime::setActive(bool active) {
    // Setting the same state again sends no second event.
    if (std::exchange(_active, active) == active)
        return;
    if (!active) {
        // Input is ignored while inactive, so the end of a touch that is down now would not arrive
        // and it would stay held.
        _overlay->alertLayer().cancelTouches();
        _stage->cancelTouches();
    }
    dispatchEvent(active ? ACTIVATE : DEACTIVATE);
}

Result<Bitmap> Runtime::capture() {
    if (auto failure = drawFrame())
        return *failure;
    return _renderer->readPixels();
}

Bitmap Runtime::shownPicture() const {
    return _renderer ? _renderer->readPixels() : Bitmap();
}

int Runtime::drawCalls() const {
    return _renderer ? _renderer->drawCalls() : 0;
}

std::vector<IntRect> Runtime::redrawn() const {
    return _renderer ? _renderer->redrawn() : std::vector<IntRect>{};
}

Runtime::Look Runtime::look() const {
    // The blink goes by time and notes no change, so the caret's state has to be compared on its
    // own.
    return {DrawnChanges::count(), _overlay->caretLit(), drawableArea()};
}

IntRect Runtime::drawableArea() const {
    return _window ? _window->drawableArea() : IntRect{0, 0, _settings.width, _settings.height};
}

std::uint64_t Runtime::fingerprint() {
    // A renderer of its own leaves the window's frame, its counts and a pending whole redraw
    // untouched.
    if (!_fingerprinter)
        _fingerprinter = std::make_unique<Renderer>(Renderer::Target::Fingerprint);
    const IntRect area = drawableArea();
    drawScene(*_fingerprinter, area.width, area.height);
    return _fingerprinter->fingerprint();
}

void Runtime::loseContext() {
    // Let go while its context still exists; the context is destroyed after it.
    _renderer.reset();
    redrawNextFrame();
    if (_window)
        _window->destroyContext();
    // Makes `prepareContext` send `CONTEXT_CREATED` once the replacement is there. The first
    // context is announced by `launch` instead.
    _contextLost = true;
}

std::optional<Failure> Runtime::prepareContext() {
    if (_renderer)
        return std::nullopt;
    if (!_window) {
        auto opened = Window::open(_settings);
        if (!opened)
            return Failure{opened.error()};
        _window = std::move(*opened);
    }
    // On failure `_renderer` stays null and the window is kept, so a later call tries the context
    // again.
    if (auto failure = _window->createContext())
        return failure;

    _renderer = std::make_unique<Renderer>();
    // The renderer is set and the flag cleared before the event, so a listener that asks for a
    // picture gets one without starting this over.
    if (std::exchange(_contextLost, false))
        dispatchEvent(CONTEXT_CREATED);
    return std::nullopt;
}

std::optional<Failure> Runtime::drawFrame() {
    if (auto failure = prepareContext())
        return failure;

    const IntRect area = _window->drawableArea();
    // The last frame can be built upon when the window still holds it and nobody has asked for a
    // whole redraw. The request is used up here, so it costs one full frame.
    drawScene(*_renderer, area.width, area.height, _window->keepsPicture() && !std::exchange(_redrawWhole, false));
    return std::nullopt;
}

void Runtime::drawScene(Renderer& renderer, int width, int height, bool onLastFrame) {
    // The order is the stacking: the start-up picture hides the stage, but native fields and the
    // alert lie above both.
    renderer.beginFrame(*_stage, width, height, onLastFrame);
    renderer.drawObject(*_stage);
    if (_startupPicture)
        renderer.drawObject(*_startupPicture);
    _overlay->draw(renderer);
    renderer.endFrame();
}

Runtime& runtime() {
    return instance<Runtime>();
}

} // namespace vesko
