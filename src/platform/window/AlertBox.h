#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

struct AlertText;

/// The two-button alert, over a veil that covers `screen`. It takes itself off its parent before it answers.
class AlertBox : public Sprite {
public:
    AlertBox(const Rect& screen, const AlertText& text, std::function<void(int)> onAnswer);

private:
    void addButton(int index, const std::string& label, const Rect& area);

    std::function<void(int)> _onAnswer;
};

} // namespace vesko
