#pragma once

#include "display/LoadedSprite.h"

#include <string>

namespace vesko {

class Image;

/// A bar that fills from the left: an item's charge, or the time left. Its pivot is its centre.
class ProgressBar final : public LoadedSprite {
public:
    static constexpr std::string_view SMALL = "ProgressBarSmallMC";
    static constexpr std::string_view LARGE = "ProgressBarLargeMC";

    /// Builds the bar from its layout; it sends `SPRITE_GENERATED` when done.
    void init(std::string_view className);
    /// At 1 or more the bar sends `LEXIQ_FILLED_ITEM` and starts again from empty. Without `immediate` the fill
    /// catches up in a short slide, while the value is taken at once.
    void update(double value, bool immediate = false);
    double percent() const { return _percent; }
    void setPercent(double value);
    double percentDepth() const { return _percentDepth; }
    void setPercentDepth(double value);
    void shutDown();

    const std::string& className() const { return _className; }
    /// The width of the fill's middle as it is drawn.
    double fillWidth() const;

private:
    void onBuilt();
    void drawFill(double value, double bodyWidth, double rightOverlap);

    std::string _className;
    double _percent = 0;
    double _percentDepth = 0;
    double _maxWidth = 0;
    std::shared_ptr<Image> _barLeftImage;
    std::shared_ptr<Image> _barBodyImage;
    std::shared_ptr<Image> _barRightImage;
};

} // namespace vesko
