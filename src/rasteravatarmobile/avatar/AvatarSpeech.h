#pragma once

#include "platform/core/Task.h"
#include "rasteravatarmobile/etc/ChatBubble.h"

namespace vesko {

class TextField;

/// The chat bubble over an avatar's head.
class AvatarSpeech final : public Object {
public:
    explicit AvatarSpeech(const Object* avatar);

    const std::shared_ptr<ChatBubble>& bubble() const { return _bubble; }
    void usePremiumColors();
    /// Shows the line, `raisedBy` pixels higher than usual. The bubble is hidden six seconds after the latest line, so
    /// that each line is seen for that long however soon another came before it; the hide comes also while the avatar
    /// is still loading or is being refitted, since a bubble whose hide were skipped would stay up until the next
    /// line. A long line shows only its start, in a few lines, whatever it holds.
    void say(std::string_view text, std::uint32_t color, double raisedBy);

private:
    std::shared_ptr<ChatBubble> _bubble = std::make_shared<ChatBubble>();
    std::shared_ptr<TextField> _text;
    TaskHandle _hide;
};

} // namespace vesko
