#pragma once

#include "platform/core/Geometry.h"
#include "platform/gpu/Shader.h"
#include "platform/gpu/UploadedTextures.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace vesko {

class Bitmap;

/// Collects quads and sends each run that shares its settings to the GPU in one call. Its GL objects end with the
/// context, so it makes no GL call when it is destroyed.
class Batch {
public:
    struct Vertex {
        /// Device pixels, from the top left.
        float x;
        float y;
        float u;
        float v;
        /// Premultiplied.
        std::array<std::uint8_t, 4> color;
        /// Each 0 or 255: flat, additive. The rest is padding.
        std::array<std::uint8_t, 4> mode;
        bool operator==(const Vertex&) const = default;

        /// A pixel drawn between corners that all keep alpha is as opaque as the picture there: their alpha is 255
        /// and they add no light. Nothing else in the shaders touches alpha: a flat shape takes the picture's, and a
        /// colour matrix changes only the colours.
        bool keepsAlpha() const { return color[3] == 0xFF && mode[1] == 0; }
    };
    /// Top left, top right, bottom left, bottom right.
    using Corners = std::array<Vertex, 4>;

    /// Pixels that the GPU draws for itself and keeps until its context ends, in the byte order of a texture.
    struct Picture {
        unsigned texture = 0;
        int width = 0;
        int height = 0;
    };

    Batch();

    /// Starts a frame of `width` by `height` device pixels, leaving its pixels as they are.
    void begin(int width, int height);
    /// Paints `area` of the frame in the opaque colour `background`.
    void clear(const IntRect& area, std::uint32_t background);
    void add(TextureBase& texture, const IntRect& clip, const ColorMatrixFilter& colors, const Corners& corners);
    void end();

    /// What is added from here to `endPicture` goes into `picture`, cleared to `width` by `height` clear pixels,
    /// instead of into the frame. Only plain colours can be added to a picture.
    void beginPicture(Picture& picture, int width, int height);
    void endPicture();
    /// A picture on the frame; corners on whole pixels put each pixel where it was drawn.
    void addPicture(const Picture& picture, const IntRect& clip, const Corners& corners);
    /// Deletes the picture's texture.
    static void forget(const Picture& picture);

    int drawCalls() const { return _drawCalls; }
    Bitmap readPixels() const;

private:
    void flush();

    Shader _plainShader{false};
    Shader _matrixShader{true};
    Shader _pictureShader{false, true};
    UploadedTextures _textures;
    int _width = 0;
    int _height = 0;
    int _drawCalls = 0;
    /// The frame's size while a picture is drawn.
    std::optional<std::pair<int, int>> _frameSize;
    /// Pictures are drawn here and copied out: a GPU without one of its own may wait for every texture that has ever
    /// been drawn into before it reads it, and it would do so for each picture in each frame.
    struct Canvas {
        unsigned framebuffer = 0;
        unsigned texture = 0;
        int width = 0;
        int height = 0;
    };
    Canvas _canvas;
    Picture* _picture = nullptr;

    std::vector<Corners> _quads;
    std::shared_ptr<TextureBase> _texture;
    /// Drawn from instead, when it is not 0.
    unsigned _pictureTexture = 0;
    IntRect _clip;
    ColorMatrixFilter _colors;
};

} // namespace vesko
