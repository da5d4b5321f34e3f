#pragma once

#include <memory>
#include <unordered_map>

namespace vesko {

class TextureBase;

/// The copies that one GL context holds of the textures' pixels. They end with that context.
class UploadedTextures {
public:
    UploadedTextures();

    /// Binds the base's copy, uploading its pixels if they are new. False when it has none to show.
    bool bind(TextureBase& base);
    /// Deletes the copies of bases that have been freed.
    void sweep();

private:
    struct Copy {
        std::weak_ptr<TextureBase> base;
        unsigned name = 0;
        int revision = 0;
        bool hasPixels = false;
    };

    bool upload(const TextureBase& base) const;

    std::unordered_map<const TextureBase*, Copy> _copies;
    bool _mipmapsAtAnySize;
};

} // namespace vesko
