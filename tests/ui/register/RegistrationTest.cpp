#include "client/entity/User.h"
#include "client/net/PasswordProof.h"
#include "display/DisplayConverter.h"
#include "platform/gpu/Button.h"
#include "platform/window/NativeOverlay.h"
#include "platform/window/NativeTextField.h"
#include "platform/window/Runtime.h"
#include "support/journey/WorldJourney.h"
#include "ui/register/AvatarSelection.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Inherits the base constructors so that WideRegistration can hand its window size through. The
// helpers fall into queries about the form, ways to fill it in, and ways to hold back and later
// give the answer to a sign-up.
class Registration : public WorldJourney {
protected:
    using WorldJourney::WorldJourney;

    /// From the start to the form with fifteen looks to choose from.
    void openRegistration() {
        openLandingPage();
        tap("btnJoin");
        require(waitUntil([] { return allLooksShown(); }));
    }

    /// Every slot shows its look, and a new set can be asked for.
    static bool allLooksShown() {
        // Before the form is built there is no selection, which counts as not shown yet. The
        // refresh button must be enabled as well, so after a refresh the old set cannot pass for
        // the new one.
        const auto looks = selection();
        if (!looks || !refreshEnabled())
            return false;
        for (int slot = 0; slot < AvatarSelection::SLOTS; ++slot) {
            const auto holder = looks->childAs<Sprite>("slot" + std::to_string(slot));
            if (!holder || holder->numChildren() == 0)
                return false;
        }
        return true;
    }
    static bool refreshEnabled() {
        // A missing button gives false just as a disabled one does, so expecting false does not
        // prove that the button is there.
        const auto button = find<Button>("btn_refresh");
        return button && button->enabled();
    }
    static bool playEnabled() {
        const auto button = find<Button>("btn_play");
        return button && button->enabled();
    }
    static std::shared_ptr<AvatarSelection> selection() { return find<AvatarSelection>("avatarSelection"); }

    /// Types into the field in place of what it holds; the field keeps the focus.
    void fill(std::string_view field, std::string_view text) {
        // The tap gives the field the focus, and only the focused native field can be emptied.
        // With an empty text nothing is typed afterwards, so fill then simply clears the field.
        tap(field);
        if (NativeTextField* focused = runtime().overlay().focus())
            focused->setText("");
        type(text);
    }
    /// Somewhere on the form that is no button, which takes the focus from the field.
    void blur() {
        // A fixed position: a control moved to this point would be pressed instead. Several checks
        // of the form, such as the one on the email address, show their result only once the field
        // has lost the focus.
        tap(800, 650);
        wait(0.1);
    }
    // Puts the same password into both fields and leaves the invitation alone. The closing blur
    // matters, as the email field would otherwise still have the focus and its check would not
    // have run.
    void fillForm(std::string_view name, std::string_view password, std::string_view email) {
        fill("txt_name", name);
        fill("txt_pw", password);
        fill("txt_pwc", password);
        fill("txt_email", email);
        blur();
    }

    // The path keeps the search to marks inside the registration form.
    static bool markShown(std::string_view mark) { return sees("registrationView/" + std::string(mark)); }

    /// The loading cover's wheel turns above everything else that is drawn, native fields included.
    static bool wheelOnTop() { return topmostDrawn().starts_with("loadingCover/") && sees("loadingCover/wheel"); }
    /// The path of what is drawn last. A container draws nothing of its own, whatever its bounds.
    static std::string topmostDrawn() {
        // The nodes come in drawing order, so the search runs from the back and stops at the first
        // one in sight that is not a plain container. A node whose object is already gone cannot
        // be cast and therefore counts as drawn.
        const drive::Scene scene;
        const auto& nodes = scene.nodes();
        const auto top = std::find_if(nodes.rbegin(), nodes.rend(), [](const drive::SceneNode& node) {
            return node.inSight() && !std::dynamic_pointer_cast<Sprite>(node.object.lock());
        });
        // With nothing drawn the path is empty, and wheelOnTop is then false.
        return top == nodes.rend() ? "" : top->path;
    }
    /// What a player sees of the form is all there: the prompts in the fields, no balloon, play not yet to be
    /// pressed, and the ring around the first skin tone.
    static bool formSetUp() {
        if (!seesText("Create Username") || !seesText("Did a friend invite you?") || sees("mc_alert") ||
            sees("mc_suggestion") || playEnabled())
            return false;
        // Ring and tone may differ in width, so their centres are compared: a ring at 100 that is
        // 40 wide and a tone at 105 that is 30 wide both have their centre at 120. Only the
        // horizontal position is looked at.
        const Rect ring = boxOf("mc_skinSelection");
        const Rect tone = boxOf("btn_skin0");
        return std::abs(ring.x + ring.width / 2 - (tone.x + tone.width / 2)) < 1;
    }
    /// Runs frame by frame until `done`, and gives the first scene in which neither the form, set up, nor the cover
    /// with its wheel on top is to be seen.
    std::string firstHalfDoneFrame(const std::function<bool()>& done, bool formMayShow) {
        // An empty result means that no bad frame was met. The check for done comes first, so the
        // frame that ends the wait is not judged itself. Without formMayShow the wheel has to be
        // on top in every frame before that one.
        std::string seen;
        require(waitUntil([&] {
            if (done())
                return true;
            const bool shown = formMayShow && sees("registrationView") && formSetUp();
            // Only the first bad frame is kept, since later ones would hide where the trouble
            // began.
            if (seen.empty() && !shown && !wheelOnTop())
                seen = tree();
            return false;
        }));
        return seen;
    }

