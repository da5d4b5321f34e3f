
/*
 * The controls over the room are tested through simulated presses and typing: the chat line, the
 * emote row, the screen buttons and the buddy notices. A chat line goes to the server, and its
 * bubble appears once the server sends the line back, so the tests look at both the requests
 * received and the bubbles drawn. Messages pushed by hear() supply what others say. Dialogs, the
 * loading cover and mini-games hide or hold back parts of this, and several tests probe that
 * boundary.
 */
#include "platform/gpu/TextField.h"
#include "platform/window/Runtime.h"
#include "shell/IGameHost.h"
#include "shell/Module.h"
#include "shell/ScreenFactories.h"
#include "support/LongTexts.h"
#include "support/journey/WorldJourney.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* PROMPT = "Click here or press ENTER to chat";

class Hud : public WorldJourney {
protected:
    void hear(std::string_view message) {
        standIn.push(message);
        wait(0.1);
    }

    std::vector<std::string> linesSent() const {
        std::vector<std::string> lines;
        for (const auto& line : standIn.received("rm.ch"))
            lines.push_back(line.text());
        return lines;
    }

    /// Whether the avatar is drawn, at any time in the next half second, otherwise than it is now.
    bool stirs(std::string_view name) {
        // The picture of this moment is kept and compared as a whole with the later ones, so a
        // change of any size counts.
        const Bitmap before = avatarOf(name)->bitmap().pixels;
        return driver.waitUntil([&] { return !(avatarOf(name)->bitmap().pixels == before); }, 0.5);
    }
};

TEST_F(Hud, ALineIsSentOnceAndShownWhenItComesBack) {
    enterWorld();
    auto pip = meet("pip");
    tap("btnSend");
    EXPECT_THAT(standIn.received(), IsEmpty()) << "the prompt is no line, and the button no place to walk to";

    tap("chat");
    type("Call me, 555 now?!");
    tap("btnSend");
    ASSERT_TRUE(waitFor("avatar_mia/Bubble", 1));
    // The comma and the three digits are dropped but the spaces around them stay, hence two spaces
    // between "me" and "now".
    EXPECT_EQ(textOf("avatar_mia/Bubble"), "Call me  now?!");
    EXPECT_EQ(textOf("chat"), PROMPT);
    EXPECT_EQ(pip.heard("rm.ch").size(), 1);
    pip->say("Hello there, Mia! Do you want to play?");
    ASSERT_TRUE(waitFor("avatar_pip/Bubble", 1));
    shot("chat");

    // This outlasts the first bubble. With the echo then ignored, a bubble at the end could only
    // come from showing the line before the server returns it.
    wait(6.5);
    standIn.ignore("rm.ch");
    tap("chat");
    type("Unheard");
    press(Key::Enter);
    wait(0.5);
    EXPECT_THAT(linesSent(), ElementsAre("Call me  now?!", "Unheard"));
    EXPECT_FALSE(sees("avatar_mia/Bubble"));
}

