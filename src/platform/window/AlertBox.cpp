/*
 * Lays out a modal box with a title, a message and two buttons over a half-transparent veil. All
 * places are worked out from the middle of the screen and the fixed sizes below, and the buttons
 * share one builder. Triggering a button takes the box off its parent and then passes the button's
 * index, 0 or 1, to the callback.
 */
#include "platform/window/AlertBox.h"

#include "platform/gpu/Button.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Shape.h"
#include "platform/gpu/TextField.h"
#include "platform/window/NativeOverlay.h"

namespace vesko {

namespace {

struct Plate {
    std::uint32_t fill;
    std::uint32_t outline;
};

constexpr std::uint32_t INK = 0x15406D;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr Plate CARD{0xFFF6E0, 0xD9B877};
// Indexed by the button's number, so each index given to `addButton` needs an entry here.
constexpr std::array<Plate, 2> BUTTONS{{{0xEA2F73, 0xA81A4F}, {0x3FA951, 0x277A36}}};

constexpr double VEIL_ALPHA = 0.55;
constexpr double GLOSS_ALPHA = 0.25;
constexpr double OUTLINE = 3;
constexpr double CORNER = 28;
constexpr double MARGIN = 28;
constexpr Point CARD_SIZE{480, 272};
constexpr Point BUTTON_SIZE{170, 58};
constexpr double TITLE_HEIGHT = 44;
constexpr double TITLE_SIZE = 32;
constexpr double MESSAGE_SIZE = 24;
constexpr double LABEL_SIZE = 26;

void addPlate(Sprite& parent, const Rect& area, Plate colors) {
    const auto plate = parent.addNew<Shape>();
    plate->lineStyle(OUTLINE, colors.outline);
    plate->beginFill(colors.fill);
    plate->drawRect(area, CORNER);
}

void addText(Sprite& parent, std::string name, const Rect& area, const std::string& text, double size,
             std::uint32_t rgb) {
    const auto field = parent.addNew<TextField>(area.width, area.height, text, "_sans", size, rgb, true);
    field->setName(std::move(name));
    field->setPosition(area.x, area.y);
    field->setShrinksToFit(true);
}

} // namespace

AlertBox::AlertBox(const Rect& screen, const AlertText& text, std::function<void(int)> onAnswer)
    : _onAnswer(std::move(onAnswer)) {
    setName("alert");
    addNew<Quad>(screen.width, screen.height, INK)->setAlpha(VEIL_ALPHA);

    const Point middle = screen.center();
    // An empty rectangle at the middle, grown by half the card's size on each side, is a card
    // centred on the screen.
    const Rect card = Rect{middle.x, middle.y, 0, 0}.inflated(CARD_SIZE.x / 2, CARD_SIZE.y / 2);
    const Rect inner = card.inflated(-MARGIN, -MARGIN);
    const double buttonTop = inner.bottom() - BUTTON_SIZE.y;
    const Rect title{inner.x, inner.y, inner.width, TITLE_HEIGHT};
    // The message takes what is left between title and buttons: 272 less two margins is 216, and
    // less 44, 58 and a gap of 14 leaves 100.
    const Rect message = Rect::fromEdges(inner.x, title.bottom(), inner.right(), buttonTop - MARGIN / 2);

    addPlate(*this, card, CARD);
    addText(*this, "title", title, text.title, TITLE_SIZE, INK);
    addText(*this, "message", message.inflated(-MARGIN / 2, 0), text.message, MESSAGE_SIZE, INK);
    // Each button stands half a margin from the middle. Together they take 170 + 28 + 170 = 368 of
    // the 424 inside the margins.
    addButton(0, text.firstButton, {middle.x - MARGIN / 2 - BUTTON_SIZE.x, buttonTop, BUTTON_SIZE.x, BUTTON_SIZE.y});
    addButton(1, text.secondButton, {middle.x + MARGIN / 2, buttonTop, BUTTON_SIZE.x, BUTTON_SIZE.y});
}

// The button itself is not moved. Its plate, gloss and label are placed by `area`, which is in the
// box's coordinates.
void AlertBox::addButton(int index, const std::string& label, const Rect& area) {
    const auto button = addNew<Button>(nullptr);
    button->setName(label);
    addPlate(*button, area, BUTTONS[index]);
    const auto gloss = button->addNew<Shape>();
    gloss->beginFill(WHITE, GLOSS_ALPHA);
    // The gloss is inset by the corner radius at both sides, so on a button 170 wide it is 114
    // wide.
    gloss->drawRect({area.x + CORNER, area.y + 2 * OUTLINE, area.width - 2 * CORNER, area.height / 5}, CORNER);
    addText(*button, "label", area, label, LABEL_SIZE, WHITE);
    button->addEventListener(DisplayEvent::TRIGGERED, this, [this, index] {
        removeFromParent(true);
        _onAnswer(index);
    });
}

} // namespace vesko