    /// Fills the form in and presses play, and the stand-in keeps its answer back.
    void signUpUnanswered(std::string_view name) {
        fillForm(name, "sunny42", "mum@example.com");
        require(waitUntil([] { return playEnabled(); }));
        standIn.ignore("reg.us");
        tap("btn_play");
    }
    /// Answers a sign-up that the stand-in kept back, as it would have.
    void acceptSignUp(const std::string& name) {
        // The digest is taken from the request itself, so the login that follows succeeds only
        // with the password that was sent. The account has to exist before the reply is pushed,
        // because the client logs in on that reply.
        const std::string digest = lastRequest().attribute("pw");
        standIn.world().addAccount(devserver::Element("account").with("name", name).with("wears", "uni-board-01"));
        standIn.world().findAccount(name)->passwordDigest = digest;
        standIn.push("<reg.us.ok/>");
    }

    const devserver::Element& lastRequest() {
        const auto& sent = standIn.received();
        for (auto request = sent.rbegin(); request != sent.rend(); ++request) {
            if (request->tag() == "reg.us")
                return *request;
        }
        throw std::runtime_error("no registration was sent");
    }
};

TEST_F(Registration, ANewPlayerLandsInTheWorldWearingTheChosenLook) {
    openRegistration();
    EXPECT_TRUE(sees("loadingCover")) << "the cover stays beneath the screen";
    shot("registration");
    // Slot 3 and tone 4 come back in the request below: odd slots hold boys, so gn is "male", the
    // eye type is 3 % 4 = 3, and st is 4.
    tap("slot3");
    tap("btn_skin4");
    fillForm("newkid_one", "sunny42", "Mary-Jane@Home-Town.org");
    EXPECT_EQ(textOf("txt_email"), "Mary-Jane@Home-Town.org");
    fill("txt_invite", "mia");
    blur();
    ASSERT_TRUE(waitUntil([] { return playEnabled(); }));
    // Taken before play is pressed, because the selection goes away with the form.
    const auto chosen = selection()->lookAt(3);
    shot("registration-filled");
    tap("btn_play");

    ASSERT_TRUE(waitUntil([] { return !sees("registration"); }));
    const devserver::Element sent = lastRequest();
    // Cutting at the first '>' leaves just the opening tag, so this compares its attributes and
    // their order, while the children are checked further down. The address goes out in lower case
    // although the field keeps the capitals, and a known inviter turns ad1 into "##1#mia".
    EXPECT_EQ(sent.toXml().substr(0, sent.toXml().find('>')),
              "<reg.us un=\"newkid_one\" pw=\"" + passwordDigest("sunny42") +
                  "\" dm=\"1\" dd=\"1\" dy=\"99\" la=\"M_EN\" em=\"mary-jane@home-town.org\" gn=\"male\" "
                  "cm=\"GUARDIAN_CHAT\" "
                  "ad1=\"##1#mia\" ad2=\"False\"");
    const devserver::Element& look = sent.child("ava");
    EXPECT_EQ(look.toXml().substr(0, look.toXml().find('>')),
              "<ava id=\"0\" nm=\"null\" x=\"0\" y=\"0\" gn=\"male\" eye=\"3\" st=\"4\"");
    const devserver::Element& firstItem = look.children().front();
    EXPECT_EQ(firstItem.toXml().substr(0, firstItem.toXml().find('>')),
              "<ust id=\"0\" ct=\"null\" qt=\"0\" ivc=\"0\" puc=\"0\" dt=\"null\"");
    EXPECT_EQ(firstItem.child("ast").attribute("gn"), "male") << "the gender letter is sent as a word";
    EXPECT_EQ(look.attribute("gn"), "male");
    EXPECT_EQ(look.number("eye"), 3);
    EXPECT_EQ(look.number("st"), 4);
    std::vector<std::string> sentItems;
    for (const devserver::Element& item : look.children())
        sentItems.push_back(item.child("ast").attribute("nm"));
    // Four items of the chosen look and a board that the sign-up adds at the end.
    ASSERT_EQ(sentItems.size(), 5);
    for (std::size_t index = 0; index < 4; ++index)
        EXPECT_EQ(sentItems[index], chosen->userAssetsList[index]->asset->name);
    EXPECT_EQ(sentItems.back(), "uni-board-01");
    EXPECT_EQ(sent.child("sref").child("adn").text(), "null");
    EXPECT_EQ(sent.child("sref").child("ref").text(), "null");

    waitInRoom();
    EXPECT_TRUE(worldIsFree());
    EXPECT_EQ(engine().selfUser()->id, "newkid_one");
    std::vector<std::string> worn;
    for (const auto& item : engine().selfUser()->avatar->userAssetsList)
        worn.push_back(item->asset->name.value_or(""));
    // The login must bring back the same five items in the same order, board included.
    EXPECT_EQ(worn, sentItems);
    EXPECT_EQ(engine().selfUser()->avatar->skinTone, 4);
    EXPECT_EQ(standIn.connectionCount(), 1) << "the registration's own connection is closed";
    shot("registration-landed");
}

