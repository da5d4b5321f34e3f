/*
 * Turns the touches sent to a button into one trigger and draws its pressed, disabled and
 * captioned looks. followTouch keeps the finger that holds the button and whether it is near;
 * isPressed combines the two, and draw reads it for the picture or the shrinking. Disabling the
 * button or a change of stage goes through letGo, so a press cut short that way triggers nothing.
 */
#include "platform/gpu/Button.h"

#include "platform/gpu/Renderer.h"
#include "platform/gpu/TextField.h"

namespace vesko {

namespace {

constexpr double PRESSED_SCALE = 0.92;
constexpr double DISABLED_ALPHA = 0.5;
/// Small fingers slip; a press still counts this far outside the button.
constexpr double SLIP = 50;

} // namespace

Button::Button(std::shared_ptr<Texture> upTexture, std::string text, std::shared_ptr<Texture> downTexture)
    : _up(std::move(upTexture)), _down(std::move(downTexture)) {
    setText(std::move(text));
    addEventListener(DisplayEvent::TOUCH, this, &Button::followTouch);
}

std::string Button::text() const {
    return _caption ? _caption->text() : std::string();
}

void Button::setText(std::string text) {
    // Empty text on a button without a caption creates no field.
    if (_caption || !text.empty())
        caption().setText(std::move(text));
}

TextField& Button::caption() {
    if (!_caption)
        _caption = std::make_shared<TextField>(face().width, face().height);
    return *_caption;
}

void Button::setEnabled(bool enabled) {
    changeTo(_enabled, enabled);
    if (!enabled)
        letGo();
}

Rect Button::boundsThrough(const Matrix& matrix) const {
    return matrix.bounds(face()).united(Sprite::boundsThrough(matrix));
}

// Passes over Sprite's version, so the button itself is the target even where a child lies on top.
DisplayObject* Button::hitTest(Point point) {
    return DisplayObject::hitTest(point);
}

void Button::draw(Renderer& renderer) {
    if (!_enabled)
        renderer.fadeBy(DISABLED_ALPHA);
    if (isPressed() && !_down) {
        const Point middle = localBounds().center();
        // Shrinks about the middle: on a button 100 wide, the left edge moves from 0 to 4 and the
        // right one to 96.
        renderer.transformBy(Matrix::translation(-middle.x, -middle.y)
                                 .then(Matrix::scaling(PRESSED_SCALE, PRESSED_SCALE))
                                 .then(Matrix::translation(middle.x, middle.y)));
    }

    if (const auto& picture = _down && showsDownTexture() ? _down : _up)
        renderer.drawTexture(*picture);
    if (_caption)
        renderer.drawObject(*_caption);
    Sprite::draw(renderer);
}

Rect Button::face() const {
    return _up ? Rect{0, 0, _up->width(), _up->height()} : Rect{};
}

void Button::letGo() {
    const bool wasPressed = isPressed();
    _finger.reset();
    if (wasPressed)
        DrawnChanges::note();
}

void Button::followTouch(const Touch& touch) {
    const bool wasPressed = isPressed();
    if (touch.began() && _enabled)
        _finger = touch.id;
    if (_finger != touch.id)
        return;

    // The finger stays held after sliding away, so coming back presses the button again.
    _fingerNear = stageBounds().inflated(SLIP, SLIP).contains(touch.position);
    if (isPressed() != wasPressed)
        DrawnChanges::note();
    if (!touch.ended())
        return;

    // This clears the finger but not _fingerNear, which the next test still needs; listeners then
    // find the button no longer pressed.
    letGo();
    if (_fingerNear && !touch.cancelled && touchable()) {
        onTriggered();
        dispatchEvent(DisplayEvent::TRIGGERED);
    }
}

} // namespace vesko
