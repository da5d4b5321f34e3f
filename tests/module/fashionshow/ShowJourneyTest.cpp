#include "client/net/LorvaneClient.h"
#include "module/Screens.h"
#include "module/fashionshow/PoseHereIndicator.h"
#include "module/world/WorldLayer.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"
#include "support/journey/WorldJourney.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using devserver::Element;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* SHOW_ROOM = "Our Raz Uruvo Vodider Iviv 7";

/// The show room, with the show's messages played by the test in the server's place: the stand-in's own show stays
/// silent.
class Show : public WorldJourney {
protected:
    Show() {
        standIn.world().rooms[SHOW_ROOM] = {SHOW_ROOM, 512, 600};
        for (const char* tag : {"fs.gt.prt", "fs.chk.mylvl", "fs.upt.mylvl", "fs.st", "fs.thm.sl.id", "fs.gv.ps"})
            standIn.ignore(tag);
    }

    /// From the start into a show whose host is `host`, up to the show's record.
    void enterShow(const std::string& host, const std::string& state = "WAITING_FOR_MORE_USERS", int level = 1) {
        enterWorld();
        standIn.push(Element("rm.jn.ar").with("tr", SHOW_ROOM));
        waitInRoom(SHOW_ROOM);
        require(waitUntil([this] { return !standIn.received("fs.gt.prt").empty(); }));
        EXPECT_EQ(standIn.received("fs.gt.prt").back().attribute("rn"), SHOW_ROOM);
        hear(showRecord(host, state, level));
        hear(Element("fs.chk.mylvl.ok").with("lvl", level));
    }

    static Element showRecord(const std::string& host, const std::string& state, int level) {
        return Element("fs.gt.cfs")
            .wrap("fsp", Element("fsp")
                             .with("id", "show1")
                             .with("oc", 3)
                             .with("mx", 10)
                             .with("hst", host)
                             .with("sts", state)
                             .with("lv", level));
    }

    void hear(const Element& message, double seconds = 0.2) {
        standIn.push(message);
        wait(seconds);
    }

    static Element state(const std::string& name) { return Element("fs.gm.sts").with("st", name); }
    static Element timer(const std::string& name, int count, int total) {
        return Element("fs.ev.rt").with("st", name).with("cnt", count).with("tc", total);
    }
    static Element theme(int id, const std::string& name, int count = 1) {
        return Element("tme").with("id", id).with("nme", name).with("desc", "Dress for " + name).with("thc", count);
    }
    static Element score(const std::string& user, int total, int stars = 3) {
        return Element("fss")
            .with("un", user)
            .with("tsc", total)
            .with("ts", total / 2)
            .with("os", total / 4)
            .with("rsc", 3)
            .with("sr", stars);
    }

    /// The show's music that can be heard.
    static std::vector<std::string> showMusic() {
        std::vector<std::string> names;
        for (const auto& channel : mixer().playing()) {
            if (channel->sound().name().starts_with("studioa"))
                names.push_back(channel->sound().name());
        }
        return names;
    }

    void leaveShow() {
        tap("exitShowButton");
        require(waitFor("_yesButton"));
        tap("_yesButton");
        waitInRoom(GlobalConst::ROOM_GAMECENTER);
    }

    /// Back in the world, others walk by the world's own rules, as far as its floor goes, and nothing of the show is
    /// left.
    void expectTheWorldBack(StandIn::Player& walker, Point to) {
        const std::string name = walker->name();
        require(waitUntil([&] { return avatarOf(name) != nullptr; }, 10));
        const Point end = screens::worldLayer()->walkEnd(placeOf(name), to);
        walker->walkTo(static_cast<int>(to.x), static_cast<int>(to.y));
        require(waitUntil([&] { return placeOf(name) == end; }, 10));
        EXPECT_THAT(showMusic(), IsEmpty());
        EXPECT_FALSE(sees("exitShowButton") || sees("poseMarker") || sees("stageTV"));
        EXPECT_TRUE(worldIsFree());
    }

    /// The judge in front of the stage screen's middle, as high up as the judge is ever put.
    static void standInTheMiddle(std::string_view host) {
        const auto avatar = avatarOf(host);
        ASSERT_TRUE(avatar);
        avatar->setX(517);
        avatar->setY(315);
    }