TEST_F(Registration, FromJoinTheCoverStandsUntilTheFormIsWhole) {
    openLandingPage();
    tap("btnJoin");
    // Between the tap and the name field either the finished form or the turning wheel may be
    // seen, but nothing in between.
    EXPECT_EQ(firstHalfDoneFrame([] { return sees("txt_name"); }, true), "");
    EXPECT_TRUE(formSetUp());
    EXPECT_TRUE(sees("loadingCover")) << "the cover stays beneath the screen";
    EXPECT_FALSE(wheelOnTop());
    shot("registration-opened");
}

TEST_F(Registration, FromPlayTheWheelTurnsOnTopUntilTheRoom) {
    openRegistration();
    signUpUnanswered("newkid_wheel");
    EXPECT_TRUE(wheelOnTop()) << "the tap is taken at once";
    shot("registration-play-tapped");
    // A server that takes its time to answer.
    int frames = 0;
    // The counter grows once per check, so 60 frames are judged and the 61st ends the wait.
    EXPECT_EQ(firstHalfDoneFrame([&frames] { return ++frames > 60; }, false), "");
    acceptSignUp("newkid_wheel");
    // The form may no longer show here: from the reply to the free room the wheel must stay on top
    // without a gap.
    EXPECT_EQ(firstHalfDoneFrame([] { return engine().currentRoom() && worldIsFree(); }, false), "");
    waitInRoom();
    EXPECT_EQ(engine().selfUser()->id, "newkid_wheel");
}

TEST_F(Registration, TheLoginAfterwardsUsesWhatWasSentNotWhatTheFieldsSayNow) {
    openRegistration();
    signUpUnanswered("newkid_two");
    // A panel that opens and closes over the waiting form takes the cover with it, and the fields come back.
    press(Key::Menu);
    ASSERT_TRUE(waitFor("btn_cancel"));
    tap("btn_cancel");
    ASSERT_TRUE(waitUntilGone("btn_cancel"));
    fill("txt_name", "somebody_else");
    fill("txt_pw", "other99");
    blur();

    acceptSignUp("newkid_two");
    waitInRoom();
    EXPECT_EQ(engine().selfUser()->id, "newkid_two");
}

// One form goes through all the refusals in turn. The first is met by newkid_three and the later
// ones by newkid_four, the name typed at the end of each pass.
TEST_F(Registration, EachRefusalIsToldAndLeavesTheFormUsable) {
    openRegistration();
    fillForm("newkid_three", "sunny42", "mum@example.com");
    const struct {
        std::string reply;
        const char* told;
        bool nameMarked;
    } refusals[] = {
        {"reg.us.iv", "Please check the form and try again.", false},
        {"reg.us.ok.ac", "A grown-up must say yes", false},
        {"reg.us.ae", "This username is already existed!", true},
    };
    for (const auto& [reply, told, nameMarked] : refusals) {
        ASSERT_TRUE(waitUntil([] { return playEnabled(); })) << reply;
        // The refusal stays in force for further presses, which is why serveAgain is needed before
        // the last one.
        standIn.refuse("reg.us", "<" + reply + "/>");
        tap("btn_play");
        ASSERT_TRUE(waitForText(told)) << reply;
        shot("registration-refused-" + reply);
        EXPECT_TRUE(sees("registrationView") && sees("txt_name")) << reply;
        EXPECT_FALSE(sees("loadingCover") && !sees("registration"));
        EXPECT_FALSE(wheelOnTop()) << "the form is back over the cover, " << reply;
        EXPECT_EQ(markShown("mc_check_username"), nameMarked) << reply;
        // Only the refusal of the name itself blocks play, until the name is changed. After the
        // other two the same form can be sent again as it stands.
        EXPECT_EQ(playEnabled(), !nameMarked) << reply;
        // The player mends the name, and play can be pressed again.
        fill("txt_name", "newkid_four");
        blur();
        tap("txt_email");
        blur();
    }
    standIn.serveAgain("reg.us");
    ASSERT_TRUE(waitUntil([] { return playEnabled(); }));
    tap("btn_play");
    waitInRoom();
    EXPECT_EQ(engine().selfUser()->id, "newkid_four");
    EXPECT_TRUE(worldIsFree());
}

