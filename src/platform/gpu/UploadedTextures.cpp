/*
 * Keeps one GL texture for each base and uploads the pixels again only when the base or its
 * revision is new. Entries are found by the base's address, and a weak pointer tells whether the
 * base they were made for still lives, without keeping it alive. `bind` and `sweep` both call GL,
 * so the context that owns the names must be current.
 */
#include "platform/gpu/UploadedTextures.h"

#include "platform/core/Text.h"
#include "platform/gpu/TextureBase.h"

#include <GLES2/gl2.h>

#include <bit>

namespace vesko {

namespace {

bool hasExtension(std::string_view name) {
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // `glGetString` gives null when no context is current.
    return all && contains(all, name);
}

bool isPowerOfTwo(int side) {
    return std::has_single_bit(static_cast<unsigned>(side));
}

} // namespace

UploadedTextures::UploadedTextures() : _mipmapsAtAnySize(hasExtension("GL_OES_texture_npot")) {}

bool UploadedTextures::bind(TextureBase& base) {
    Copy& copy = _copies[&base];
    if (copy.name == 0)
        glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);

    // An expired entry is new, or was left by an earlier base at the same address.
    if (copy.base.expired() || copy.revision != base.revision()) {
        // This needs a base that is owned by a `shared_ptr`; without one the pointer stays expired
        // and every bind uploads again.
        copy.base = base.weak_from_this();
        copy.revision = base.revision();
        // A failure is remembered too, so a corrupt file is not decoded again at every bind.
        copy.hasPixels = upload(base);
    }
    return copy.hasPixels;
}

void UploadedTextures::sweep() {
    std::erase_if(_copies, [](const auto& entry) {
        const auto base = entry.second.base.lock();
        if (base && !base->freed())
            return false;
        glDeleteTextures(1, &entry.second.name);
        return true;
    });
}

bool UploadedTextures::upload(const TextureBase& base) const {
    Bitmap scratch;
    const Bitmap& bitmap = base.pixels(scratch);
    if (bitmap.isEmpty())
        return false;

    // The bytes are really blue, green, red, alpha; the shader puts them in order.
    static_assert(std::endian::native == std::endian::little);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width(), bitmap.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.premultiplied().data());

    // Without the extension, OpenGL ES 2 makes mipmaps only when both sides are powers of two: 256
    // by 128 gets them, 200 by 128 falls back to linear filtering.
    const bool mipmaps =
        base.mipmaps() && (_mipmapsAtAnySize || (isPowerOfTwo(bitmap.width()) && isPowerOfTwo(bitmap.height())));
    if (mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

} // namespace vesko
