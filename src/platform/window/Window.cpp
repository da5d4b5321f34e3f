/*
 * Opens an SDL window for OpenGL ES 2 and turns SDL's events into calls on a `Runtime`. `open`
 * sets the hints, starts the video subsystem and makes the SDL window; the resulting `Window` owns
 * both until its destructor. The GL context has a shorter life: `createContext` makes or replaces
 * it, and it must be current before EGL can be asked about the surface. `deliverEvents` drains the
 * queue through `deliver`, where mouse and fingers become touches in stage coordinates, and then
 * asks the `WindowWatch` whether the window is gone.
 */
#include "platform/window/Window.h"

#include "platform/window/Runtime.h"

#include <EGL/egl.h>
#include <SDL.h>
#include <fmt/format.h>

namespace vesko {

namespace {

// Finger ids are masked to zero or more in `deliverFinger`, so the mouse can never be taken for a
// finger.
constexpr int MOUSE_FINGER = -1;

// Reads SDL's last error, so call it before any further SDL call can replace that text.
Failure failure(std::string_view what) {
    return {fmt::format("{}: {}", what, SDL_GetError())};
}

/// With no display SDL quietly takes a driver that shows nothing.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment was asked for, so it does not count as a fallback. Call
    // this only after video has started, since the driver's name is null before that.
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// Asks the current EGL window surface to keep its picture through a swap; false where it cannot, or where the
/// context is not EGL's.
bool keepPictureThroughSwaps() {
    EGLDisplay display = eglGetCurrentDisplay();
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE)
        return false;
    EGLint behaviour = 0;
    // Setting the attribute is not taken as proof: it is read back, and only a surface that
    // reports preservation counts.
    const bool kept = eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
                      eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
                      behaviour == EGL_BUFFER_PRESERVED;
    // A refusal leaves an error behind, which is no one else's business.
    eglGetError();
    return kept;
}

// Gives nothing for keys that have no `Key`; typed characters arrive separately, as
// `SDL_TEXTINPUT`.
std::optional<Key> keyOf(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_F1:
    case SDLK_MENU:
        return Key::Menu;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_TAB:
        return key.mod & KMOD_SHIFT ? Key::BackTab : Key::Tab;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_a:
        return key.mod & KMOD_CTRL ? std::optional(Key::SelectAll) : std::nullopt;
    default:
        return std::nullopt;
    }
}

// Holding Backspace goes on deleting, but holding Enter or Back acts once, on the first press.
bool repeatsWhenHeld(Key key) {
    return key != Key::Back && key != Key::Menu && key != Key::Enter && key != Key::SelectAll;
}

void deliverFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase, Runtime& runtime) {
    // A laptop's touch pad reports fingers too, but it moves the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // SDL gives finger positions as fractions of the window, so x = 0.5 lands on the middle of the
    // stage at any window size.
    const Point position{finger.x * Runtime::STAGE_WIDTH, finger.y * Runtime::STAGE_HEIGHT};
    // The mask keeps the low 31 bits of a 64-bit id: 0x80000001 becomes 1, and no id turns
    // negative.
    runtime.touch(static_cast<int>(finger.fingerId & SDL_MAX_SINT32), phase, position);
}

} // namespace