TEST_F(Registration, AnswersToNoSignUpAreIgnoredBeforeAndAfterTheFormIsUp) {
    const std::string_view answers[] = {"<reg.us.iv/>", "<reg.us.ae/>", "<reg.us.ok.ac/>", "<reg.us.ok/>"};
    openLandingPage();
    tap("btnJoin");
    // A push needs a connection to go out on. The first round reaches the client while the form
    // may still be unfinished, the second when it is complete.
    ASSERT_TRUE(waitUntil([this] { return standIn.connectionCount() > 0; }));
    for (const std::string_view answer : answers)
        standIn.push(answer);
    ASSERT_TRUE(waitUntil([] { return allLooksShown(); }));
    for (const std::string_view answer : answers)
        standIn.push(answer);
    wait(2);
    EXPECT_TRUE(sees("registrationView") && sees("txt_name"));
    EXPECT_FALSE(seesText("Please check the form"));
    // Had the unasked "<reg.us.ok/>" been taken for an answer, a login would have followed.
    EXPECT_TRUE(standIn.received("log.us").empty());
}

TEST_F(Registration, TheMarksSayWhichFieldsAreNotAcceptedYet) {
    openRegistration();
    for (const char* mark : {"mc_check_username", "mc_check_pw", "mc_check_pwConfirm", "mc_check_email"})
        EXPECT_TRUE(markShown(mark)) << mark;
    EXPECT_FALSE(playEnabled());

    fill("txt_name", "newkid_five");
    // Five characters, one short of the minimum.
    fill("txt_pw", "sunny");
    EXPECT_TRUE(markShown("mc_check_pwConfirm")) << "the confirmation differs at every keystroke";
    // Moving on to the next field is what brings up the alert about the password just left.
    tap("txt_pwc");
    ASSERT_TRUE(waitForText("Password must be at least 6 characters long."));
    EXPECT_FALSE(markShown("mc_check_username"));
    EXPECT_TRUE(markShown("mc_check_pw"));
    shot("registration-short-password");

    fill("txt_pw", "sunny42");
    // The confirmation is still empty, which counts as different from the password.
    tap("txt_pwc");
    ASSERT_TRUE(waitForText("Sorry, the passwords do not match."));
    EXPECT_FALSE(markShown("mc_check_pw"));
    shot("registration-mismatch");
    // Typed without fill, as the tap above has already given this field the focus.
    type("sunny42");
    EXPECT_FALSE(markShown("mc_check_pwConfirm"));
    EXPECT_FALSE(seesText("do not match")) << "typing hides the alert";

    fill("txt_email", "mum@home");
    blur();
    ASSERT_TRUE(waitForText("Sorry, you must specify a valid email."));
    EXPECT_TRUE(markShown("mc_check_email"));
    shot("registration-bad-email");
    EXPECT_FALSE(playEnabled());
    fill("txt_email", "mum@home.org");
    blur();
    EXPECT_FALSE(markShown("mc_check_email"));
    EXPECT_TRUE(playEnabled());
    // The last check sent to the server carries the name and the address together.
    EXPECT_EQ(standIn.received("reg.ck").back().attribute("un"), "newkid_five");
    EXPECT_EQ(standIn.received("reg.ck").back().attribute("em"), "mum@home.org");

    // An emptied password shows its placeholder in the clear, and the confirmation no longer matches.
    fill("txt_pw", "");
    blur();
    EXPECT_EQ(textOf("txt_pw"), "Password (Don't tell anyone!)");
    EXPECT_TRUE(markShown("mc_check_pwConfirm"));
    EXPECT_FALSE(playEnabled());
    tap("txt_pw");
    EXPECT_EQ(textOf("txt_pw"), "");
    type("sunny42");
    // Real input is masked, unlike the placeholder, so the typed letters must not be readable.
    EXPECT_THAT(textOf("txt_pw"), testing::Not(HasSubstr("sunny")));
    blur();
    EXPECT_TRUE(playEnabled());
}

