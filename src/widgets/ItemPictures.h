#pragma once

#include "platform/gpu/Sprite.h"

#include <map>

namespace vesko {

class BatchLoader;
class Texture;

/// The preview pictures of a screen that shows items a page at a time. Each page's are fetched as one batch, and each
/// becomes a texture once.
class ItemPictures final : public Object {
public:
    /// What becomes of a download once its texture is made. The loader outlives the screen.
    enum class Downloads { Kept, Released };

    /// A member of the screen `whole`.
    ItemPictures(const Object* whole, std::string_view loaderName, Downloads downloads);

    /// Calls `draw` as soon as no batch is running, and then fetches the pictures that it has asked for.
    void drawPage(std::function<void()> draw);
    /// True while the page on screen is not the one last asked for.
    bool pageIsWaiting() const { return _waitingPage != nullptr; }

    /// For `draw`. The holder is empty until the picture is there, and stays so when it cannot be fetched.
    void show(const std::shared_ptr<Sprite>& holder, const std::string& pathUrl);

    /// Frees the textures, and ends the waits for a page and for a batch.
    void dispose();

private:
    struct PendingPicture {
        Weak<Sprite> holder;
        std::string pathUrl;
    };

    void drawWhenIdle();
    void showPending();
    /// Null while the picture has not been downloaded.
    std::shared_ptr<Texture> textureOf(const std::string& pathUrl);
    BatchLoader& loader() const;

    std::string _loaderName;
    Downloads _downloads;
    std::function<void()> _waitingPage;
    std::vector<PendingPicture> _pending;
    std::map<std::string, std::shared_ptr<Texture>> _textures;
};

} // namespace vesko