    /// What must be read on the stage screen stands above the judge's head.
    static void expectAboveTheHost(std::string_view host, std::initializer_list<std::string_view> lines) {
        const auto avatar = avatarOf(host);
        ASSERT_TRUE(avatar && avatar->avatar());
        const auto& picture = avatar->bitmap();
        const double head = avatar->avatar()->localToGlobal({0, picture.y + picture.pixels.opaqueBounds().y}).y;
        for (const std::string_view line : lines) {
            const auto field = find<TextField>(line);
            ASSERT_TRUE(field) << line;
            EXPECT_LT(field->stageBounds().y + field->textBounds().bottom(), head) << line;
        }
    }

    /// Each line that the status screen shows stands whole inside its own box, and clear of every other line.
    static void expectStatusLinesClear() {
        const auto screen = find<Sprite>("userStatusScreen");
        ASSERT_TRUE(screen);
        std::vector<std::pair<std::string, Rect>> shown;
        for (const auto& child : screen->children()) {
            const auto* text = dynamic_cast<const TextField*>(child.get());
            if (!text && child->name() == "multiThemeExplanation")
                text = find<TextField>("multiThemeHintText").get();
            if (!child->visible() || !text || text->text().empty())
                continue;
            const Rect ink = text->textBounds();
            EXPECT_TRUE(ink.x >= 0 && ink.y >= 0 && ink.right() <= text->width() && ink.bottom() <= text->height())
                << text->name() << " reaches out of its box: " << text->text();
            const Point corner = text->localToGlobal({ink.x, ink.y});
            shown.emplace_back(text->text(), Rect{corner.x, corner.y, ink.width, ink.height});
        }
        for (std::size_t one = 0; one < shown.size(); ++one) {
            for (std::size_t other = one + 1; other < shown.size(); ++other)
                EXPECT_FALSE(shown[one].second.intersects(shown[other].second))
                    << '"' << shown[one].first << "\" over \"" << shown[other].first << '"';
        }
    }

    /// The size of the largest picture in what is shown: an avatar's own drawing, or its snapshot.
    static Point pictureSize(const DisplayObject& shown) {
        Point largest;
        if (const auto* image = dynamic_cast<const Image*>(&shown))
            largest = {image->width(), image->height()};
        if (const auto* sprite = dynamic_cast<const Sprite*>(&shown)) {
            for (const auto& child : sprite->children()) {
                const Point inner = pictureSize(*child);
                if (inner.x * inner.y > largest.x * largest.y)
                    largest = inner;
            }
        }
        return largest;
    }

    std::vector<std::string> sent(std::string_view tag, std::string_view attribute) const {
        std::vector<std::string> values;
        for (const auto& request : standIn.received(tag))
            values.push_back(request.attribute(attribute));
        return values;
    }
};