TEST_F(Registration, AnInviterCountsOnlyWhileTheFieldNamesTheOneTheServerKnows) {
    openRegistration();
    fillForm("newkid_six", "sunny42", "mum@example.com");
    // Refusing each sign-up keeps the form open, so that play can be pressed once per case.
    standIn.refuse("reg.us", "<reg.us.iv/>");
    const struct {
        std::vector<const char*> typed;
        const char* sent;
    } cases[] = {
        {{"mia"}, "##1#mia"}, {{"nobody_here"}, "##0"}, {{"mia", ""}, "##0"}, {{"mia", "nobody_here"}, "##0"},
        {{"leo"}, "##1#leo"},
    };
    for (const auto& [typed, sent] : cases) {
        // Each text is followed by a blur and so gets a check of its own. For {"mia", ""} the
        // inviter is first known and then cleared, and "##0" shows that the earlier answer no
        // longer counts.
        for (const char* text : typed) {
            fill("txt_invite", text);
            blur();
        }
        ASSERT_TRUE(waitUntil([] { return playEnabled(); }));
        tap("btn_play");
        EXPECT_EQ(lastRequest().attribute("ad1"), sent) << typed.back();
        tap("txt_email");
        blur();
    }
    EXPECT_EQ(textOf("txt_invite"), "leo");

    // An edit after the check, with play pressed before the new check is answered.
    tap("txt_invite");
    // The field held the known name leo. The edit alone must drop the inviter, because no answer
    // about the new text can have arrived when play is pressed.
    type("x");
    tap("btn_play");
    EXPECT_EQ(lastRequest().attribute("ad1"), "##0");

    fill("txt_invite", "nobody_here");
    blur();
    ASSERT_TRUE(waitForText("Sorry, that username was not found."));
    shot("registration-unknown-inviter");
}

// Runs the same form in a window of 2048 by 1536, where the positions of balloon and alert are
// measured.
class WideRegistration : public Registration {
protected:
    WideRegistration() : Registration({.windowWidth = 2048, .windowHeight = 1536}) {}
};

TEST_F(WideRegistration, TakenNamesAreToldBesideTheNameOnAnyScreen) {
    standIn.world().addAccount(devserver::Element("account").with("name", "sixteen_letters1"));
    openRegistration();
    // The balloon and the alert are measured against this left edge of 660 below, so the field's
    // place is settled first.
    EXPECT_EQ(boxOf("txt_name"), (Rect{660, 134, 245, 27}));

    fill("txt_name", "mia");
    blur();
    ASSERT_TRUE(waitFor("mc_suggestion"));
    const Rect balloon = boxOf("mc_suggestion");
    EXPECT_GE(balloon.x, 0);
    // The titles' ribbons end 88 from the top, and the looks' cards begin 149 from it.
    EXPECT_GE(balloon.y, 88 - DisplayConverter::PADDING()) << "below the titles, but for the margin of its picture";
    EXPECT_LE(balloon.y + balloon.height, 149 + DisplayConverter::PADDING()) << "above the looks";
    EXPECT_NEAR(balloon.x + balloon.width, 660, DisplayConverter::PADDING() + 1) << "its point on the name's field";
    const std::string suggestion = textOf("mc_suggestion/txt");
    // A taken name comes back with two digits added, such as mia42.
    EXPECT_THAT(suggestion, testing::MatchesRegex("mia[0-9][0-9]"));
    EXPECT_TRUE(markShown("mc_check_username"));
    shot("registration-suggestion");

    tap("mc_suggestion/btn_yes");
    EXPECT_FALSE(sees("mc_suggestion"));
    EXPECT_EQ(textOf("txt_name"), suggestion);
    // Accepting the suggestion also sends it off for a check, and the mark goes once that is
    // answered.
    EXPECT_EQ(standIn.received("reg.ck").back().attribute("un"), suggestion);
    wait(0.2);
    EXPECT_FALSE(markShown("mc_check_username"));

    // The name sixteen_letters1 has 16 characters already and gets an alert instead of a
    // suggestion. The 14 letters further down still get one, as 14 + 2 = 16.
    const struct {
        const char* name;
        const char* told;
    } refused[] = {
        {"sixteen_letters1", "This username is already existed!"},
        {"admin", "You cannot use this username!"},
    };
    for (const auto& [name, told] : refused) {
        fill("txt_name", name);
        blur();
        ASSERT_TRUE(waitForText(told)) << name;
        EXPECT_TRUE(markShown("mc_check_username")) << name;
        const Rect alert = boxOf("mc_alert");
        EXPECT_GE(alert.x, 0);
        EXPECT_LE(alert.x + alert.width, 660) << "it keeps clear of the fields";
        shot(std::string("registration-name-") + name);
    }

    fill("txt_name", "mia");
    blur();
    ASSERT_TRUE(waitFor("mc_suggestion"));
    tap("mc_suggestion/btn_no");
    EXPECT_FALSE(sees("mc_suggestion"));
    // Declining leaves the taken name in the field as it was typed.
    EXPECT_EQ(textOf("txt_name"), "mia");

    // The longest of everything.
    standIn.world().addAccount(devserver::Element("account").with("name", "wwwwwwwwwwwwww"));
    fill("txt_name", "wwwwwwwwwwwwww");
    fill("txt_pw", "WWWWWWWWWWWWWWW9");
    fill("txt_pwc", "WWWWWWWWWWWWWWW9");
    fill("txt_email", "wwwwwwwwwwwwwwwwwww@wwwwwww.ww");
    fill("txt_invite", "wwwwwwwwwwwwwwwwwwwwwwwwwwwwww");
    // Typing elsewhere hid the suggestion, which the name's next check brings back.
    tap("txt_name");
    blur();
    ASSERT_TRUE(waitFor("mc_suggestion"));
    EXPECT_THAT(textOf("mc_suggestion/txt"), testing::MatchesRegex("w{14}[0-9][0-9]"));
    EXPECT_EQ(textOf("txt_email").size(), 30);
    shot("registration-long-names");
}

