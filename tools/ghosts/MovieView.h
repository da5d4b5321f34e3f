#pragma once

#include "platform/bitmap/Bitmap.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Touch.h"
#include "platform/vg/Stage.h"

namespace vesko::halloween {

/// Shows a vector stage live, stretched over the whole GPU stage: advances it, draws it, and hands it the first finger.
class MovieView final : public Image {
public:
    MovieView(int movieWidth, int movieHeight, double frameRate);

    vg::Stage& movie() const { return *_movie; }

    void draw(Renderer& renderer) override;

private:
    void onTouch(const Touch& touch);

    std::shared_ptr<vg::Stage> _movie = std::make_shared<vg::Stage>();
    Bitmap _pixels;
    /// The movie's count of changes when it was last painted.
    std::optional<std::uint64_t> _paintedChanges;
    std::optional<int> _finger;
};

} // namespace vesko::halloween