TEST_F(Show, TheHostWaitsStartsAndChoosesATheme) {
    enterShow("mia");
    ASSERT_TRUE(waitFor("startButton"));
    EXPECT_TRUE(sees("exitShowButton"));
    EXPECT_EQ(textOf("smallStatusText"), "Waiting For More Users To Join");
    EXPECT_EQ(textOf("userCount"), "3/10");
    EXPECT_FALSE(find("startButton")->touchable());
    // The status line is two lines high, and says what the show waits for until the show first writes it.
    const auto status = find<TextField>("statusText");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->text(), "Waiting For More Users To Join");
    expectStatusLinesClear();
    status->setText("Waiting For More Users\nTo Join");
    EXPECT_EQ(status->numLines(), 2);
    expectStatusLinesClear();
    status->setText("Waiting For More Users To Join");
    shot("show-host-waiting");

    hear(state("READY_TO_START"));
    EXPECT_TRUE(find("startButton")->touchable());
    standInTheMiddle("mia");
    wait(0.1);
    expectAboveTheHost("mia", {"statusText", "smallStatusText", "userCount"});
    expectStatusLinesClear();
    shot("show-host-ready");
    tap("startButton");
    wait(0.2);
    EXPECT_EQ(standIn.received("fs.st").size(), 1u);
    EXPECT_FALSE(sees("startButton"));

    hear(state("WAITING_FOR_THEME"));
    hear(Element("fs.evt.thm.sl")
             .wrap("thm", std::vector{theme(11, "sporty"), theme(12, "red carpet/glitter"), theme(13, "beach party")}));
    hear(timer("WAITING_FOR_THEME", 20, 30), 1);
    ASSERT_TRUE(waitFor("12"));
    EXPECT_EQ(textOf("timeLeft"), "Time Left: 20");
    shot("show-host-themes");
    tap("12");
    wait(0.2);
    EXPECT_THAT(sent("fs.thm.sl.id", "in1"), ElementsAre("12"));
    EXPECT_FALSE(sees("12"));
    EXPECT_TRUE(sees("slot1"));

    // The judge watches: no difficulty, no dressing up and no poses.
    hear(Element("fs.thm.sl.ok").wrap("tm", theme(12, "red carpet/glitter", 2)), 4);
    EXPECT_EQ(textOf("midText"), "RED CARPET/GLITTER");
    EXPECT_EQ(textOf("themeDifficulty"), "");
    EXPECT_FALSE(find("btnInventory")->touchable());
    hear(Element("fs.spp").with("dl", 0));
    hear(Element("fs.nw").with("pc", 1), 8);
    EXPECT_FALSE(find("poseIcon0"));
    EXPECT_THAT(standIn.received("fs.gv.ps"), IsEmpty());
    hear(Element("fs.wsl").with("del", 0).with("rnd", 1).wrap("fss", std::vector{score("mia", 9)}), 4.5);
    EXPECT_TRUE(sees("stageTV/avatar_mia"));

    // A host who lets the choice run out: the panel closes at 0, nothing is chosen, and it opens again next round.
    // Last round's winner has left the screen by then.
    hear(state("WAITING_FOR_THEME"));
    EXPECT_FALSE(sees("stageTV/avatar_mia"));
    const auto themes = Element("fs.evt.thm.sl").wrap("thm", std::vector{theme(21, "day/night", 2)});
    hear(themes);
    hear(timer("WAITING_FOR_THEME", 1, 30));
    ASSERT_TRUE(waitFor("21"));
    EXPECT_EQ(textOf("timeLeft"), "Time Left: 1");
    hear(timer("WAITING_FOR_THEME", 0, 30));
    EXPECT_FALSE(sees("21"));
    EXPECT_THAT(sent("fs.thm.sl.id", "in1"), ElementsAre("12"));
    hear(themes);
    EXPECT_TRUE(waitFor("21"));
}

/// The way out shows with the stage, once the show is listening to the server.
TEST_F(Show, TheExitComesWithTheStage) {
    enterWorld();
    standIn.push(Element("rm.jn.ar").with("tr", SHOW_ROOM));
    waitInRoom(SHOW_ROOM);
    require(waitUntil([] { return sees("exitShowButton"); }));
    const auto listeners = engine().client()->getListenerList("fs.gt.cfs");
    EXPECT_TRUE(listeners && !listeners->empty());
}

/// Until the player's own level is known, every record of the show counts the player in and asks for the level again.
TEST_F(Show, AContestantIsCountedInUntilTheLevelIsKnown) {
    const auto listeners = [](std::string_view tag) {
        const auto list = engine().client()->getListenerList(tag);
        return list ? list->size() : 0;
    };
    standIn.addPlayer("pip", SHOW_ROOM);
    enterWorld();
    standIn.push(Element("rm.jn.ar").with("tr", SHOW_ROOM));
    waitInRoom(SHOW_ROOM);
    require(waitUntil([this] { return !standIn.received("fs.gt.prt").empty(); }));
    hear(showRecord("pip", "WAITING_FOR_MORE_USERS", 2));
    hear(showRecord("pip", "WAITING_FOR_MORE_USERS", 2));
    EXPECT_THAT(sent("fs.upt.mylvl", "ne1"), ElementsAre("JOIN", "JOIN"));
    EXPECT_EQ(standIn.received("fs.chk.mylvl").size(), 2u);
    EXPECT_EQ(listeners("fs.upt.mylvl.ok"), 1u);
    EXPECT_EQ(listeners("fs.chk.mylvl.ok"), 1u);
    EXPECT_EQ(textOf("themeDifficulty"), "");

    hear(Element("fs.upt.mylvl.ok"));
    hear(Element("fs.chk.mylvl.ok").with("lvl", 1));
    EXPECT_EQ(textOf("themeDifficulty"), "VERY HARD");
    EXPECT_EQ(listeners("fs.chk.mylvl.ok"), 0u);
    hear(showRecord("pip", "WAITING_FOR_MORE_USERS", 2));
    EXPECT_EQ(standIn.received("fs.upt.mylvl").size(), 2u);
}

