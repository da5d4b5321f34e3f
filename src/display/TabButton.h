#pragma once

#include "platform/gpu/Button.h"

namespace vesko {

/// A button that shows its down picture for as long as it is on. A tap turns it on; its bar turns the others off.
class TabButton : public Button {
public:
    TabButton(std::shared_ptr<Texture> upTexture, std::shared_ptr<Texture> downTexture)
        : Button(std::move(upTexture), "", std::move(downTexture)) {}

    bool isOn() const { return _isOn; }
    void setIsOn(bool on) { changeTo(_isOn, on); }

protected:
    bool showsDownTexture() const override { return _isOn || isPressed(); }
    void onTriggered() override { setIsOn(true); }

private:
    bool _isOn = false;
};

} // namespace vesko
