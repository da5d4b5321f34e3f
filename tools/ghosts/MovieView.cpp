#include "ghosts/MovieView.h"

#include "platform/core/FrameClock.h"
#include "platform/gpu/DisplayEvent.h"
#include "platform/gpu/DrawnChanges.h"
#include "platform/gpu/TextureBase.h"
#include "platform/window/Runtime.h"

namespace vesko::halloween {

MovieView::MovieView(int movieWidth, int movieHeight, double frameRate) : _pixels(movieWidth, movieHeight) {
    setTexture(Texture::fromBitmap(_pixels));
    setWidth(Runtime::STAGE_WIDTH);
    setHeight(Runtime::STAGE_HEIGHT);
    addEventListener(DisplayEvent::TOUCH, this, &MovieView::onTouch);
    // Each change of the movie tells the window that a frame is due, in which the movie is painted again.
    _movie->setOnChange(&DrawnChanges::note);
    frameClock().repeatCall(this, 1 / frameRate, [this] { _movie->advanceFrame(); });
}

void MovieView::draw(Renderer& renderer) {
    if (_movie->changes() != _paintedChanges) {
        _pixels.clear();
        _movie->draw(_pixels, {}, vg::Quality::Fast);
        _paintedChanges = _movie->changes();
        // A change that moves no pixel leaves the window as it is.
        if (const Bitmap* shown = texture()->base().heldPixels(); !shown || *shown != _pixels)
            texture()->update(_pixels);
    }
    Image::draw(renderer);
}

void MovieView::onTouch(const Touch& touch) {
    if (touch.began() && !_finger)
        _finger = touch.id;
    if (_finger != touch.id)
        return;

    const Point point = globalToLocal(touch.position);
    if (touch.began()) {
        _movie->pointerDown(point);
    } else if (touch.moved()) {
        _movie->pointerMove(point);
    } else {
        _finger.reset();
        // A touch that the system has ended is let go outside the movie, where it clicks nothing.
        _movie->pointerUp(touch.cancelled ? Point{-1, -1} : point);
    }
}

} // namespace vesko::halloween
