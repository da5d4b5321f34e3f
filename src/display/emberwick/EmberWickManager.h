#pragma once

#include "platform/gpu/AnimatedClip.h"

#include <functional>

namespace vesko {

namespace vg {
class Clip;
}
class Emberwick;
class TextureAtlasCollection;

/// Hands out animated GPU clips by name: from the atlases compiled into the app, else from the cache, else built on
/// the spot from the vector clip and saved for next time.
class EmberWickManager : public Object {
public:
    using Callback = std::function<void(std::shared_ptr<AnimatedClip>)>;

    static EmberWickManager& i();

    /// Calls back once, unless `owner` is gone or has cancelled by then: before it returns, or later when the set is
    /// read from the cache. The clip has the name, and the vector clip's x, y and horizontal scale; it is neither
    /// playing nor on the display. Its textures are its own: free them with `UtilM::disposeMovieClip`.
    ///
    /// `fps` and `scale` count only for a build. Art that cannot be built is reported, and there is no callback.
    void getMovieClip(std::shared_ptr<vg::Clip> source, std::string_view name, Owner owner, Callback callback,
                      int fps = 60, double scale = 1);
    /// Frees every set that was built since the last purge, whoever asked for it and whether or not it is still shown.
    void purgeCollection();

private:
    struct Request;

    void finish(const Request* request, bool isLoaded);
    static std::shared_ptr<Emberwick> build(const Request& request);

    std::vector<std::shared_ptr<Request>> _requests;
    std::vector<std::shared_ptr<TextureAtlasCollection>> _purgeList;
};

} // namespace vesko