/// A contestant's round: the theme, dressing up, the own score, and four poses struck on time, late, wrong and not
/// at all, each judged when its echo comes back.
TEST_F(Show, AContestantDressesUpPosesAndIsScored) {
    const auto host = standIn.addPlayer("pip", SHOW_ROOM);
    enterShow("pip");
    EXPECT_EQ(textOf("statusText"), "Waiting For More Users To Join");
    EXPECT_EQ(textOf("smallStatusText"), "Host Is Waiting For More Users To Join");
    EXPECT_EQ(textOf("themeDifficulty"), "HARD");
    const Point judge = placeOf("pip");
    EXPECT_TRUE(judge.x > 270 && judge.x < 765 && judge.y > 310 && judge.y < 355) << judge.x << " " << judge.y;
    standInTheMiddle("pip");
    wait(0.1);
    expectAboveTheHost("pip", {"statusText", "smallStatusText", "themeDifficulty"});
    expectStatusLinesClear();
    wait(2);
    EXPECT_THAT(showMusic(), ElementsAre("studioawaiting"));

    hear(state("WAITING_FOR_THEME"));
    EXPECT_EQ(textOf("statusText"), "Host Is Selecting A Theme");
    EXPECT_EQ(textOf("smallStatusText"), "Round 1");
    expectAboveTheHost("pip", {"statusText", "smallStatusText"});
    expectStatusLinesClear();
    hear(Element("fs.thm.sl.ok").wrap("tm", theme(12, "red carpet")), 4);
    EXPECT_EQ(textOf("statusText"), "The Theme Selected Is:");
    EXPECT_EQ(textOf("midText"), "RED CARPET");
    EXPECT_EQ(textOf("descriptionText"), "(Dress for red carpet)");
    expectAboveTheHost("pip", {"statusText", "midText"});
    expectStatusLinesClear();
    EXPECT_TRUE(find("btnInventory")->touchable());
    EXPECT_THAT(showMusic(), testing::Contains("studioa1"));
    shot("show-theme");

    // Dressing up: the theme and the time drop in over the wardrobe, and go when it closes.
    tap("btnInventory");
    require(waitFor("btn_close", 10));
    hear(timer("WAITING_FOR_EVERYONE_TO_DRESSUP", 11, 30), 3);
    EXPECT_EQ(textOf("timerNotification/theme"), "Theme: RED CARPET");
    EXPECT_EQ(textOf("timerNotification/timeLeft"), "Time Left: 11");
    EXPECT_GE(boxOf("timerNotification/theme").y, 0);
    shot("show-dressing");
    // Green while more than a third of the time is left, red from the first count that is not.
    const auto timeLeft = find<TextField>("timerNotification/timeLeft");
    ASSERT_TRUE(timeLeft);
    EXPECT_EQ(timeLeft->color(), 0x006600u);
    hear(timer("WAITING_FOR_EVERYONE_TO_DRESSUP", 10, 30));
    EXPECT_EQ(timeLeft->color(), 0xFF0000u);
    hear(timer("WAITING_FOR_EVERYONE_TO_DRESSUP", 0, 30));
    EXPECT_EQ(textOf("timerNotification/timeLeft"), "Out Of Time");
    tap("btn_close");
    require(waitUntilGone("btn_close", 10));
    wait(1);
    EXPECT_LT(boxOf("timerNotification").bottom(), 0);
    EXPECT_FALSE(find("btnInventory")->touchable());

    hear(Element("fs.th.sc").wrap("fss", score("mia", 64, 4)), 4);
    EXPECT_EQ(textOf("totalScore"), "64");
    EXPECT_EQ(textOf("themeScoreText"), "EXCELLENT");
    expectAboveTheHost("pip", {"totalScore", "themeScoreText"});
    shot("show-own-score");

    hear(Element("fs.ucl").with("uu", "").wrap("fss", std::vector{score("pip", 70), score("mia", 64)}));
    hear(Element("fs.dut").with("dl", 5));
    hear(timer("DISPLAYING_ALL_USER_THEME_SCORE_LIST", 3, 5));
    EXPECT_EQ(textOf("slot2/username"), "mia");
    EXPECT_TRUE(seesText("Posing Will Start In 3 seconds!"));
    shot("show-scores");

    hear(Element("fs.spp").with("dl", 0));
    const auto marker = find<PoseHereIndicator>("poseMarker");
    ASSERT_TRUE(marker);
    standIn.clearReceived();

    // Each pose: walk to the spot, and tap the icon after `after` seconds of the count.
    const auto pose = [&](double after, bool rightPose) {
        hear(Element("fs.nw").with("pc", 1), 0.1);
        tap(marker->x(), marker->y());
        wait(after - 0.1);
        const int asked = marker->pose();
        tap("poseIcon" + std::to_string(rightPose ? asked : (asked + 1) % 4));
        wait(2);
        return asked;
    };
    pose(6.05, true);
    shot("show-pose-on-time");
    pose(6.4, true);
    pose(6.05, false);
    hear(Element("fs.nw").with("pc", 1), 8);
    EXPECT_THAT(sent("fs.gv.ps", "in1"), ElementsAre("40", "10", "0"));
    EXPECT_EQ(sent("rm.usr.em", "et").size(), 3u);

    hear(timer("USERS_POSING", 0, 30));
    EXPECT_FALSE(sees("poseIcon0"));
    EXPECT_TRUE(sees("btnInventory"));
}

