#include "module/ui/MainUI.h"

#include "client/entity/User.h"
#include "display/DisplayConverter.h"
#include "display/Symbols.h"
#include "display/UtilM.h"
#include "module/ui/ChatBar.h"
#include "module/ui/EmoteRow.h"
#include "module/ui/HudControl.h"
#include "platform/core/FrameClock.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/TextField.h"
#include "platform/window/NativeTextField.h"
#include "platform/window/Runtime.h"
#include "rasteravatarmobile/etc/ChatBubble.h"
#include "shell/VeskoEngine.h"
#include "shell/sound/VcSound.h"

namespace vesko {

namespace {

constexpr double SCREEN_BUTTON_Y = 687;
constexpr double EMOTE_ROW_GAP = 5;
constexpr double CHAT_SWITCH_DELAY = 0.2;

constexpr Rect NOTICE_TEXT_BOX{0, 5, 150, 50};
constexpr double NOTICE_FONT_SIZE = 14;
/// How far the bubble's tail reaches into the buddy button.
constexpr double NOTICE_OVERLAP = 5;
constexpr double NOTICE_SECONDS = 4;

} // namespace

void MainUI::init() {
    setName("hud");
    _chatBar = addNew<ChatBar>();
    _chatBar->lineEntered.add(this, [this](const std::string& text) { dispatchEvent(CHAT_TRIGGER, {text}); });
    _chatBar->emotesToggled.add(this, &MainUI::toggleEmotes);

    _actionBtn = std::make_shared<EmoteRow>();
    _actionBtn->setPosition((LorvaneConfig::SCREEN_WIDTH - _actionBtn->width()) / 2,
                            ChatBar::TOP - _actionBtn->height() - EMOTE_ROW_GAP);
    _actionBtn->chosen.add(this, &MainUI::onEmoteChosen);

    _btnMap = addScreenButton("NativeBtnMap", "btnMap", 87, &IVeskoEngine::showMap);
    _btnInventory = addScreenButton("NativeBtnInventory", "btnInventory", 167, &IVeskoEngine::openInventory);
    _btnBuddy = addScreenButton("NativeBtnBuddy", "btnBuddy", 770, &IVeskoEngine::openBuddy);
    _btnSetting = addScreenButton("NativeBtnSetting", "btnSetting", 850, &IVeskoEngine::openSetting);

    makeNoticeBubble();
    VeskoEngine::i().addEventListener(EventType::CHAT_ENABLED, this, &MainUI::onChatEnabled);
    VeskoEngine::i().addEventListener(EventType::LOADING_SHOW, this, [this] { coverChat(true); });
    VeskoEngine::i().addEventListener(EventType::LOADING_HIDE, this, [this] { coverChat(false); });
}

std::shared_ptr<Button> MainUI::addScreenButton(std::string_view symbol, std::string name, double x,
                                                void (IVeskoEngine::*open)()) {
    auto button = DisplayConverter::generateButton(*makeSymbol(symbol));
    button->setName(std::move(name));
    button->setPosition(x, SCREEN_BUTTON_Y);
    actOnPress(*button, this, [open] {
        VcSound::i().playEffect(VcSound::SfxClick);
        (VeskoEngine::i().*open)();
    });
    addChild(button);
    return button;
}

void MainUI::makeNoticeBubble() {
    _messageBubble = std::make_shared<ChatBubble>();
    _messageBubble->setName("notice");
    _messageBubble->setTouchable(false);
    _messageText = _messageBubble->addNew<TextField>(NOTICE_TEXT_BOX.width, NOTICE_TEXT_BOX.height, "", "VAGRounded BT",
                                                     NOTICE_FONT_SIZE);
    _messageText->setName("Bubble");
    _messageText->setPosition(NOTICE_TEXT_BOX.x, NOTICE_TEXT_BOX.y);
    _messageText->setGrowsInHeight(true);
}

void MainUI::setVisible(bool visible) {
    Sprite::setVisible(visible);
    showChatField(visible && !underDialog());
}

void MainUI::onChatEnabled(const ChatEnabledData& chat) {
    // A mini game may have hidden the HUD by then, and the field must not come up over it alone.
    frameClock().delayCall(this, CHAT_SWITCH_DELAY, [this, show = chat.flag] { toggleChatBar(show && visible()); });
}

void MainUI::toggleChatBar(bool show) {
    show = show && !underDialog();
    if (!show && !_chatShown)
        return;
    // The prompt comes first: hiding the field drops its focus, which would send a half-typed line.
    resetChat();
    showChatField(show);
}

void MainUI::coverChat(bool covered) {
    // As when chat is turned off: the half-typed line goes, and is not sent as the field loses its focus.
    if (covered && _chatBar->field().visible())
        resetChat();
    _underCover = covered;
    showChatField(_chatShown && !underDialog());
}

void MainUI::showChatField(bool show) {
    _chatShown = show;
    // The field lies above every picture, and would shine through the cover, which dims all the rest of the HUD.
    _chatBar->field().setVisible(show && !_underCover);
}

bool MainUI::underDialog() {
    // The field lies above every picture and takes the touches and keys there, so whatever turns chat back on, it
    // waits until the last dialog has gone.
    return VeskoEngine::i().dialogCount() > 0;
}

void MainUI::resetChat() {
    _chatBar->showPrompt();
}

void MainUI::toggleEmotes() {
    if (_actionBtn->parent())
        removeChild(_actionBtn);
    else
        addChild(_actionBtn);
}

void MainUI::onEmoteChosen(int index) {
    dispatchEvent(ANIM_TRIGGER, {index});
    removeChild(_actionBtn);
}

void MainUI::updateStatus() {
    const auto user = VeskoEngine::i().selfUser();
    _actionBtn->setPremium(user && user->isPremiumMember);
}

void MainUI::showMessage(std::string text) {
    _messageText->setText(std::move(text));
    _messageBubble->setTailAt(0, 0, ChatBubble::TAIL_RIGHT, ChatBubble::TAIL_SOUTH);
    _messageBubble->setVisible(true);
    _messageBubble->setPosition(_btnBuddy->x() + (_btnBuddy->width() - _messageBubble->width()) / 2,
                                _btnBuddy->y() - _messageBubble->height() + NOTICE_OVERLAP);
    addChild(_messageBubble);
    frameClock().delayCall(this, NOTICE_SECONDS, [this] { removeChild(_messageBubble); });
}

void MainUI::setFashionShow(bool locked) {
    for (const auto& button : {_chatBar->emoteToggle(), _btnMap, _btnInventory, _btnBuddy, _btnSetting}) {
        if (locked)
            UtilM::disableButton(button);
        else
            UtilM::enableButton(button);
    }
    for (const auto& button : {_btnMap, _btnBuddy, _btnSetting})
        button->setVisible(!locked);
}

void MainUI::addToTop(std::shared_ptr<DisplayObject> object) {
    runtime().stage().addChild(std::move(object));
}

} // namespace vesko