TEST_F(Registration, EachCardShowsThatItsLookIsComingUntilItHas) {
    // Counts the cards that still show their waiting sign, from 0 to SLOTS.
    const auto waitingSigns = [] {
        int shown = 0;
        for (int slot = 0; slot < AvatarSelection::SLOTS; ++slot)
            shown += sees("lookWaiting" + std::to_string(slot)) ? 1 : 0;
        return shown;
    };
    // Has to come before the tap on join, or the looks could arrive before the signs are counted.
    standIn.ignore("reg.st");
    openLandingPage();
    tap("btnJoin");
    ASSERT_TRUE(waitFor("txt_name"));
    wait(1);
    EXPECT_EQ(waitingSigns(), AvatarSelection::SLOTS);
    shot("registration-looks-coming");
    tap("btn_close");

    standIn.serveAgain("reg.st");
    wait(1);
    openRegistration();
    EXPECT_EQ(waitingSigns(), 0);
    tap("btn_refresh");
    // No wait stands between the tap and this count: the signs must be back as soon as refresh is
    // pressed.
    EXPECT_EQ(waitingSigns(), AvatarSelection::SLOTS);
    ASSERT_TRUE(waitUntil([] { return allLooksShown(); }));
    EXPECT_EQ(waitingSigns(), 0);
}

