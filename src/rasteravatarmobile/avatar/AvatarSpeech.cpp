#include "rasteravatarmobile/avatar/AvatarSpeech.h"

#include "platform/core/FrameClock.h"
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

} // namespace

AvatarSpeech::AvatarSpeech(const Object* avatar)
    : Object(avatar), _text(_bubble->addNew<TextField>(TEXT_WIDTH, TEXT_HEIGHT, "", "Arial", FONT_SIZE)) {
    _text->setName("Bubble");
    _text->setY(TEXT_TOP);
    _text->setTouchable(false);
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
    _text->setText(std::string(text));
    _text->setColor(color);
    _bubble->setTailAt(0, TAIL_TIP_Y - raisedBy, ChatBubble::TAIL_RIGHT, ChatBubble::TAIL_SOUTH);
    _bubble->setVisible(true);
    frameClock().delayCall(this, SECONDS_SHOWN, [this] { _bubble->setVisible(false); });
}

} // namespace vesko