/// Out after the first round, the player watches the rest: the winners, the final theme with its model, and the
/// standings with the judge's reward.
TEST_F(Show, AnEliminatedPlayerWatchesTheFinalAndSeesTheStandings) {
    standIn.addPlayer("pip", SHOW_ROOM);
    standIn.addPlayer("leo", "");
    enterShow("pip");
    hear(state("WAITING_FOR_THEME"));
    hear(Element("fs.thm.sl.ok").wrap("tm", theme(12, "sporty")), 4);

    // The posing time runs out while a pose is still counting: its count goes no further and brings the icons back
    // over the chat bar no more.
    hear(Element("fs.spp").with("dl", 0));
    hear(Element("fs.nw").with("pc", 1), 0.5);
    hear(timer("USERS_POSING", 0, 30), 7);
    EXPECT_FALSE(find("poseIcon0"));
    EXPECT_TRUE(sees("btnInventory"));

    hear(Element("fs.wsl").with("del", 0).with("rnd", 1).wrap("fss", std::vector{score("pip", 80), score("leo", 70)}));
    wait(4);
    EXPECT_EQ(textOf("statusText"), "Winners For Round 1:");
    // The winner's copy stands where the name was written; its own tag tells the name.
    EXPECT_TRUE(sees("stageTV/avatar_pip"));
    EXPECT_FALSE(sees("midText"));
    shot("show-winners");
    // A winner who is not in the room has no copy: the one before goes, and the name shows.
    wait(4);
    EXPECT_FALSE(sees("stageTV/avatar_pip"));
    EXPECT_EQ(textOf("midText"), "leo");
    expectStatusLinesClear();

    hear(Element("fs.tl.ul").wrap("usr", Element("usr").with("id", "mia")));
    const Point out = placeOf("mia");
    EXPECT_TRUE(out.x >= 340 && out.x <= 675 && out.y >= 410 && out.y <= 480) << out.x << " " << out.y;

    // Out of the show: no poses any more, and no dressing up.
    standIn.clearReceived();
    hear(state("WAITING_FOR_THEME"));
    hear(Element("fs.thm.sl.ok").wrap("tm", theme(14, "beach/party", 2)), 4);
    EXPECT_EQ(textOf("midText"), "BEACH/PARTY");
    EXPECT_FALSE(find("btnInventory")->touchable());
    EXPECT_TRUE(seesText("Either theme is ok, use both themes for lots of points!!"));
    expectStatusLinesClear();
    hear(Element("fs.spp").with("dl", 0));
    hear(Element("fs.nw").with("pc", 1), 8);
    EXPECT_THAT(standIn.received("fs.gv.ps"), IsEmpty());
    EXPECT_FALSE(find("poseIcon0"));

    hear(state("WAITING_FOR_FINAL_THEME"));
    EXPECT_EQ(textOf("statusText"), "Final Theme Is Being Selected");
    expectStatusLinesClear();
    hear(Element("fs.mbt").wrap("ml", standIn.server().findPlayer("leo")->toElement()));
    require(waitForText("Final Theme Is:", 10));
    wait(2);
    EXPECT_TRUE(sees("finalThemePanel/avatar_leo") || seesText("leo"));
    shot("show-final-theme");

    hear(Element("fs.wsl").with("del", 0).with("rnd", 3).wrap("fss", std::vector{score("pip", 99)}));
    hear(Element("fs.fs.ls.ok")
             .wrap("jpts", Element("jpt").with("un", "pip").with("ser", 25).with("jpe", 4))
             .wrap("fss", std::vector{Element("fts").with("un", "pip").with("ps", 0).with("tsc", 300),
                                      Element("fts").with("un", "leo").with("ps", 1).with("tsc", 250),
                                      Element("fts").with("un", "mia").with("ps", 2).with("tsc", 90)}));
    wait(3);
    EXPECT_EQ(textOf("statusText"), "Final Winner Is:");
    expectStatusLinesClear();
    EXPECT_FALSE(sees("finalResultOkButton"));
    wait(12);
    ASSERT_TRUE(waitFor("finalResultOkButton", 1));
    EXPECT_EQ(textOf("judgeText"), "Host pip receives 25 Stars and 4 Judge Points.");
    EXPECT_EQ(textOf("entry1/result"), "Runner Up");
    shot("show-standings");
    tap("finalResultOkButton");
    require(waitUntilGone("finalResultOkButton"));

    hear(state("GAME_ENDED"));
    hear(Element("fs.go").with("re", "done"));
    leaveShow();
}

