#pragma once

#include "platform/gpu/Sprite.h"

#include <optional>
#include <vector>

namespace vesko {

class TextField;

/// The label over a posing avatar that shows how well a pose was timed: a comment and up to five stars.
class PosePoint final : public Sprite {
public:
    static constexpr int STAR_COUNT = 5;

    /// Builds the art; `SPRITE_GENERATED` follows on the label.
    PosePoint();

    /// Always 0.
    int posePoints() const { return _postPoint; }
    /// Shows that many stars, at most five, centred in their row; 0 shows none.
    void setPosePoints(int stars);
    /// Null until the art is built.
    std::shared_ptr<TextField> label() const;

private:
    std::optional<Rect> _poseStarsBoundary;
    int _postPoint = 0;
    std::vector<std::shared_ptr<DisplayObject>> _poseStars;
};

} // namespace vesko
