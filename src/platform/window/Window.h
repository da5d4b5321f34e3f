#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Result.h"
#include "platform/window/WindowWatch.h"

#include <memory>

struct SDL_Window;
union SDL_Event;

namespace vesko {

class Runtime;
struct ScreenSettings;

/// The system's window, or an unseen stand-in for it, with its GL context and its input.
class Window {
public:
    static Result<std::unique_ptr<Window>> open(const ScreenSettings& settings);
    static bool openInBrowser(const std::string& address);

    /// Use `open`.
    Window(SDL_Window* window, bool offscreen) : _window(window), _watch(window), _offscreen(offscreen) {}
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Makes a context, in place of any that there was, and makes it current.
    std::optional<Failure> createContext();
    void destroyContext();

    /// In device pixels.
    IntRect drawableArea() const;
    void present();
    /// Whether what was drawn before `present` is still there to draw on after it, so that a frame need only draw
    /// what changed. An unseen window is never swapped; a real one is asked to keep its picture when it is made.
    bool keepsPicture() const { return _keepsPicture; }
    /// Brings the soft keyboard up or down, where there is one.
    void setTyping(bool typing);
    /// Hands the runtime everything that has happened since the last call.
    void deliverEvents(Runtime& runtime);

private:
    void deliver(const SDL_Event& event, Runtime& runtime);
    Point mouseOnStage(int x, int y) const;

    SDL_Window* _window;
    WindowWatch _watch;
    void* _context = nullptr;
    bool _offscreen;
    bool _keepsPicture = false;
};

} // namespace vesko
