/*
 * Builds a GL program from two fixed sources, varied by defines, and sets its uniforms. The
 * constructor compiles, binds the attribute slots, links and only then looks up the uniform
 * locations, which `use` relies on. Both need a current GL context.
 */
#include "platform/gpu/Shader.h"

#include "platform/core/Log.h"

#include <GLES2/gl2.h>

namespace vesko {

namespace {

// Positions arrive in pixels from the top left and are mapped to -1..1. In a frame 200 high, y =
// 50 becomes -0.5, which `UPWARD` turns into 0.5 on the screen, where GL's y axis points up.
constexpr const char* VERTEX_SOURCE = R"(
uniform vec2 frameSize;
attribute vec2 position;
attribute vec2 texturePoint;
attribute vec4 color;
attribute vec2 mode;
varying vec2 vTexturePoint;
varying vec4 vColor;
varying vec2 vMode;

#ifdef INTO_PICTURE
// A picture's first row is the top one, as in the textures made from bitmaps.
const vec2 UPWARD = vec2(1.0, 1.0);
#else
const vec2 UPWARD = vec2(1.0, -1.0);
#endif

void main() {
    vTexturePoint = texturePoint;
    vColor = color;
    vMode = mode;
    gl_Position = vec4((position / frameSize * 2.0 - 1.0) * UPWARD, 0.0, 1.0);
})";

// Colours are premultiplied throughout. mode.x makes the picture a flat shape, for a glow; mode.y makes it add its
// light. Both come with the vertices so that neither ends a batch.
constexpr const char* FRAGMENT_SOURCE = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform vec4 colorRows[3];
varying vec2 vTexturePoint;
varying vec4 vColor;
varying vec2 vMode;

const float SHARPER_MIPMAPS = -0.7;

void main() {
    vec4 pixel = texture2D(picture, vTexturePoint, SHARPER_MIPMAPS).bgra;
    pixel = vec4(mix(pixel.rgb, pixel.aaa, vMode.x), pixel.a) * vColor;
#ifdef COLOR_MATRIX
    vec3 changed = vec3(dot(colorRows[0], pixel), dot(colorRows[1], pixel), dot(colorRows[2], pixel));
    pixel.rgb = clamp(changed, 0.0, pixel.a);
#endif
    gl_FragColor = vec4(pixel.rgb, pixel.a * (1.0 - vMode.y));
#ifdef INTO_PICTURE
    // Kept in the byte order of the textures made from bitmaps, which are read back in order above.
    gl_FragColor = gl_FragColor.bgra;
#endif
})";

void attach(GLuint program, GLenum kind, const char* definitions, const char* source) {
    const GLuint shader = glCreateShader(kind);
    // The defines must come before the source, whose `#ifdef`s test them. With null for the
    // lengths, GL reads each string up to its terminating zero.
    const std::array<const char*, 2> parts{definitions, source};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion; GL keeps it for as long as it is attached to the
    // program.
    glDeleteShader(shader);
}

} // namespace

Shader::Shader(bool withColorMatrix, bool intoPicture) : _program(glCreateProgram()) {
    const std::string target = intoPicture ? "#define INTO_PICTURE\n" : "";
    attach(_program, GL_VERTEX_SHADER, target.c_str(), VERTEX_SOURCE);
    attach(_program, GL_FRAGMENT_SHADER, (target + (withColorMatrix ? "#define COLOR_MATRIX\n" : "")).c_str(),
           FRAGMENT_SOURCE);
    // Bindings take effect at the next link, so they must precede `glLinkProgram`. They give every
    // variant the same slots.
    glBindAttribLocation(_program, POSITION, "position");
    glBindAttribLocation(_program, TEXTURE_POINT, "texturePoint");
    glBindAttribLocation(_program, COLOR, "color");
    glBindAttribLocation(_program, MODE, "mode");
    glLinkProgram(_program);

    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(_program, reason.size(), nullptr, reason.data());
        logError("the graphics driver refused a shader: {}", reason.data());
    }
    // Without `COLOR_MATRIX` the shader never reads `colorRows`, so its location can be -1, which
    // `glUniform4fv` silently ignores. That lets `use` set it for either variant.
    _frameSize = glGetUniformLocation(_program, "frameSize");
    _colorRows = glGetUniformLocation(_program, "colorRows");
}

void Shader::use(int frameWidth, int frameHeight, const ColorMatrixFilter& colors) const {
    // Uniforms are written to the program in use, so this has to come first.
    glUseProgram(_program);
    glUniform2f(_frameSize, static_cast<float>(frameWidth), static_cast<float>(frameHeight));
    glUniform4fv(_colorRows, colors.rows.size(), colors.rows[0].data());
}

} // namespace vesko
