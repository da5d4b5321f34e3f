#include "rasteravatarmobile/avatar/AvatarSpeech.h"

#include "platform/core/FrameClock.h"
#include "platform/core/Utf8.h"
#include "platform/gpu/TextField.h"

namespace vesko {
namespace {

constexpr double TEXT_WIDTH = 100;
constexpr double TEXT_HEIGHT = 50;
constexpr double TEXT_TOP = 5;
constexpr double FONT_SIZE = 16;
constexpr double TAIL_TIP_Y = -135;
constexpr double SECONDS_SHOWN = 6;
constexpr std::uint32_t PREMIUM_FILL = 0xAFEEF9;
constexpr std::uint32_t PREMIUM_BORDER = 0x0F93B7;
/// What a bubble can show over a head. Anyone can send more, and setting it all would hold up the frame.
constexpr std::size_t SHOWN_CHARACTERS = 100;
constexpr int SHOWN_LINES = 6;
constexpr std::size_t MARKS_EACH = 3;
constexpr std::string_view ELLIPSIS = "\u2026";

/// The part of a line that the bubble shows, with an ellipsis where it was cut. The text field keeps the lines that
/// wrap to a few, but each line break starts a paragraph of its own, so those are counted here.
std::string shownPart(std::string_view line) {
    bool cut = false;
    std::string shown = utf8::shortened(line, SHOWN_CHARACTERS, MARKS_EACH, &cut);
    std::size_t breaks = 0;
    for (std::size_t at = 0; at < shown.size(); ++at) {
        const bool lineBreak = shown[at] == '\n' || (shown[at] == '\r' && shown.substr(at + 1, 1) != "\n");
        if (lineBreak && ++breaks == SHOWN_LINES) {
            shown.resize(at);
            cut = true;
        }
    }
    if (cut)
        shown += ELLIPSIS;
    return shown;
}

} // namespace

AvatarSpeech::AvatarSpeech(const Object* avatar)
    : Object(avatar), _text(_bubble->addNew<TextField>(TEXT_WIDTH, TEXT_HEIGHT, "", "Arial", FONT_SIZE)) {
    _text->setName("Bubble");
    _text->setY(TEXT_TOP);
    _text->setTouchable(false);
    _text->setMaxLines(SHOWN_LINES);
    _bubble->setTouchable(false);
    _bubble->setTailAt(0, TAIL_TIP_Y, ChatBubble::TAIL_CENTER, ChatBubble::TAIL_WEST);
    _bubble->setVisible(false);
}

void AvatarSpeech::usePremiumColors() {
    _bubble->setFillColor(PREMIUM_FILL);
    _bubble->setBorderColor(PREMIUM_BORDER);
}

void AvatarSpeech::say(std::string_view text, std::uint32_t color, double raisedBy) {
    _text->setGrowsInHeight(true);
    _text->setText(shownPart(text));
    _text->setColor(color);
    _bubble->setTailAt(0, TAIL_TIP_Y - raisedBy, ChatBubble::TAIL_RIGHT, ChatBubble::TAIL_SOUTH);
    _bubble->setVisible(true);
    _hide.cancel();
    _hide = frameClock().delayCall(this, SECONDS_SHOWN, [this] { _bubble->setVisible(false); });
}

} // namespace vesko
