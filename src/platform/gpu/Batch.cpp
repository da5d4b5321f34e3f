/*
 * Gathers quads on the CPU and draws them when a setting changes, the index range is full or the
 * target changes. `add` and `addPicture` compare their settings with those of the waiting quads
 * and call `flush` before they replace them, since `flush` reads the current ones. A frame runs
 * from `begin` to `end`; a picture is drawn between `beginPicture` and `endPicture`, which borrow
 * the viewport and size and give them back.
 */
#include "platform/gpu/Batch.h"

#include "platform/gpu/TextureBase.h"

#include <GLES2/gl2.h>

#include <tuple>

namespace vesko {

namespace {

/// As many as 16-bit indices reach.
constexpr std::size_t MOST_QUADS = 0x10000 / 4;
// Both triangles share the edge from top right to bottom left, in the corner order of `Corners`.
constexpr std::array<GLushort, 6> TWO_TRIANGLES{0, 1, 2, 2, 1, 3};

void describe(Shader::Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so 255 reaches the shader as 1.0; floats go as they are.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Batch::Vertex),
                          reinterpret_cast<const void*>(offset));
}

/// An empty texture of that size, whose pixels are shown as they are.
void makeTexture(GLuint texture, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter wants mipmaps, and OpenGL ES 2 samples a texture whose sides are not
    // powers of two only without them and with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

Batch::Batch() {
    std::vector<GLushort> indices;
    indices.reserve(MOST_QUADS * TWO_TRIANGLES.size());
    // The indices never change, so they are uploaded once. Quad 1 gets 4, 5, 6, 6, 5, 7, and the
    // last corner of the last quad is 65535.
    for (std::size_t quad = 0; quad < MOST_QUADS; ++quad) {
        for (const GLushort corner : TWO_TRIANGLES)
            indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }

    // Nothing else draws with this context, so what is bound and switched on here stays so.
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    // Must come before `describe`: each attribute remembers the buffer bound at that moment.
    // `flush` later refills this same buffer.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    describe(Shader::POSITION, 2, GL_FLOAT, offsetof(Vertex, x));
    describe(Shader::TEXTURE_POINT, 2, GL_FLOAT, offsetof(Vertex, u));
    describe(Shader::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describe(Shader::MODE, 2, GL_UNSIGNED_BYTE, offsetof(Vertex, mode));
    glEnable(GL_BLEND);
    // For premultiplied colours: the source is added whole, and what lies below is dimmed by the
    // source's alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
}

void Batch::begin(int width, int height) {
    _width = width;
    _height = height;
    _drawCalls = 0;
    glViewport(0, 0, width, height);
}

void Batch::clear(const IntRect& area, std::uint32_t background) {
    // Quads added earlier must reach the frame before the area is painted over.
    flush();
    const auto channel = [background](int shift) { return static_cast<float>(background >> shift & 0xFF) / 255; };
    // GL counts rows from the bottom. In a frame 100 high, an area at y 10 with height 20 starts
    // at 100 - 30 = 70. `glClear` keeps to the scissor.
    glScissor(area.x, _height - area.bottom(), area.width, area.height);
    glClearColor(channel(16), channel(8), channel(0), 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Batch::add(TextureBase& texture, const IntRect& clip, const ColorMatrixFilter& colors, const Corners& corners) {
    if (_pictureTexture != 0 || &texture != _texture.get() || clip != _clip || colors != _colors ||
        _quads.size() == MOST_QUADS) {
        flush();
        // Shared ownership keeps the texture alive until its quads are drawn.
        _texture = texture.shared_from_this();
        _pictureTexture = 0;
        _clip = clip;
        _colors = colors;
    }
    _quads.push_back(corners);
}

void Batch::beginPicture(Picture& picture, int width, int height) {
    // What waits belongs to the frame, so it is drawn while the frame's size and target still
    // hold.
    flush();
    if (_canvas.framebuffer == 0) {
        glGenTextures(1, &_canvas.texture);
        glGenFramebuffers(1, &_canvas.framebuffer);
    }
    // The canvas only grows, each side by itself, so pictures of mixed sizes do not make it anew
    // each time.
    if (_canvas.width < width || _canvas.height < height) {
        _canvas.width = std::max(_canvas.width, width);
        _canvas.height = std::max(_canvas.height, height);
        makeTexture(_canvas.texture, _canvas.width, _canvas.height);
        glBindFramebuffer(GL_FRAMEBUFFER, _canvas.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _canvas.texture, 0);
    }
    if (picture.texture == 0)
        glGenTextures(1, &picture.texture);
    if (picture.width != width || picture.height != height) {
        makeTexture(picture.texture, width, height);
        picture.width = width;
        picture.height = height;
    }
    // Only the address is kept, so the caller's picture must stay in place until `endPicture`.
    _picture = &picture;
    glBindFramebuffer(GL_FRAMEBUFFER, _canvas.framebuffer);
    // While this is set, `flush` picks the picture shader.
    _frameSize = {_width, _height};
    _width = width;
    _height = height;
    glViewport(0, 0, width, height);
    glScissor(0, 0, width, height);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Batch::endPicture() {
    // Has to run while the canvas is bound and `_frameSize` is set. The copy below reads from the
    // bound framebuffer, so the switch back to framebuffer 0 comes after it.
    flush();
    _texture.reset();
    glBindTexture(GL_TEXTURE_2D, _picture->texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, _picture->width, _picture->height);
    _picture = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::tie(_width, _height) = _frameSize.value_or(std::pair{_width, _height});
    _frameSize.reset();
    glViewport(0, 0, _width, _height);
}

void Batch::addPicture(const Picture& picture, const IntRect& clip, const Corners& corners) {
    // A picture is drawn without a colour matrix, so one left by an earlier `add` also ends the
    // run.
    if (picture.texture != _pictureTexture || clip != _clip || _colors != ColorMatrixFilter() ||
        _quads.size() == MOST_QUADS) {
        flush();
        _texture.reset();
        _pictureTexture = picture.texture;
        _clip = clip;
        _colors = {};
    }
    _quads.push_back(corners);
}

void Batch::forget(const Picture& picture) {
    glDeleteTextures(1, &picture.texture);
}

void Batch::end() {
    flush();
    _texture.reset();
    _textures.sweep();
}

Bitmap Batch::readPixels() const {
    std::vector<std::uint32_t> bottomUp(static_cast<std::size_t>(_width) * _height);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

    Bitmap picture(_width, _height);
    std::uint32_t* out = picture.editPremultiplied().data();
    for (int y = picture.height() - 1; y >= 0; --y) {
        // Rows are taken from the last to the first to put the top one first. Red and blue change
        // places and alpha is set to opaque: 0x80332211 becomes 0xFF112233.
        for (const std::uint32_t abgr : std::span(bottomUp).subspan(y * _width, _width))
            *out++ = 0xFF000000 | (abgr & 0xFF) << 16 | (abgr & 0xFF00) | (abgr >> 16 & 0xFF);
    }
    return picture;
}

void Batch::flush() {
    const auto bind = [this] {
        if (_pictureTexture == 0)
            return _texture && _textures.bind(*_texture);
        glBindTexture(GL_TEXTURE_2D, _pictureTexture);
        return true;
    };
    // When the texture cannot be bound, the quads are dropped without a draw call.
    if (!_quads.empty() && bind()) {
        const Shader& shader = _frameSize                       ? _pictureShader
                               : _colors == ColorMatrixFilter() ? _plainShader
                                                                : _matrixShader;
        shader.use(_width, _height, _colors);
        glScissor(_clip.x, _height - _clip.bottom(), _clip.width, _clip.height);
        // Gives the buffer new storage for each run; the attribute offsets set in the constructor
        // still apply.
        glBufferData(GL_ARRAY_BUFFER, _quads.size() * sizeof(Corners), _quads.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, _quads.size() * TWO_TRIANGLES.size(), GL_UNSIGNED_SHORT, nullptr);
        ++_drawCalls;
    }
    _quads.clear();
}

} // namespace vesko