TEST_F(Hud, ALongLineIsCutWhenTypedAndShownOnlyInPartWhenHeard) {
    enterWorld();
    auto pip = meet("pip");
    tap("chat");
    type(std::string(20'000, 'a'));
    tap("btnSend");
    ASSERT_TRUE(waitFor("avatar_mia/Bubble", 1));
    EXPECT_THAT(linesSent(), ElementsAre(std::string(40, 'a')));
    // Exactly 40 characters, as many as the field let through of the 20,000 typed above.
    const std::string longest = "Do you want to come and play at my house";
    pip->say(longest);
    ASSERT_TRUE(waitFor("avatar_pip/Bubble", 1));
    EXPECT_EQ(textOf("avatar_pip/Bubble"), longest) << "a line that can be typed is shown whole";
    wait(6.5);

    pip->say(repeatedTo("Once upon a time there was a very long line. ", 100 << 10));
    ASSERT_TRUE(waitFor("avatar_pip/Bubble", 1));
    EXPECT_THAT(textOf("avatar_pip/Bubble"), testing::StartsWith("Once upon a time"));
    EXPECT_LT(textOf("avatar_pip/Bubble").size(), 200u);
    shot("long chat");

    // Emoji with more accents than a letter keeps.
    pip->say(repeatedTo("\U0001F600\u0301\u0301\u0301\u0301\u0301\u0301 ", 100 << 10));
    wait(0.5);
    // Six accents follow each emoji in the line and three of them are kept; the next emoji still
    // follows after its space.
    EXPECT_THAT(textOf("avatar_pip/Bubble"), testing::StartsWith("\U0001F600\u0301\u0301\u0301 \U0001F600"));
    shot("accented chat");
}

TEST_F(Hud, AHalfTypedLineIsNotSentWhenADialogComesUp) {
    enterWorld();
    tap("chat");
    type("My secr");
    engine().showGeneicPanel("A", "B");
    wait(0.5);
    EXPECT_FALSE(sees("chat"));
    EXPECT_THAT(linesSent(), IsEmpty());
}

TEST_F(Hud, TheChatPromptGoesUnderTheCoverAtOnceAndTheWindowShowsItGoAndComeBack) {
    enterWorld();
    // As the window draws them: a frame only when the look has changed since the one that it shows.
    driver.setAfterFrame([] { ASSERT_FALSE(runtime().showFrame()); });
    const IntRect field = enclosingPixels(boxOf("chat"));
    // The prompt's white letters; the cover dims everything beneath it, the bar's light edge included.
    const auto brightPixels = [&] {
        const Bitmap shown = runtime().shownPicture();
        int bright = 0;
        for (int y = field.y; y < field.bottom(); ++y) {
            // The mask keeps the upper four bits of red, green and blue, so a pixel counts when
            // all three are at least 0xF0: 0xF5F1FF does, 0xEFFFFF does not.
            for (int x = field.x; x < field.right(); ++x)
                bright += (shown.pixel(x, y) & 0xF0F0F0) == 0xF0F0F0 ? 1 : 0;
        }
        return bright;
    };
    wait(0.1);
    // Shows that the measure does find the prompt; without it the 0 expected under the cover would
    // prove nothing.
    ASSERT_GT(brightPixels(), 100);

    tap("btnSetting");
    int covered = 0;
    int shining = 0;
    driver.setAfterFrame([&] {
        ASSERT_FALSE(runtime().showFrame());
        ++covered;
        shining += brightPixels() > 0 ? 1 : 0;
    });
    require(waitFor("btn_save", 3));
    EXPECT_GT(covered, 60) << "the wheel turns a while before the panel comes";
    EXPECT_EQ(shining, 0) << "frames in which the prompt shone through the cover";
    shot("settings-cover");

    driver.setAfterFrame([] { ASSERT_FALSE(runtime().showFrame()); });
    tap("btn_cancel");
    require(waitUntilGone("btn_save"));
    wait(0.5);
    EXPECT_EQ(textOf("chat"), PROMPT);
    EXPECT_GT(brightPixels(), 100);
}

TEST_F(Hud, DuringAMiniGameTheChatFieldAndTheRoomAreGone) {
    enterWorld();
    screenFactories().gameHost = [] {
        struct IdleHost : IGameHost {
            void startGame(const std::string&) override {}
            void logout() override {}
        };
        return std::make_shared<IdleHost>();
    };
    engine().hideLoading();
    engine().startGame("MBK Lexiq");
    wait(0.5);
    EXPECT_FALSE(sees("chat") || sees("hud") || sees("avatar_mia"));
    tap(700, 600);
    EXPECT_THAT(standIn.received("rm.us.mv"), IsEmpty());

    goTo(GlobalConst::ROOM_GAMECENTER);
    EXPECT_TRUE(sees("chat") && sees("hud") && sees("avatar_mia"));
}

TEST_F(Hud, BlockedLinesEmoticonsAndLinesUnderADialog) {
    enterWorld();
    meet("pip");
    // Three lines that leave no bubble: an emoticon code, a speaker who is not in the room, and a
    // line heard during loading, which is dropped and not shown afterwards.
    hear(R"(<rm.ch un="pip">@#smile</rm.ch>)");
    hear(R"(<rm.ch un="stranger">Boo</rm.ch>)");
    engine().showLoading();
    hear(R"(<rm.ch un="pip">Missed</rm.ch>)");
    engine().hideLoading();
    EXPECT_FALSE(sees("Bubble"));

    // The mark is cut off and the text turned red on the player's own line alone; the same line
    // from pip stays as sent, in black.
    hear(R"(<rm.ch un="mia">[blocked]rude</rm.ch>)");
    hear(R"(<rm.ch un="pip">[blocked]rude</rm.ch>)");
    EXPECT_EQ(textOf("avatar_mia/Bubble"), "rude");
    EXPECT_EQ(find<TextField>("avatar_mia/Bubble")->color(), 0xFF0000);
    EXPECT_EQ(textOf("avatar_pip/Bubble"), "[blocked]rude");
    EXPECT_EQ(find<TextField>("avatar_pip/Bubble")->color(), 0);
}

TEST_F(Hud, AnEmoteActsOnThePressAndClosesTheRow) {
    enterWorld(MIA);
    auto pip = meet("pip");
    tap("btnEmotes");
    shot("emotes-premium");
    // The place is taken first because the press closes the row, and the button with it. The
    // release five pixels on must neither repeat the emote nor send a walk.
    const Point dazzled = boxOf("emotes/9").center();
    down(dazzled.x, dazzled.y);
    EXPECT_FALSE(sees("emotes"));
    EXPECT_TRUE(stirs("mia"));
    move(dazzled.x + 5, dazzled.y);
    up(dazzled.x + 5, dazzled.y);
    EXPECT_THAT(standIn.receivedTags(), ElementsAre("rm.usr.em"));
    EXPECT_EQ(pip.heard("rm.usr.em").at(0).attribute("et"), "9");

    pip->emote(2);
    EXPECT_TRUE(stirs("pip"));
}

TEST_F(Hud, TheLastTwoEmotesAreForMembers) {
    enterWorld(LEO);
    tap("btnEmotes");
    shot("emotes");
    // For Leo the presses on 8 and 9 become walks instead of emotes. The row stays open meanwhile,
    // so 7 still works.
    tap("emotes/8");
    tap("emotes/9");
    tap("emotes/7");
    EXPECT_THAT(standIn.receivedTags(), ElementsAre("rm.us.mv", "rm.us.mv", "rm.usr.em"));
}

TEST_F(Hud, EachScreenButtonOpensItsScreenOnThePress) {
    enterWorld();
    std::vector<std::string> opened;
    // Makes a factory that notes its name and returns an empty module. The name is copied into it,
    // while the list is shared by reference and must outlive the factory's last call.
    const auto note = [&opened](std::string screen) {
        return [&opened, screen] {
            opened.push_back(screen);
            return std::make_shared<Module>();
        };
    };
    screenFactories().inventory = note("inventory");
    screenFactories().buddy = note("buddy");
    screenFactories().setting = note("setting");

    for (const char* button : {"btnInventory", "btnBuddy", "btnSetting"}) {
        const Point middle = boxOf(button).center();
        down(middle.x, middle.y);
        wait(1.1);
        engine().hideLoading();
        up(middle.x, middle.y);
    }
    EXPECT_THAT(opened, ElementsAre("inventory", "buddy", "setting"));
    EXPECT_THAT(standIn.received("rm.us.mv"), IsEmpty());
}

TEST_F(Hud, BuddyNoticesShowAndKeepTheOpenRequests) {
    enterWorld();
    const std::vector<std::string>& requests = LorvaneConfig::i().BUDDY_REQUESTED;
    for (const char* name : {"ann", "bob", "ann", "cat"})
        hear(devserver::Element("bu.rqd").with("un", name).with("gn", "female").toXml());
    EXPECT_EQ(textOf("notice/Bubble"), "Buddy request from: \"cat\", click here on buddy list to accept/deny");
    EXPECT_THAT(requests, ElementsAre("ann", "bob", "cat"));
    EXPECT_DOUBLE_EQ(find("notice")->x() + boxOf("notice").width / 2, boxOf("btnBuddy").center().x);
    shot("notice");

    engine().showLoading();
    // Unlike chat lines, notices still show during loading. Accepting ann and the denial from cat
    // take their requests away; bob's login leaves his.
    hear(R"(<bu.ac.ok><bl><bu un="ann" bs="true"/></bl></bu.ac.ok>)");
    EXPECT_EQ(textOf("notice/Bubble"), "User ann is now your buddy");
    hear(R"(<bu.ac.dn.ok un="cat"/>)");
    EXPECT_EQ(textOf("notice/Bubble"), "User cat has denied your buddy request");
    hear(R"(<bu.jn><bu><bu un="bob" bs="true"/></bu></bu.jn>)");
    EXPECT_EQ(textOf("notice/Bubble"), "User bob has logged in");
    EXPECT_THAT(requests, ElementsAre("bob"));

    wait(3.1);
    // By the waits, the first notice is now 0.4 + 0.3 + 3.1 = 3.8 seconds old and the last one
    // 3.2. At the next check they are 4.1 and 3.5, and the bubble is gone: later notices replace
    // the text without extending the time.
    EXPECT_TRUE(sees("notice"));
    wait(0.3);
    EXPECT_FALSE(sees("notice")) << "the first notice's time takes the bubble away";
}

} // namespace
} // namespace vesko
