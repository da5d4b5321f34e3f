#include "platform/window/WindowWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>
#include <utility>

namespace vesko {

namespace {

/// Xlib as SDL has loaded it: the app does not link it, since it may run on another kind of display.
struct Xlib {
    using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
    using Sync = int (*)(Display*, int);

    SetErrorHandler setErrorHandler = nullptr;
    Sync sync = nullptr;

    static Xlib load() {
        void* library = SDL_LoadObject("libX11.so.6");
        if (!library)
            return {};
        return {reinterpret_cast<SetErrorHandler>(SDL_LoadFunction(library, "XSetErrorHandler")),
                reinterpret_cast<Sync>(SDL_LoadFunction(library, "XSync"))};
    }
    bool loaded() const { return setErrorHandler && sync; }
};

/// Xlib calls its error handler without any context, so what it needs lives here; the watch sets and clears it.
struct Watched {
    ::Window window = 0;
    bool lost = false;
    XErrorHandler previous = nullptr;
    Xlib xlib;
};

Watched& watched() {
    static Watched state;
    return state;
}

// Once the window is gone, whatever SDL and GL still ask about it fails; that is no reason to end.
int onXError(Display* display, XErrorEvent* error) {
    Watched& state = watched();
    if (error->resourceid == state.window && (error->error_code == BadWindow || error->error_code == BadDrawable))
        state.lost = true;
    if (state.lost)
        return 0;
    return state.previous ? state.previous(display, error) : 0;
}

} // namespace

WindowWatch::WindowWatch(SDL_Window* window) {
    // Only X lets someone else destroy the window.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11")
        return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || watched().window)
        return;
    const Xlib xlib = Xlib::load();
    if (!xlib.loaded())
        return;
    _watching = true;
    _display = info.info.x11.display;
    watched() = {
        .window = info.info.x11.window, .lost = false, .previous = xlib.setErrorHandler(onXError), .xlib = xlib};
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

WindowWatch::~WindowWatch() {
    end();
}

void WindowWatch::end() {
    if (!std::exchange(_watching, false))
        return;
    const Watched& state = watched();
    state.xlib.sync(_display, False);
    SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
    state.xlib.setErrorHandler(state.previous);
    watched() = {};
}

void WindowWatch::notice(const SDL_Event& event) {
    if (!_watching || event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& xEvent = event.syswm.msg->msg.x11.event;
    if (xEvent.type == DestroyNotify && xEvent.xdestroywindow.window == watched().window)
        watched().lost = true;
}

bool WindowWatch::lost() const {
    return _watching && watched().lost;
}

} // namespace vesko
