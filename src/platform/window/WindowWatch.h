#pragma once

struct SDL_Window;
union SDL_Event;
struct _XDisplay;

namespace vesko {

/// Tells when the window has been destroyed by someone other than the app, on a display that can do that. Xlib
/// would otherwise end the process over the first request about the missing window, or the app would run on without
/// one.
class WindowWatch {
public:
    explicit WindowWatch(SDL_Window* window);
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;
    ~WindowWatch();

    /// Takes in an event of the display's own, which SDL hands on untranslated.
    void notice(const SDL_Event& event);
    bool lost() const;
    /// Waits for the display's answers to what has been asked so far, then stops watching. Call it after the window
    /// is destroyed and before the display is closed.
    void end();

private:
    bool _watching = false;
    _XDisplay* _display = nullptr;
};

} // namespace vesko