/// In the final the player dresses like a model: the board with the model and the time drops in over the wardrobe.
TEST_F(Show, AFinalistDressesLikeAModel) {
    standIn.addPlayer("pip", SHOW_ROOM);
    standIn.addPlayer("kofi", "");
    standIn.addPlayer("poppy", "");
    enterShow("pip", "WAITING_FOR_FINAL_THEME");
    EXPECT_EQ(textOf("smallStatusText"), "Final Round");
    hear(Element("fs.mbt").wrap("ml", std::vector{standIn.server().findPlayer("kofi")->toElement(),
                                                  standIn.server().findPlayer("poppy")->toElement()}));
    require(waitForText("Final Theme Is:", 10));
    require(waitUntil([] { return find("btnInventory")->touchable(); }, 5));
    EXPECT_TRUE(sees("finalThemePanel/avatar_kofi") && sees("finalThemePanel/avatar_poppy"));
    // The board shows the model of the player's own gender, here the second one: mia is a girl, kofi a boy.
    const Point boy = pictureSize(*find("finalThemePanel/avatar_kofi"));
    const Point girl = pictureSize(*find("finalThemePanel/avatar_poppy"));
    ASSERT_NE(boy, girl);

    tap("btnInventory");
    require(waitFor("btn_close", 10));
    hear(timer("WAITING_FOR_EVERYONE_TO_DRESSUP", 20, 30), 1.5);
    EXPECT_EQ(textOf("finalThemeHintBoard/timeLeft"), "Time Left: 20");
    const Rect time = boxOf("finalThemeHintBoard/timeLeft");
    EXPECT_TRUE(time.y >= 0 && time.bottom() <= 768 && time.right() <= 1024) << time.y;
    const auto board = find<Sprite>("finalThemeHintBoard");
    ASSERT_TRUE(board && board->numChildren() > 0);
    EXPECT_EQ(pictureSize(*board->children().back()), girl);
    shot("show-final-dressing");
    tap("btn_close");
    require(waitUntilGone("btn_close", 10));
    wait(1.5);
    // Raised, nothing of it hangs into the stage.
    EXPECT_LT(boxOf("finalThemeHintBoard/timeLeft").bottom(), 0);
    EXPECT_FALSE(find("btnInventory")->touchable());
}