TEST_F(Registration, TheLooksAlternateAndANewSetKeepsTheChoice) {
    openRegistration();
    const auto looks = selection();
    for (int slot = 0; slot < AvatarSelection::SLOTS; ++slot) {
        const auto look = looks->lookAt(slot);
        // Even slots are girls and odd ones boys, while the eye type runs from 0 to 3 and starts
        // over. Slot 7 is a boy with eye type 3, slot 14 a girl with eye type 2.
        const std::string gender = slot % 2 == 0 ? "female" : "male";
        EXPECT_EQ(look->gender, gender) << slot;
        EXPECT_EQ(look->eyeType, slot % 4) << slot;
        EXPECT_EQ(look->skinTone, 0) << slot;
        ASSERT_EQ(look->userAssetsList.size(), 4) << slot;
        const char* kinds[] = {"HAIR", "PANT", "SHRT", "SHOE"};
        for (int item = 0; item < 4; ++item) {
            const auto& asset = look->userAssetsList[item]->asset;
            EXPECT_EQ(asset->gender, gender) << slot;
            const std::string type = asset->type.value_or("");
            // Hair comes in several types that share the beginning "HA", so just those two letters
            // are compared; the other kinds must match in full.
            EXPECT_EQ(std::string(kinds[item]) == "HAIR" ? type.substr(0, 2) : type,
                      std::string(kinds[item]) == "HAIR" ? "HA" : kinds[item])
                << slot;
        }
    }

    tap("slot7");
    // Remembered to show that the frame around the chosen card stays put when the set is replaced.
    const Point marker{boxOf("mc_selection").x, boxOf("mc_selection").y};
    tap("btn_skin2");
    for (int slot = 0; slot < AvatarSelection::SLOTS; ++slot)
        EXPECT_EQ(looks->lookAt(slot)->skinTone, 2) << slot;
    const Rect ring = boxOf("mc_skinSelection");
    const Rect tone = boxOf("btn_skin2");
    EXPECT_NEAR(ring.x + ring.width / 2, tone.x + tone.width / 2, 1) << "the ring is around the tone chosen";
    shot("registration-skin");

    const auto before = looks->lookAt(7);
    tap("btn_refresh");
    // The button stays disabled until the new set is shown, and allLooksShown relies on that to
    // tell the new set from the old.
    EXPECT_FALSE(refreshEnabled());
    ASSERT_TRUE(waitUntil([] { return allLooksShown(); }));
    const auto after = looks->lookAt(7);
    EXPECT_NE(after, before);
    EXPECT_EQ(after->skinTone, 2);
    EXPECT_EQ(after->gender, "male");
    EXPECT_EQ(looks->selectedIndex(), 7);
    EXPECT_EQ((Point{boxOf("mc_selection").x, boxOf("mc_selection").y}), marker);
    shot("registration-new-set");

    fillForm("newkid_seven", "sunny42", "mum@example.com");
    standIn.refuse("reg.us", "<reg.us.iv/>");
    // Two presses with the same look: if the board were added to the look itself, the second
    // request would carry six items instead of five.
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(waitUntil([] { return playEnabled(); }));
        tap("btn_play");
        const devserver::Element& look = lastRequest().child("ava");
        ASSERT_EQ(look.children().size(), 5) << "four items and one board, press " << press;
        for (int item = 0; item < 4; ++item)
            EXPECT_EQ(look.children()[item].child("ast").attribute("nm"), after->userAssetsList[item]->asset->name);
        EXPECT_EQ(look.children()[4].child("ast").attribute("tp"), "AIRB");
        EXPECT_EQ(look.number("st"), 2);
        EXPECT_EQ(look.attribute("gn"), "male");
        tap("txt_email");
        blur();
    }
    EXPECT_EQ(after->userAssetsList.size(), 4) << "the board is never added to the look itself";
}

TEST_F(Registration, WithoutStarterLooksPlaySendsNothing) {
    const struct {
        const char* what;
        std::function<void(StandIn&)> prepare;
    } cases[] = {
        {"a refusal", [](StandIn& server) { server.refuse("reg.st", "<reg.st.fa fc=\"1\"/>"); }},
        {"no shoes for boys",
         [](StandIn& server) {
             // Ends the refusal set by the case before, so the two cases must keep this order.
             server.serveAgain("reg.st");
             // With no starter shoes left for boys the odd slots cannot be dressed. The whole set
             // is then withheld: lookAt(0) is null below although slot 0 would be a girl's.
             for (devserver::Item& item : server.world().items) {
                 if (item.row.attribute("tp") == "SHOE" && item.row.attribute("gn") == "m")
                     item.row.with("starter", "false");
             }
         }},
    };
    for (const auto& [what, prepare] : cases) {
        SCOPED_TRACE(what);
        renewApp();
        standIn.clearReceived();
        prepare(standIn);
        openLandingPage();
        tap("btnJoin");
        ASSERT_TRUE(waitUntil([this] { return !standIn.received("reg.st").empty(); }));
        fillForm("newkid_nine", "sunny42", "mum@example.com");
        ASSERT_TRUE(waitUntil([] { return playEnabled(); }));
        tap("btn_play");
        tap("btn_refresh");
        EXPECT_FALSE(refreshEnabled());
        // As long as the silence test waits for the screen to close. Here it must stay open,
        // because the server did answer.
        wait(20);
        EXPECT_TRUE(standIn.received("reg.us").empty());
        EXPECT_TRUE(sees("registrationView")) << "an answer came, so nobody gives up on the server";
        EXPECT_EQ(selection()->lookAt(0), nullptr);
    }
}

