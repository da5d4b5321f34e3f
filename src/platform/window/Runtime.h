#pragma once

#include "platform/core/Result.h"
#include "platform/gpu/Stage.h"
#include "platform/net/Address.h"
#include "platform/window/Key.h"

#include <functional>

namespace vesko {

class Bitmap;
class NativeOverlay;
class Renderer;
class Image;
class Texture;
class Window;

struct ScreenSettings {
    std::string title;
    int width = 1024;
    int height = 768;
    /// No window opens, and no GL context is made until somebody asks for a picture.
    bool offscreen = true;
};

/// The GPU runtime instance: it owns the stage, the root screen and the window, turns input into events, and runs the
/// main loop. The app sends its device events through it too.
///
/// Without `launch` it is just a stage that takes touches, which is all that most unit tests need.
class Runtime : public EventDispatcher {
public:
    static constexpr int STAGE_WIDTH = 1024;
    static constexpr int STAGE_HEIGHT = 768;

    /// Sent by `launch`, and again whenever a lost context has been replaced.
    static constexpr EventKey<> CONTEXT_CREATED{"contextCreated"};
    /// The app has come to the front, or gone to the background. The runtime does not stop or start by itself.
    static constexpr EventKey<> ACTIVATE{"activate"};
    static constexpr EventKey<> DEACTIVATE{"deactivate"};
    /// A key that no native field has taken. `Key::Back` ends the app unless a listener calls `preventDefault`.
    static constexpr EventKey<Key> KEY_DOWN{"keyDown"};

    explicit Runtime(ScreenSettings settings = {});
    ~Runtime() override;

    Stage& stage() const { return *_stage; }
    /// Native text fields and the alert.
    NativeOverlay& overlay() const { return *_overlay; }
    /// In device pixels, as at start-up. When the window is resized later, stage and overlay stretch together.
    int screenWidth() const { return _settings.width; }
    int screenHeight() const { return _settings.height; }

    /// The root screen is made right after the first `CONTEXT_CREATED`, and put at the bottom of the stage.
    void setRootFactory(std::function<std::shared_ptr<DisplayObject>()> factory) { _makeRoot = std::move(factory); }
    const std::shared_ptr<DisplayObject>& root() const { return _root; }
    /// Stretched over the whole screen, above the stage, until it is set to null.
    void setStartupPicture(std::shared_ptr<Texture> picture);

    /// Drawing and the frame clock, on and off. Sockets and millisecond timers go on.
    void start();
    void stop();
    bool started() const;
    /// Ends the main loop after this turn.
    void exit() { _exited = true; }
    bool exited() const { return _exited; }

    /// Shows a page in the system's browser; false for an invalid address. Offscreen it is only noted.
    bool openAddress(const Address& address);
    const std::vector<std::string>& openedAddresses() const { return _openedAddresses; }

    /// Opens the window, shows the start-up picture, sends `CONTEXT_CREATED` and makes the root screen.
    std::optional<Failure> launch();
    /// Runs frames in real time until `exit`, or until the window is closed. A frame in which nothing that shows has
    /// changed is not drawn: the window keeps its picture. While stopped it draws nothing and wakes only ten times a
    /// second, for the sockets and the millisecond timers.
    std::optional<Failure> run();
    /// Draws the frame into the window, unless the window shows it already: `run` does this every turn.
    std::optional<Failure> showFrame();
    /// Turns of `run`'s loop, and the frames that they drew.
    long turns() const { return _turns; }
    long framesDrawn() const { return _framesDrawn; }

    /// What a frame would show depends on nothing else: while it stays the same, so does the picture.
    struct Look {
        std::uint64_t changes = 0;
        bool caretLit = false;
        IntRect area;
        bool operator==(const Look&) const = default;
    };
    Look look() const;
    /// Of the frame that would be drawn now, without drawing it (`Renderer::fingerprint`).
    std::uint64_t fingerprint();
    /// The picture in the window has been spoilt or lost: the next frame is drawn whole, whatever has changed.
    void redrawNextFrame() {
        _drawnLook.reset();
        _redrawWhole = true;
    }

    /// Input, from the window or from whoever drives the app. Points are in design pixels.
    void touch(int id, TouchPhase phase, Point position);
    void pressKey(Key key);
    void typeText(std::string_view text);
    void setActive(bool active);

    /// Draws a frame now and reads it back, in device pixels.
    Result<Bitmap> capture();
    /// What the window shows, read back without drawing: the frames drawn so far, in a window that keeps its picture
    /// through a swap, as an unseen one does. Empty before the first frame.
    Bitmap shownPicture() const;
    /// Of the last frame that was drawn.
    int drawCalls() const;
    /// The areas that the last frame drew again, in device pixels; see `Renderer::redrawn`.
    std::vector<IntRect> redrawn() const;
    /// Throws the GL context away with everything in it, as a device may; the next frame makes a new one.
    void loseContext();

private:
    std::optional<Failure> prepareContext();
    /// In device pixels; as the settings ask while there is no window.
    IntRect drawableArea() const;
    void drawScene(Renderer& renderer, int width, int height, bool onLastFrame = false);
    std::optional<Failure> drawFrame();

    ScreenSettings _settings;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<Renderer> _fingerprinter;
    /// Of the picture that the window shows; none when it must be drawn anew.
    std::optional<Look> _drawnLook;
    std::shared_ptr<NativeOverlay> _overlay;
    std::shared_ptr<Stage> _stage;
    std::shared_ptr<DisplayObject> _root;
    std::function<std::shared_ptr<DisplayObject>()> _makeRoot;
    std::shared_ptr<Image> _startupPicture;
    std::vector<std::string> _openedAddresses;
    bool _active = true;
    bool _contextLost = false;
    bool _redrawWhole = false;
    bool _exited = false;
    long _turns = 0;
    long _framesDrawn = 0;
};

/// The running app's runtime; an offscreen one is made on first use when the app has provided none.
Runtime& runtime();

} // namespace vesko