TEST_F(Show, AShowMetWhileItChoosesPlaysOneLoopAndItsExitKeepsWorking) {
    enterShow("mia", "WAITING_FOR_THEME");
    wait(3);
    EXPECT_THAT(showMusic(), ElementsAre("studioa1"));

    tap("exitShowButton");
    require(waitFor("_yesButton"));
    // Centred on the screen, also the first time, while it is still being made.
    const Rect confirm = find("_yesButton")->parent()->stageBounds();
    EXPECT_NEAR(confirm.center().x, 512, 2);
    EXPECT_NEAR(confirm.center().y, 384, 2);
    shot("show-exit");
    // The final's models close every dialog, the confirmation too; it must come back whole.
    hear(Element("fs.mbt").wrap("ml", std::vector<Element>{}));
    EXPECT_FALSE(sees("_yesButton"));
    tap("exitShowButton");
    require(waitFor("_noButton"));
    tap("_noButton");
    require(waitUntilGone("_noButton"));
    EXPECT_TRUE(sees("exitShowButton"));

    hear(state("READY_TO_START"));
    tap("startButton");
    hear(Element("fs.gt.fa").with("st", "Not enough players"));
    EXPECT_EQ(textOf("smallStatusText"), "Not enough players");
    EXPECT_FALSE(sees("startButton"));
}

TEST_F(Show, LeavingInAnyPhaseGivesTheWorldBackAndSilencesTheShow) {
    auto leo = standIn.addPlayer("leo");
    const std::vector<std::pair<const char*, std::function<void()>>> phases{
        {"waiting", [] {}},
        {"theme",
         [&] {
             hear(state("WAITING_FOR_THEME"));
             hear(Element("fs.thm.sl.ok").wrap("tm", theme(12, "sporty")), 1);
         }},
        {"posing",
         [&] {
             hear(Element("fs.spp").with("dl", 0));
             hear(Element("fs.nw").with("pc", 1), 4);
         }},
        {"winners",
         [&] { hear(Element("fs.wsl").with("del", 0).with("rnd", 1).wrap("fss", std::vector{score("mia", 9)}), 1); }},
    };
    bool first = true;
    double x = 300;
    for (const auto& [phase, play] : phases) {
        SCOPED_TRACE(phase);
        if (first) {
            enterShow("pip");
            first = false;
        } else {
            standIn.push(Element("rm.jn.ar").with("tr", SHOW_ROOM));
            waitInRoom(SHOW_ROOM);
            require(waitFor("exitShowButton"));
            hear(showRecord("pip", "WAITING_FOR_MORE_USERS", 1));
        }
        play();
        leaveShow();
        // What the show still had to do would find its stage gone.
        wait(8);
        hear(state("WAITING_FOR_THEME"));
        expectTheWorldBack(leo, {x, 600});
        x += 100;
    }
}

TEST_F(Show, TheServerMovingThePlayerOnEndsTheShowToo) {
    auto leo = standIn.addPlayer("leo");
    enterShow("pip");
    hear(state("WAITING_FOR_THEME"));
    hear(Element("fs.thm.sl.ok").wrap("tm", theme(12, "sporty")), 1);
    standIn.push(Element("rm.jn.ar").with("tr", GlobalConst::ROOM_GAMECENTER));
    waitInRoom(GlobalConst::ROOM_GAMECENTER);
    wait(6);
    expectTheWorldBack(leo, {350, 600});
}

TEST_F(Show, ALostConnectionEndsTheShowToo) {
    enterShow("pip");
    hear(Element("fs.spp").with("dl", 0));
    hear(Element("fs.nw").with("pc", 1), 3);
    standIn.hangUp();
    openLandingPage();
    wait(8);
    EXPECT_THAT(showMusic(), IsEmpty());
    EXPECT_FALSE(sees("exitShowButton") || sees("poseMarker"));

    auto leo = standIn.addPlayer("leo");
    enterWorld();
    expectTheWorldBack(leo, {400, 600});
}

} // namespace
} // namespace vesko
