/*
 * Builds a bar from a frame and three fill pieces: two caps and a stretched body between them.
 * init makes the pieces and asks for the layout, and onBuilt measures the room and shows an empty
 * fill. Later values come through update, which either draws at once or slides there. Both setters
 * draw the same pieces, so the latest call decides what is seen.
 */
#include "game/wordtype/ProgressBar.h"

#include "common/EventType.h"
#include "common/util/Util.h"
#include "display/DisplayConverter.h"
#include "game/wordtype/LexiqEmbed.h"
#include "platform/core/FrameClock.h"
#include "platform/gpu/Image.h"

#include <cmath>

namespace vesko {

namespace {

constexpr std::uint32_t TIME_TINT = 0x1AE16A;
constexpr double FILL_LEFT = 5;
constexpr double FILL_TOP = 5;
/// What the frame of the bar takes from the width of its picture.
constexpr double FRAME_WIDTH = 20 + 9;
constexpr double SLIDE_TIME = 0.2;

} // namespace

void ProgressBar::init(std::string_view className) {
    _className = className;
    const bool large = className == LARGE;
    const auto make = [large](std::string_view picture) {
        auto image = std::make_shared<Image>(LexiqEmbed.texture(picture));
        image->setTouchable(false);
        if (large)
            image->setColor(TIME_TINT);
        return image;
    };
    // Made before the layout is asked for, because onBuilt reads the widths of these pieces.
    _barLeftImage = make("BarSmallLeftBMD");
    _barBodyImage = make("BarSmallBMD");
    _barRightImage = make("BarSmallRightBMD");

    addEventListener(EventType::SPRITE_GENERATED, this, &ProgressBar::onBuilt);
    DisplayConverter::reCreateSprite(className, true, this, {}, LEXIQ_LAYOUT_GROUP, LexiqEmbed);
}

void ProgressBar::onBuilt() {
    const auto background = childAt(0);
    const double frame = background ? background->width() : 0;
    // The body's width at full charge: a frame of 300 with caps of 8 leaves 300 - 29 - 16 = 255. A
    // frame too narrow, or none, gives 0.
    _maxWidth = std::max(0.0, frame - FRAME_WIDTH - _barLeftImage->width() - _barRightImage->width());
    for (const auto& part : {_barLeftImage, _barBodyImage, _barRightImage}) {
        part->setY(FILL_TOP);
        addChild(part);
    }
    setPercent(0);
    setPercentDepth(0);
    const Rect box = localBounds();
    setPivot(box.x + box.width / 2, box.y + box.height / 2);
}

void ProgressBar::update(double value, bool immediate) {
    // What goes beyond 1 is not carried over: 1.3 sends the event and leaves 0.
    if (value >= 1) {
        dispatchEvent(EventType::LEXIQ_FILLED_ITEM);
        value = 0;
    }
    if (immediate) {
        setPercent(value);
        setPercentDepth(value);
        return;
    }
    // percent() gives the new value from here on, while the drawn fill follows through
    // percentDepth. An older slide is removed first, or both would pull at the same value.
    _percent = value;
    frameClock().removeTweens(this);
    frameClock().tween(this, this, SLIDE_TIME).to(&ProgressBar::percentDepth, &ProgressBar::setPercentDepth, value);
}

void ProgressBar::setPercent(double value) {
    _percent = value;
    // Rounds up where setPercentDepth rounds to the nearest: a quarter of 201 is 50.25, drawn as
    // 51 here and as 50 there.
    drawFill(value, std::ceil(_maxWidth * value), 1.2);
}

void ProgressBar::setPercentDepth(double value) {
    _percentDepth = value;
    drawFill(value, std::round(_maxWidth * value), 1);
}

void ProgressBar::drawFill(double /*value*/, double bodyWidth, double rightOverlap) {
    if (!_barLeftImage || !_barBodyImage || !_barRightImage)
        return;
    _barLeftImage->setX(FILL_LEFT);
    const double bodyLeft = FILL_LEFT + _barLeftImage->width();
    _barBodyImage->setX(bodyLeft);
    const auto texture = _barBodyImage->texture();
    const double natural = texture ? texture->width() : 0;
    // The body is stretched from its texture's own width: 50 out of 10 is a scale of 5. A width of
    // 0 must not be divided by.
    _barBodyImage->setScaleX(natural > 0 ? bodyWidth / natural : 0);
    _barBodyImage->setVisible(bodyWidth > 0);
    // The right cap reaches slightly back over the body, so that no gap shows between them.
    _barRightImage->setX(bodyLeft + bodyWidth - rightOverlap);
}

double ProgressBar::fillWidth() const {
    return _barBodyImage && _barBodyImage->visible() ? _barBodyImage->width() : 0;
}

void ProgressBar::shutDown() {
    frameClock().removeTweens(this);
    // Goes through the members by address, so that dropImage works on them and not on copies.
    for (auto* part : {&_barLeftImage, &_barBodyImage, &_barRightImage})
        Util::dropImage(*part);
}

} // namespace vesko
