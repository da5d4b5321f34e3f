/*
 * Builds the buttons once, left to right, and reports a press as the emote's number. A button's
 * place in the list is that number, which lets the premium switch reach its buttons by index.
 */
#include "module/ui/EmoteRow.h"

#include "display/Symbols.h"
#include "display/TextureConverter.h"
#include "display/UtilM.h"
#include "platform/gpu/Button.h"

namespace vesko {

namespace {

constexpr int EMOTE_COUNT = 10;
constexpr int FIRST_PREMIUM_EMOTE = 8;
constexpr double GAP = 2;

} // namespace

EmoteRow::EmoteRow() {
    setName("emotes");
    double x = 0;
    for (int index = 0; index < EMOTE_COUNT; ++index) {
        const std::string number = std::to_string(index);
        // Drawn when the row is first shown, which it is only when the player asks for it.
        const auto button = addNew<Button>(TextureConverter::convert2Texture(makeSymbol("BtnAnim" + number)));
        button->setName(number);
        button->setX(x);
        x += button->width() + GAP;
        button->addEventListener(DisplayEvent::TOUCH, this, [this, index](Event& event, const Touch& touch) {
            // Every phase of the touch stops here, not just its start, though only the start
            // chooses an emote.
            event.stopPropagation();
            if (touch.began())
                chosen.dispatch(index);
        });
        _actionBtnList.push_back(button);
    }
}

void EmoteRow::setPremium(bool premium) {
    // Covers indices 8 and 9; the constructor has filled the list up to there.
    for (int index = FIRST_PREMIUM_EMOTE; index < EMOTE_COUNT; ++index) {
        if (premium)
            UtilM::enableButton(_actionBtnList[index]);
        else
            UtilM::disableButton(_actionBtnList[index]);
    }
}

} // namespace vesko
