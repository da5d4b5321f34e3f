/*
 * Holds one picture and springs it up from 0.4 of its size. Subclasses choose the picture and call
 * pop with their own timing; shutDown cancels what is pending and drops the image.
 */
#include "game/wordtype/PopPicture.h"

#include "common/util/Util.h"
#include "game/wordtype/LexiqEmbed.h"
#include "platform/core/FrameClock.h"
#include "platform/gpu/Image.h"

namespace vesko {

namespace {

constexpr double START_SCALE = 0.4;

} // namespace

PopPicture::PopPicture(std::string_view picture) : _image(std::make_shared<Image>(LexiqEmbed.texture(picture))) {
    setName(std::string(picture));
    setTouchable(false);
    _image->setTouchable(false);
}

void PopPicture::pop(double seconds, Easing easing, double after, std::function<void()> done) {
    if (!_image)
        return;
    cancelPending();
    const Rect box = _image->localBounds();
    // Puts the picture's middle on the sprite's origin, about which the scale works: one 200 wide
    // starts at -100.
    _image->setPosition(-box.width / 2, -box.height / 2);
    addChild(_image);
    setScale(START_SCALE);
    frameClock().tween(this, this, seconds, easing).scale(1).onComplete([this, after, done = std::move(done)] {
        // Without a callback nothing is booked and the picture simply stays.
        if (done)
            frameClock().delayCall(this, after, done);
    });
}

void PopPicture::shutDown() {
    cancelPending();
    Util::dropImage(_image);
}

} // namespace vesko