TEST_F(Registration, SilenceClosesTheScreenAndSaysSo) {
    const struct {
        const char* what;
        std::function<void(StandIn&)> silence;
        // Whether the form is still expected at the first look, before the screen gives up.
        bool formShown;
    } cases[] = {
        {"no starter looks", [](StandIn& server) { server.ignore("reg.st"); }, true},
        {"no answer to play", [](StandIn& server) { server.ignore("reg.us"); }, true},
        {"the line lost while the form is built", [](StandIn&) {}, true},
        // Last, as the ports stay closed.
        {"no connection", [](StandIn& server) { server.server().closePorts(); }, false},
    };
    for (const auto& [what, silence, formShown] : cases) {
        SCOPED_TRACE(what);
        renewApp();
        standIn.serveAgain("reg.st");
        standIn.serveAgain("reg.us");
        openLandingPage();
        silence(standIn);
        tap("btnJoin");
        if (std::string_view(what) == "the line lost while the form is built") {
            // There must be a connection before it can be cut.
            require(waitUntil([this] { return standIn.connectionCount() > 0; }));
            standIn.hangUp();
        }
        if (std::string_view(what) == "no answer to play") {
            // Play needs a look to send, so this case waits for the whole set first.
            require(waitUntil([] { return allLooksShown(); }));
            fillForm("newkid_eight", "sunny42", "mum@example.com");
            ASSERT_TRUE(waitUntil([] { return playEnabled(); }));
            tap("btn_play");
        }
        // The first look comes early enough that no message may be up yet. Another 12 follow, so
        // the message is awaited after 20 in all with the form and after 16 without it.
        wait(formShown ? 8 : 4);
        EXPECT_EQ(sees("registrationView"), formShown);
        EXPECT_FALSE(seesText("We can't reach Vesko"));
        wait(12);
        ASSERT_TRUE(waitForText("We can't reach Vesko right now."));
        EXPECT_FALSE(sees("registration") || sees("txt_name"));
        std::string picture = std::string("registration-silence-") + what;
        // Makes a picture name without spaces, such as registration-silence-no-answer-to-play.
        std::ranges::replace(picture, ' ', '-');
        shot(picture);
        tap("messagePanel/btn");
        EXPECT_FALSE(sees("messagePanel") || sees("loadingCover"));
        EXPECT_TRUE(sees("btnJoin"));
        EXPECT_TRUE(worldIsFree()) << "no dialog is left on the stack";
    }
}

TEST_F(Registration, TheSettingsOverTheFormHideItsFieldsUntilTheyClose) {
    openRegistration();
    fill("txt_name", "newkid_ten");
    press(Key::Menu);
    ASSERT_TRUE(waitFor("btn_cancel"));
    EXPECT_FALSE(sees("txt_name") || sees("txt_pw")) << "nothing of the form lies over the settings";
    shot("registration-settings");
    tap("btn_cancel");
    ASSERT_TRUE(waitUntilGone("btn_cancel"));
    EXPECT_EQ(textOf("txt_name"), "newkid_ten");
    EXPECT_TRUE(sees("txt_invite"));

    // A refusal that comes while the settings lie over the waiting form leaves them on top.
    signUpUnanswered("newkid_ten");
    press(Key::Menu);
    ASSERT_TRUE(waitFor("btn_cancel"));
    // The path of the topmost thing is compared before and after the refusal, so anything the form
    // put over the settings would show as a different path.
    const std::string settings = topmostDrawn();
    standIn.push("<reg.us.iv/>");
    wait(0.5);
    EXPECT_EQ(topmostDrawn(), settings);
    EXPECT_FALSE(sees("txt_name"));
    tap("btn_cancel");
    ASSERT_TRUE(waitUntilGone("btn_cancel"));
    // The refusal is not lost while it is covered: its text can be read once the settings are
    // closed.
    EXPECT_TRUE(seesText("Please check the form and try again."));
    EXPECT_TRUE(sees("txt_name"));
    EXPECT_FALSE(sees("loadingCover")) << "the settings took the cover with them";
}

TEST_F(Registration, ClosingEarlyAsksNothingAndLeavesTheLandingPageAsItWas) {
    openLandingPage();
    tap("btnJoin");
    ASSERT_TRUE(waitFor("btn_close"));
    tap("btn_close");
    // Leaves time for a late request for looks, which would show that closing did not stop the
    // opening.
    wait(3);
    EXPECT_TRUE(standIn.received("reg.st").empty());
    EXPECT_FALSE(sees("registration") || sees("loadingCover") || sees("txt_name"));
    EXPECT_EQ(standIn.connectionCount(), 0);
    EXPECT_TRUE(worldIsFree());

    // The same landing page must open the form a second time after the early close.
    openRegistration();
    tap("btn_terms");
    tap("btn_chat");
    // The addresses are compared in the order of the taps, terms first and chat rules second.
    EXPECT_THAT(runtime().openedAddresses(),
                ElementsAre(standIn.webUrl() + "/termspopup.html", standIn.webUrl() + "/codeofconductpopup.html"));
    tap("btn_close");
    EXPECT_FALSE(sees("registration") || sees("loadingCover"));
    EXPECT_EQ(standIn.connectionCount(), 0);
}

} // namespace
} // namespace vesko