Result<std::unique_ptr<Window>> Window::open(const ScreenSettings& settings) {
    // The override beats an `SDL_VIDEODRIVER` in the environment; the plain hint in the other
    // branch gives way to it.
    if (settings.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (!SDL_getenv("XDG_RUNTIME_DIR")) // Wayland cannot work, and would complain of it aloud.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
    // Otherwise SDL would make mouse events out of touches too, and one tap would reach the
    // runtime twice under two finger ids.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The GL functions that we link are those of EGL's ES library.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return failure("cannot reach a display");
    if (!settings.offscreen && fellBackToNoDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Failure{"cannot open a window: there is no display"};
    }

    // SDL reads these attributes when it creates the window and its context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                         settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // The message is composed before the subsystem shuts down, which could change SDL's last
        // error.
        Failure refusal = failure("cannot open an OpenGL ES window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return refusal;
    }
    return std::make_unique<Window>(window, settings.offscreen);
}

bool Window::openInBrowser(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

// The order matters: the context goes before its window, and the watch ends after the window so
// that late X errors still reach its handler, but before quitting video closes the display.
Window::~Window() {
    destroyContext();
    SDL_DestroyWindow(_window);
    _watch.end();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::optional<Failure> Window::createContext() {
    // The old context goes first, so a failed creation leaves none at all.
    destroyContext();
    _context = SDL_GL_CreateContext(_window);
    if (!_context)
        return failure("cannot make an OpenGL ES 2 context");
    SDL_GL_SetSwapInterval(1);
    // Creating the context has made it current, which the EGL query relies on. The answer belongs
    // to this surface, so it is worked out again for each new context.
    _keepsPicture = _offscreen || keepPictureThroughSwaps();
    return std::nullopt;
}

void Window::destroyContext() {
    // The pointer is cleared as it is handed over, so a second call does nothing.
    if (_context)
        SDL_GL_DeleteContext(std::exchange(_context, nullptr));
}

IntRect Window::drawableArea() const {
    IntRect area;
    SDL_GL_GetDrawableSize(_window, &area.width, &area.height);
    return area;
}

void Window::present() {
    SDL_GL_SwapWindow(_window);
}

void Window::setTyping(bool typing) {
    // Without a screen keyboard SDL's text input is left as it is. Comparing with SDL's own state
    // makes repeated calls with the same value harmless.
    if (!SDL_HasScreenKeyboardSupport() || typing == static_cast<bool>(SDL_IsTextInputActive()))
        return;
    if (typing)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void Window::deliverEvents(Runtime& runtime) {
    SDL_Event event;
    // The queue is emptied before the watch is asked, because the event that reports the loss may
    // be in it.
    while (SDL_PollEvent(&event))
        deliver(event, runtime);
    // As if the player had closed it.
    if (_watch.lost())
        runtime.exit();
}

void Window::deliver(const SDL_Event& event, Runtime& runtime) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const TouchPhase phase = event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended;
            runtime.touch(MOUSE_FINGER, phase, mouseOnStage(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        // Sent whether or not a button is down, so a `Moved` from the mouse need not follow a
        // `Began`.
        runtime.touch(MOUSE_FINGER, TouchPhase::Moved, mouseOnStage(event.motion.x, event.motion.y));
        break;
    case SDL_FINGERDOWN:
        deliverFinger(event.tfinger, TouchPhase::Began, runtime);
        break;
    case SDL_FINGERMOTION:
        deliverFinger(event.tfinger, TouchPhase::Moved, runtime);
        break;
    case SDL_FINGERUP:
        deliverFinger(event.tfinger, TouchPhase::Ended, runtime);
        break;
    case SDL_KEYDOWN:
        if (const auto key = keyOf(event.key.keysym); key && (!event.key.repeat || repeatsWhenHeld(*key)))
            runtime.pressKey(*key);
        break;
    case SDL_TEXTINPUT:
        runtime.typeText(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        // A restore matches in both chains: it makes the runtime active again and also asks for a
        // redraw.
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            runtime.setActive(false);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
            runtime.setActive(true);
        // Uncovered or resized: what the window showed may be gone.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_RESTORED)
            runtime.redrawNextFrame();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        runtime.setActive(event.type == SDL_APP_DIDENTERFOREGROUND);
        break;
    case SDL_RENDER_DEVICE_RESET:
        runtime.loseContext();
        break;
    case SDL_QUIT:
        runtime.exit();
        break;
    case SDL_SYSWMEVENT:
        // SDL leaves these events off by default; the watch turns them on while it is watching.
        _watch.notice(event);
        break;
    default:
        break;
    }
}

// Mouse positions are in window units, not device pixels, so they are divided by the window's size
// rather than by `drawableArea`. In a window 800 wide, x = 200 lands a quarter of the way across
// the stage.
Point Window::mouseOnStage(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(_window, &width, &height);
    return {1.0 * x * Runtime::STAGE_WIDTH / width, 1.0 * y * Runtime::STAGE_HEIGHT / height};
}

} // namespace vesko
