#include "platform/gpu/Batch.h"

#include "platform/gpu/TextureBase.h"

#include <GLES2/gl2.h>

namespace vesko {

namespace {

/// As many as 16-bit indices reach.
constexpr std::size_t MOST_QUADS = 0x10000 / 4;
constexpr std::array<GLushort, 6> TWO_TRIANGLES{0, 1, 2, 2, 1, 3};

void describe(Shader::Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Batch::Vertex),
                          reinterpret_cast<const void*>(offset));
}

} // namespace

Batch::Batch() {
    std::vector<GLushort> indices;
    indices.reserve(MOST_QUADS * TWO_TRIANGLES.size());
    for (std::size_t quad = 0; quad < MOST_QUADS; ++quad) {
        for (const GLushort corner : TWO_TRIANGLES)
            indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }

    // Nothing else draws with this context, so what is bound and switched on here stays so.
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    describe(Shader::POSITION, 2, GL_FLOAT, offsetof(Vertex, x));
    describe(Shader::TEXTURE_POINT, 2, GL_FLOAT, offsetof(Vertex, u));
    describe(Shader::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describe(Shader::MODE, 2, GL_UNSIGNED_BYTE, offsetof(Vertex, mode));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
}

void Batch::begin(int width, int height, std::uint32_t background) {
    _width = width;
    _height = height;
    _drawCalls = 0;

    const auto channel = [background](int shift) { return static_cast<float>(background >> shift & 0xFF) / 255; };
    glViewport(0, 0, width, height);
    glScissor(0, 0, width, height);
    glClearColor(channel(16), channel(8), channel(0), 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Batch::add(TextureBase& texture, const IntRect& clip, const ColorMatrixFilter& colors, const Corners& corners) {
    if (&texture != _texture.get() || clip != _clip || colors != _colors || _quads.size() == MOST_QUADS) {
        flush();
        _texture = texture.shared_from_this();
        _clip = clip;
        _colors = colors;
    }
    _quads.push_back(corners);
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
        for (const std::uint32_t abgr : std::span(bottomUp).subspan(y * _width, _width))
            *out++ = 0xFF000000 | (abgr & 0xFF) << 16 | (abgr & 0xFF00) | (abgr >> 16 & 0xFF);
    }
    return picture;
}

void Batch::flush() {
    if (!_quads.empty() && _textures.bind(*_texture)) {
        const Shader& shader = _colors == ColorMatrixFilter() ? _plainShader : _matrixShader;
        shader.use(_width, _height, _colors);
        glScissor(_clip.x, _height - _clip.bottom(), _clip.width, _clip.height);
        glBufferData(GL_ARRAY_BUFFER, _quads.size() * sizeof(Corners), _quads.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, _quads.size() * TWO_TRIANGLES.size(), GL_UNSIGNED_SHORT, nullptr);
        ++_drawCalls;
    }
    _quads.clear();
}

} // namespace vesko
