#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/gpu/Batch.h"
#include "platform/gpu/Filter.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vesko {

class Bitmap;
class DisplayObject;
class Stage;
class Texture;
class TextField;

/// Draws display lists with the GL context that is current. Consecutive pictures that share a texture, a clip
/// rectangle and a colour matrix go to the GPU in one call.
class Renderer {
public:
    using QuadWatcher = std::function<void(const TextureBase&, const Batch::Corners&)>;

    /// A renderer for the fingerprint alone needs no GL context and draws nothing.
    enum class Target { Screen, Fingerprint };

    explicit Renderer(Target target = Target::Screen);
    ~Renderer();

    /// Starts a frame of `width` by `height` device pixels, over which the stage will be stretched. What is drawn
    /// until `endFrame` is collected, and put on the GPU there. `onLastFrame` says that the target still holds the
    /// last frame that this renderer ended, as a window that keeps its picture through a swap does: then only the
    /// parts where this frame's quads differ from that frame's are cleared and drawn again. Otherwise, and whenever
    /// the size or the stage's colour has changed or another renderer has drawn since, the whole frame is.
    void beginFrame(const Stage& stage, int width, int height, bool onLastFrame = false);
    void endFrame();
    /// The areas, in device pixels from the top left, that the frame just ended cleared and drew: none when it
    /// would have changed no pixel.
    const std::vector<IntRect>& redrawn() const { return _redrawn; }
    /// The pixels of the frame that has just been ended.
    Bitmap readPixels() const;
    /// Of the last frame.
    int drawCalls() const;
    /// Sums up every quad of the frame since `beginFrame`, with its texture's pixels, clip, colours and corners:
    /// two frames that put the same quads on the screen have the same fingerprint. Only a renderer made for it
    /// reckons it.
    std::uint64_t fingerprint() const { return _fingerprint; }
    /// Shows each quad to `watcher` on its way to the GPU, for a tool that replays a frame. While it watches, a
    /// glowing text is drawn whole each time rather than kept as one picture.
    void watchQuads(QuadWatcher watcher) { _watcher = std::move(watcher); }

    /// Draws an object, if it is visible, with its transform, alpha and filter on top of the current ones.
    void drawObject(DisplayObject& object);

    /// The rest is for `DisplayObject::draw`, in the object's own space.
    void drawTexture(const Texture& texture, std::uint32_t tint = 0xFFFFFF, Point origin = {}, double scale = 1);
    void fillRect(const Rect& area, std::uint32_t rgb);
    /// These three hold until the object has been drawn.
    void clipTo(const Rect& area);
    void transformBy(const Matrix& matrix);
    void fadeBy(double alpha);
    /// Device pixels per design pixel, for pictures that are made to measure.
    double density() const { return _density; }
    /// Moves a point by less than a device pixel so that it lies between pixels, where text stays sharp.
    Point snapped(Point point) const;

private:
    struct State {
        Matrix matrix;
        double alpha = 1;
        IntRect clip;
        ColorMatrixFilter colors;
        bool additive = false;
        /// While a glow is drawn, everything is a flat shape of its colour.
        std::optional<std::uint32_t> silhouette;
    };

    /// What a glowing text's kept picture was drawn for.
    struct GlowKey {
        int revision;
        int fontsRevision;
        GlowFilter glow;
        double alpha;
        /// The transform, moved by the picture's corner.
        Matrix matrix;
        double density;
        IntRect pixels;
        bool operator==(const GlowKey&) const = default;
    };
    struct KeptGlow {
        Weak<DisplayObject> text;
        std::optional<GlowKey> key;
        Batch::Picture picture;
        /// Changes each time the picture is drawn.
        std::uint64_t serial = 0;
        long frame = 0;
    };

    /// A quad of the frame, kept until the next frame has been compared with it.
    struct DrawnQuad {
        /// All that decides its pixels: two quads that look the same put the same pixels on the screen.
        struct Look {
            /// A texture's serial and revision, or a kept picture's serial and `KEPT_PICTURE`.
            std::uint64_t picture;
            std::uint64_t revision;
            IntRect clip;
            ColorMatrixFilter colors;
            Batch::Corners corners;
            bool operator==(const Look&) const = default;
        };
        Look look;
        /// The pixels that it may touch.
        IntRect pixels;
        /// Drawn from; valid only in the frame of the quad. Null for a kept picture.
        TextureBase* texture;
        Batch::Picture kept;
    };
    struct FrameLook {
        int width = 0;
        int height = 0;
        std::uint32_t color = 0;
        bool operator==(const FrameLook&) const = default;
    };

    void drawGlow(DisplayObject& object, const GlowFilter& glow);
    /// Draws the text with its glow into a picture of its own, once, and then only that picture while neither
    /// changes. False when the text must be drawn as it is.
    bool drawKeptGlow(TextField& text, const GlowFilter& glow);
    void addQuad(const Texture& texture, const Rect& area, std::uint32_t tint);
    void keepQuad(DrawnQuad::Look look, TextureBase* texture, const Batch::Picture& kept);
    /// A quad of one frame that the other lacks.
    struct Change {
        /// The pixels that it may touch.
        IntRect pixels;
        /// The first quad of this frame that comes after it in both frames.
        std::size_t pairedFrom;
    };

    /// Where this frame differs from the last, in a few boxes; the whole frame when that is not known. A box that
    /// opaque pixels of this frame hide is left out.
    std::vector<IntRect> changedAreas() const;
    /// The quads of either frame that the other lacks, when those that are the same are paired off in order.
    std::vector<Change> unpairedQuads() const;
    /// Every pixel of `box` is drawn over with opaque pixels by quads that both frames draw after all of `changes`
    /// that touch it.
    bool hidden(const IntRect& box, const std::vector<Change>& changes) const;
    void drawArea(const IntRect& area);

    void addToFingerprint(const void* data, std::size_t size);

    /// Null for a fingerprint.
    std::unique_ptr<Batch> _batch;
    std::uint64_t _fingerprint = 0;
    std::shared_ptr<Texture> _white;
    QuadWatcher _watcher;
    State _state;
    std::unordered_map<const DisplayObject*, KeptGlow> _keptGlows;
    std::uint64_t _keptSerials = 0;
    /// While a kept picture is drawn, its quads go straight to it.
    bool _intoPicture = false;
    std::vector<DrawnQuad> _quads;
    std::vector<DrawnQuad> _lastQuads;
    FrameLook _frameLook;
    std::optional<FrameLook> _lastFrameLook;
    bool _onLastFrame = false;
    std::vector<IntRect> _redrawn;
    /// Tells the renderers apart, to know whether the screen still holds what this one drew.
    std::uint64_t _id;
    long _frame = 0;
    double _density = 1;
};

} // namespace vesko
