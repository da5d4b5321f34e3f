#pragma once

#include "platform/core/Geometry.h"
#include "platform/gpu/Shader.h"
#include "platform/gpu/UploadedTextures.h"

#include <cstdint>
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
    };
    /// Top left, top right, bottom left, bottom right.
    using Corners = std::array<Vertex, 4>;

    Batch();

    void begin(int width, int height, std::uint32_t background);
    void add(TextureBase& texture, const IntRect& clip, const ColorMatrixFilter& colors, const Corners& corners);
    void end();

    int drawCalls() const { return _drawCalls; }
    Bitmap readPixels() const;

private:
    void flush();

    Shader _plainShader{false};
    Shader _matrixShader{true};
    UploadedTextures _textures;
    int _width = 0;
    int _height = 0;
    int _drawCalls = 0;

    std::vector<Corners> _quads;
    std::shared_ptr<TextureBase> _texture;
    IntRect _clip;
    ColorMatrixFilter _colors;
};

} // namespace vesko
