#pragma once

#include "platform/gpu/Sprite.h"
#include "platform/gpu/Texture.h"

namespace vesko {

class TextField;

/// A picture that sends `DisplayEvent::TRIGGERED` when a finger presses it and lifts on or near it. While pressed it
/// shows its down picture, or shrinks a little when it has none.
///
/// The pictures and the caption are not children; children, if it is given any, are drawn over them.
class Button : public Sprite {
public:
    explicit Button(std::shared_ptr<Texture> upTexture, std::string text = {},
                    std::shared_ptr<Texture> downTexture = nullptr);

    /// It gives the button its size.
    const std::shared_ptr<Texture>& upTexture() const { return _up; }
    void setUpTexture(std::shared_ptr<Texture> texture) { changeTo(_up, std::move(texture)); }
    const std::shared_ptr<Texture>& downTexture() const { return _down; }
    void setDownTexture(std::shared_ptr<Texture> texture) { changeTo(_down, std::move(texture)); }

    std::string text() const;
    void setText(std::string text);
    /// The field that shows the text, centred on the button: set its font, size and colour here.
    TextField& caption();

    /// A disabled button is drawn faint and does not trigger, but still stops touches from reaching what is behind.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isPressed() const { return _finger.has_value() && _fingerNear; }

    Rect boundsThrough(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point point) override;
    void draw(Renderer& renderer) override;

protected:
    /// A button with a lasting state, such as a tab, overrides this.
    virtual bool showsDownTexture() const { return isPressed(); }
    /// Runs just before the listeners of `TRIGGERED`.
    virtual void onTriggered() {}
    void onStageChanged(bool /*onStage*/) override { letGo(); }

private:
    Rect face() const;
    void letGo();
    void followTouch(const Touch& touch);

    std::shared_ptr<Texture> _up;
    std::shared_ptr<Texture> _down;
    std::shared_ptr<TextField> _caption;
    bool _enabled = true;
    std::optional<int> _finger;
    bool _fingerNear = false;
};

} // namespace vesko
