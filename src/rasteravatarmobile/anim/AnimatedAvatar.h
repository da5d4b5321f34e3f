#pragma once

#include "rasteravatarmobile/anim/Motion.h"

namespace vesko {

/// What an animator needs of the avatar that it drives.
class AnimatedAvatar {
public:
    /// Moves an item type, or every member of a draw group, to a cell and an offset. Empty values stay as they are.
    virtual void setFrame(std::string_view name, std::optional<int> cell, std::optional<int> x,
                          std::optional<int> y) = 0;
    /// Composites the items and shows the picture, raised by `offset` pixels.
    virtual void draw(int offset) = 0;
    /// Puts every item on its standing cell and draws.
    virtual void setStanding() = 0;

    virtual void drawSide(const SideCell& cell) = 0;
    /// Hides the side bitmaps of that name.
    virtual void resetBitmap(std::string_view name) = 0;
    /// Scales the picture about the feet, at once when there is no transition.
    virtual void reScale(double scaleX, double scaleY, const std::optional<ScaleTransition>& transition) = 0;
    virtual void playEffectSound(std::string_view path) = 0;
    /// A "ONCE" effect has run to its end.
    virtual void onceEffectEnded() = 0;

    virtual AlwaysEffect& alwaysEffect() = 0;
    /// Whether a set-cycling costume is worn.
    virtual bool circuling() const = 0;
    virtual bool testMode() const = 0;

protected:
    ~AnimatedAvatar() = default;
};

} // namespace vesko
