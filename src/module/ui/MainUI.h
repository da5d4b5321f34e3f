#pragma once

#include "common/EventData.h"
#include "shell/IMainUI.h"

namespace vesko {

class Button;
class ChatBar;
class ChatBubble;
class EmoteRow;
class IVeskoEngine;
class TextField;

/// The HUD: the chat bar, the emotes, the four buttons that open screens, and a bubble for short notices.
///
/// Its controls act as soon as a finger lands, and keep that touch from the room. It never talks to the server.
class MainUI final : public IMainUI {
public:
    struct ChatLine {
        std::string text;
    };
    struct Emote {
        int index = 0;
    };
    static constexpr EventKey<ChatLine> CHAT_TRIGGER{"CHAT_TRIGGER"};
    static constexpr EventKey<Emote> ANIM_TRIGGER{"ANIM_TRIGGER"};

    /// Builds the parts. Call it once, before anything else.
    void init();

    /// The native chat field follows, but never shows over a dialog.
    void setVisible(bool visible) override;
    /// Shows or hides the chat field alone; the bar's art stays. While a dialog or the loading cover is up, it stays
    /// hidden.
    void toggleChatBar(bool show);
    /// Puts the prompt back into the chat field.
    void resetChat();
    /// Shows a notice above the buddy button for a few seconds.
    void showMessage(std::string text);
    /// Opens the members' emotes to the player, or closes them.
    void updateStatus();

    /// In a show the emotes and the inventory are greyed out, and the other three buttons are gone.
    void setFashionShow(bool locked);
    /// The show enables it for dressing up.
    const std::shared_ptr<Button>& inventoryButton() const { return _btnInventory; }

    /// On top of the whole stage.
    static void addToTop(std::shared_ptr<DisplayObject> object);

private:
    std::shared_ptr<Button> addScreenButton(std::string_view symbol, std::string name, double x,
                                            void (IVeskoEngine::*open)());
    void makeNoticeBubble();
    void toggleEmotes();
    void onEmoteChosen(int index);
    void onChatEnabled(const ChatEnabledData& chat);
    static bool underDialog();
    /// The loading cover has come over the HUD, or gone.
    void coverChat(bool covered);
    /// The chat field is on, and shows unless the cover is up.
    void showChatField(bool show);

    std::shared_ptr<ChatBar> _chatBar;
    std::shared_ptr<EmoteRow> _actionBtn;
    std::shared_ptr<Button> _btnMap;
    std::shared_ptr<Button> _btnInventory;
    std::shared_ptr<Button> _btnBuddy;
    std::shared_ptr<Button> _btnSetting;
    std::shared_ptr<ChatBubble> _messageBubble;
    std::shared_ptr<TextField> _messageText;
    bool _chatShown = false;
    bool _underCover = false;
};

} // namespace vesko
