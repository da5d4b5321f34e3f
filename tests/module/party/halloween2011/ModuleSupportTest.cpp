/*
 * Checks the helpers on which the Halloween module rests: settings and cookies, text and display
 * tools, the listener proxy, labelled clips, task data, events, and the way a module reports to
 * its host. Most tests build a few display objects by hand, call one helper and compare the exact
 * result. Several expected results are unusual on purpose, since callers may depend on them. The
 * sound test and the last one also use services shared by the whole app.
 */
#include "client/entity/Room.h"
#include "module/party/halloween2011/host/DynamicModule.h"
#include "module/party/halloween2011/util/CommonAD.h"
#include "module/party/halloween2011/util/EventListenerProxy.h"
#include "module/party/halloween2011/util/MovieSound.h"
#include "module/party/halloween2011/util/UserSettings.h"
#include "module/party/halloween2011/util/Util.h"
#include "module/party/halloween2011/web/ExternalInventory.h"
#include "module/party/halloween2011/web/Module.h"
#include "module/party/halloween2011/web/UserTaskData.h"
#include "module/party/halloween2011/web/WorldEvent.h"
#include "platform/audio/Mixer.h"
#include "platform/gpu/DisplayEvent.h"
#include "platform/vg/Drawing.h"
#include "platform/vg/Stage.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace vesko::halloween {
namespace {

using ModuleSupport = AppTest;

// The box has no size of its own; its bounds are those of the painted child. The area may
// therefore start beside the origin, which the fitting test needs.
std::shared_ptr<vg::Sprite> makeBox(const Rect& area) {
    const auto paint = std::make_shared<vg::Drawing>();
    paint->fillRect(area, 0);
    auto box = std::make_shared<vg::Sprite>();
    box->addChild(paint);
    return box;
}

TEST_F(ModuleSupport, TheSoundSwitchIsPerUserAndLeavesTheHostsVolumeAlone) {
    // The name goes in first, because the key of the stored setting begins with it, here
    // "../mia.soundSettings". It is used as it stands, slashes and dots included.
    Util::setClientCookieValue("username", "../mia");
    int announced = 0;
    UserSettings& settings = UserSettings::getInstance();
    settings.addEventListener(WorldEvent::BACKGROUND_SOUND_OFF, &owner, [&] { ++announced; });
    EXPECT_EQ(Util::getClientCookieValue("../mia.soundSettings"), "on");

    settings.setSoundEnabled(false);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(MovieSound::i().volume(), 0);
    // Switching off silences the movie's sounds, while the mixer that the host shares keeps its
    // volume.
    EXPECT_EQ(mixer().volume(), 1);
    // A fresh object reads what was stored, which shows that the switch was saved and not just
    // remembered by the shared instance.
    EXPECT_FALSE(UserSettings().soundEnabled());

    Util::setClientCookieValue("username", "leo");
    EXPECT_TRUE(UserSettings().soundEnabled());
}

TEST_F(ModuleSupport, TextHelpersKeepTheirOddities) {
    using Pairs = std::map<std::string, std::string>;
    // The top byte FF is dropped and the others are written without leading zeros, so 0A, 0B and
    // 0C give "abc" and not "0a0b0c".
    EXPECT_EQ(Util::dec2hex(0xFF0A0B0C), "abc");
    // The text is decoded before it is split, so the %26 after a=1 becomes a separator and b a key
    // of its own. Pieces with a #, without a value or with two equals signs are left out, and an
    // escape that cannot be decoded stays as it is.
    EXPECT_EQ(Util::parseMap("a=1%26b=x%20y& #c=3&d&e=1=2&f=%zz%"), (Pairs{{"a", "1"}, {"b", "x y"}, {"f", "%zz%"}}));
    EXPECT_EQ(Util::asMap("a=1,b,a=2").at("a"), "2");
    // The text is read as a number, so a word counts as false, even "true".
    EXPECT_TRUE(Util::toBool(std::string("1.0")));
    EXPECT_FALSE(Util::toBool(std::string("true")));
    // A value fills the first place of its number and no further one, so the second [0] stays, and
    // a missing value leaves [2] standing.
    EXPECT_EQ(CommonAD::GET().getText("[1] of [0], [0] [2]", {"5", "3", std::nullopt}), "3 of 5, [0] [2]");
    // The text has no [0], and then [1] is not filled either, although there is a value for it.
    EXPECT_EQ(CommonAD::GET().getText("only [1]", {"a", "b"}), "only [1]");
}

TEST_F(ModuleSupport, AFittedObjectIsCentredOnItsTarget) {
    const auto parent = std::make_shared<vg::Sprite>();
    const auto target = makeBox({0, 0, 100, 100});
    const auto object = makeBox({-10, -5, 20, 10});
    target->setPosition(30, 40);
    parent->addChild(target);

    Util::addAtSamePosition(object, target.get(), true, true);
    // The box of 20 by 10 grows five times to 100 by 50, the largest size that fits the target. It
    // is centred at 40 + (100 - 50) / 2 = 65, and its own start at (-10, -5) is made up for.
    EXPECT_EQ(object->boundsIn(parent.get()), (Rect{30, 65, 100, 50}));
}

TEST_F(ModuleSupport, AButtonDipsUntilSomethingInItIsRemoved) {
    const auto stage = std::make_shared<vg::Stage>();
    const auto button = makeBox({0, 0, 50, 50});
    const auto label = makeBox({0, 0, 5, 5});
    button->addChild(label);
    stage->addChild(button);
    Util::makeButton(*button);

    stage->pointerDown({20, 20});
    EXPECT_EQ(button->position(), (Point{1, 1}));
    // Sliding off the button puts it back in place, while its filter list still holds the pressed
    // shadow.
    stage->pointerMove({90, 90});
    EXPECT_EQ(button->position(), Point{});
    EXPECT_EQ(button->filters(), std::vector<vg::Filter>{Util::PRESSED_SHADOW});

    // Taking away a child is enough to end the dipping, though the button itself stays on the
    // stage.
    label->removeFromParent();
    stage->pointerDown({20, 20});
    EXPECT_EQ(button->position(), Point{});
    stage->pointerUp({20, 20});

    // The shared record's handlers dip whatever is captured in it, and keep its other filters.
    const auto icon = makeBox({0, 0, 20, 20});
    icon->setName("icon");
    icon->setPosition(100, 100);
    icon->setFilters({Util::GREY_FILTER, Util::NORMAL_SHADOW});
    stage->addChild(icon);
    // Captured after its position and filters are set. A press moves it from there by one and
    // swaps just the shadow, so the grey filter stays first in the list; rolling out brings back
    // (100, 100).
    Util::pressRecord().capture(*icon);
    icon->addEventListener(vg::POINTER_DOWN, &owner, &Util::onPress);
    icon->addEventListener(vg::ROLL_OUT, &owner, &Util::onRollOut);
    stage->pointerDown({110, 110});
    EXPECT_EQ(icon->position(), (Point{101, 101}));
    EXPECT_EQ(icon->filters(), (std::vector<vg::Filter>{Util::GREY_FILTER, Util::PRESSED_SHADOW}));
    stage->pointerMove({300, 300});
    EXPECT_EQ(icon->position(), (Point{100, 100}));
}

TEST_F(ModuleSupport, TheProxyTakesListenersOffAndPutsThemBack) {
    struct Counter : Object {
        void count() { ++clicks; }
        int clicks = 0;
    } counter;
    const auto item = std::make_shared<vg::Sprite>();
    item->setName("map");
    const auto clicks = [&] {
        item->dispatchEvent(vg::CLICK, {});
        // Reads the counter and sets it back to zero, so that each call tells the clicks of its
        // own event alone.
        return std::exchange(counter.clicks, 0);
    };

    EventListenerProxy proxy;
    EXPECT_TRUE(proxy.add(item));
    EXPECT_FALSE(proxy.add(item));
    // Listeners are kept by the name of an item, and a name that was not added is refused.
    EXPECT_FALSE(proxy.addEventListener("shop", vg::CLICK, &counter, &Counter::count));
    proxy.addEventListener("map", vg::CLICK, &counter, &Counter::count);
    // The listener is already on the item. Putting it back must not attach it twice, which would
    // count two clicks.
    proxy.restoreListeners(item.get());
    EXPECT_EQ(clicks(), 1);
    proxy.removeEventListener("map", vg::CLICK);
    EXPECT_EQ(clicks(), 0);
    // A listener that was taken off is remembered and can be put back by name as well as by
    // object.
    proxy.restoreListeners("map");
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(proxy.remove(item.get(), true));
    EXPECT_EQ(clicks(), 0);
}

TEST_F(ModuleSupport, ChildrenAreRemovedByTheClassThatTheirOwnDerivesFromDirectly) {
    const auto symbol = [](std::shared_ptr<vg::DisplayObject> object, std::string_view className) {
        object->setClassName(className);
        return object;
    };
    // A child without a class name counts as its own C++ class, so a plain clip derives directly
    // from Sprite. A class name makes it a class of its own derived from the C++ one: the Sprite
    // called "Panel" also derives directly from Sprite, but the Clip called "ReactMc" derives from
    // Clip. Removing children of Sprite therefore takes the plain clip and "Panel", and leaves the
    // plain sprite.
    const std::vector<std::pair<std::string, std::shared_ptr<vg::DisplayObject>>> children{
        {"sprite", std::make_shared<vg::Sprite>()},
        {"clip", std::make_shared<vg::Clip>()},
        {"clip symbol", symbol(std::make_shared<vg::Clip>(), "ReactMc")},
        {"sprite symbol", symbol(std::make_shared<vg::Sprite>(), "Panel")},
        {"drawing", std::make_shared<vg::Drawing>()},
        {"module", std::make_shared<Module>(2)},
    };
    struct Case {
        std::string_view className;
        std::vector<std::string> left;
    };
    // The last two rows remove nothing: no child derives from "ReactMc", and "Sprite" without its
    // namespace is not a known class.
    const std::vector<Case> cases{
        {"vesko::vg::Sprite", {"sprite", "clip symbol", "drawing", "module"}},
        {"vesko::vg::Clip", {"sprite", "clip", "sprite symbol", "drawing"}},
        {"vesko::vg::Container", {"clip", "clip symbol", "sprite symbol", "drawing", "module"}},
        {"vesko::vg::DisplayObject", {"sprite", "clip", "clip symbol", "sprite symbol", "module"}},
        {"ReactMc", {"sprite", "clip", "clip symbol", "sprite symbol", "drawing", "module"}},
        {"Sprite", {"sprite", "clip", "clip symbol", "sprite symbol", "drawing", "module"}},
    };
    for (const Case& each : cases) {
        vg::Sprite container;
        for (const auto& [name, child] : children) {
            child->setName(name);
            container.addChild(child);
        }
        Util::safeRemoveAllChildrenOfType(container, each.className);
        std::vector<std::string> left;
        for (const auto& child : container.children())
            left.push_back(child->name());
        EXPECT_EQ(left, each.left) << each.className;
    }

    vg::Sprite matching;
    // All three match and stand side by side, so a loop that skips the neighbour of a removed
    // child would leave one behind.
    for (int child = 0; child < 3; ++child)
        matching.addChild(child == 1 ? symbol(std::make_shared<vg::Sprite>(), "Panel") : std::make_shared<vg::Clip>());
    Util::safeRemoveAllChildrenOfType(matching, "vesko::vg::Sprite");
    EXPECT_EQ(matching.numChildren(), 0);
}

TEST_F(ModuleSupport, AWebModuleStepsRoundItsLabels) {
    Module module(30);
    // Without labels there is nowhere to go, which is told by -1.
    EXPECT_EQ(module.nextKeyFrame(), -1);
    module.addLabel("start", 1);
    module.addLabel("middle", 10);
    module.addLabel("end", 20);
    module.gotoAndStop(25);
    // The results are places in the list of labels, not frames. Frame 25 lies behind the last
    // label, so the next is the first one, place 0; going back from there leads round to place 2,
    // which is frame 20.
    EXPECT_EQ(module.nextKeyFrame(), 0);
    EXPECT_EQ(module.prevKeyFrame(false), 2);
    EXPECT_EQ(module.currentFrame(), 20);
    // The clip was stopped by gotoAndStop and plays again after the steps.
    EXPECT_TRUE(module.isPlaying());
}

TEST_F(ModuleSupport, ATaskWritesItsChildrenAndThenItsLists) {
    UserTaskData data;
    data.visible = true;
    data.userTask->title = "Tom & Jo";
    data.userTask->userHintList = {Map::make()};
    const std::string xml = *data.toXMLString();
    // Texts that were not set are written as the word null, and the & in the title is escaped.
    EXPECT_THAT(xml, testing::StartsWith(
                         R"(<utd id="0" acmp="false" vis="true" cmp="false" iord="0" sts="0" eid="null" >)"
                         R"(<ut nm="null" dnm="null" ut="null" tt="Tom &amp; Jo" des="null" sta="false" ><ast )"));
    EXPECT_THAT(xml, testing::EndsWith("</ast><map></map><map></map></ut><map></map></utd>"));
}

TEST_F(ModuleSupport, AModuleTellsItsHostOnlyWhatHappensOnceItListens) {
    // Opens the protected calls and the flag to the test; it adds no behaviour of its own.
    struct Plain : DynamicModule {
        using DynamicModule::shutDown;
        using DynamicModule::shutDownStarReward;
        bool petGiven() const { return _walkingPetGiven; }
    };
    const auto module = std::make_shared<Plain>();
    std::vector<std::string> heard;
    const auto listen = [&](DynamicModuleEvent::Key key) {
        module->addEventListener(key, &owner, [&heard](Event& event, const DynamicModuleEvent& notice) {
            // The pointer form of any_cast gives null when there is no int inside, so a notice
            // without a reward reads "none" instead of throwing.
            const int* reward = std::any_cast<int>(&notice.value);
            heard.push_back(std::string(event.type()) + " " + notice.moduleName.value_or("none") + " " +
                            notice.gameId.value_or("none") + " " + (reward ? std::to_string(*reward) : "none"));
        });
    };
    for (const auto key :
         {DynamicModuleEvent::DMOD_INIT, DynamicModuleEvent::DMOD_START, DynamicModuleEvent::DMOD_FINISHED})
        listen(key);

    // Started once before the module has a name and once after, so the first notice carries none.
    module->start();
    module->setModuleName("quiz");
    module->start();
    module->shutDown();
    module->shutDownStarReward("g7", 5);
    // Cleaning up, even twice, adds no notice to the list below. DMOD_INIT is missing there too,
    // although it is listened for, because nothing sends it after the listeners are added.
    module->cleanUp();
    module->cleanUp();
    EXPECT_THAT(heard, testing::ElementsAre("DMOD_START none none none", "DMOD_START quiz none none",
                                            "DMOD_FINISHED quiz none none", "DMOD_FINISHED quiz g7 5"));

    EXPECT_FALSE(module->petGiven());
    // An empty value still counts as given.
    module->setWalkingPet({});
    EXPECT_TRUE(module->petGiven());
}

TEST_F(ModuleSupport, AWorldEventTakesItsRoomNameFromTheCurrentRoom) {
    EXPECT_EQ(WorldEvent().room, std::nullopt);
    WorldEvent event("Uptown");
    EXPECT_EQ(event.room, "Uptown");
    const auto room = std::make_shared<Room>();
    room->name = "Harbour";
    event.setCurrentRoom(room);
    EXPECT_EQ(event.room, "Harbour");
    // Without a room the event keeps the last name that it had.
    event.setCurrentRoom(nullptr);
    EXPECT_EQ(event.room, "Harbour");
    // The text of an event need not match its constant, so both spellings are pinned down here.
    EXPECT_EQ(WorldEvent::START_GAME.name, "StartGame");
    EXPECT_EQ(WorldEvent::JOIN_ROOM.name, "JOIN_ROOM");
}

TEST_F(ModuleSupport, TheTestModuleCompletesAtTheFirstTouchOnItsButton) {
    const auto module = std::make_shared<ExternalInventory>();
    int completions = 0;
    module->addEventListener(DisplayEvent::COMPLETE, &owner, [&] { ++completions; });
    module->start(runtime(), {}, runtime().stage());

    runtime().touch(0, TouchPhase::Began, {10, 10});
    // A touch that began elsewhere and slides onto the button does not complete the module; it has
    // to begin there.
    runtime().touch(0, TouchPhase::Moved, {512, 384});
    EXPECT_EQ(completions, 0);
    runtime().touch(1, TouchPhase::Began, {512, 384});
    // Another finger on the same button must not complete it a second time.
    runtime().touch(2, TouchPhase::Began, {512, 384});
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace vesko::halloween
