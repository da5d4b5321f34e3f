#include "module/fashionshow/PoseHereIndicator.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "support/journey/WorldJourney.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using devserver::Element;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* SHOW_ROOM = "Our Raz Uruvo Vodider Iviv 7";

/// The show room, with the show's messages played by the test in the server's place.
class Show : public WorldJourney {
protected:
    /// From the start into a show whose host is `host`, up to the show's record.
    void enterShow(const std::string& host, const std::string& state = "WAITING_FOR_MORE_USERS", int level = 1) {
        standIn.world().rooms[SHOW_ROOM] = {SHOW_ROOM, 512, 600};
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

    /// Back in the world, others walk by the world's own rules, and nothing of the show is left.
    void expectTheWorldBack(StandIn::Player& walker, Point to) {
        walker->walkTo(static_cast<int>(to.x), static_cast<int>(to.y));
        const std::string name = walker->name();
        require(waitUntil([&] { return placeOf(name) == to; }, 10));
        EXPECT_THAT(showMusic(), IsEmpty());
        EXPECT_FALSE(sees("exitShowButton") || sees("poseMarker") || sees("stageTV"));
        EXPECT_TRUE(worldIsFree());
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
    shot("show-host-waiting");

    hear(state("READY_TO_START"));
    EXPECT_TRUE(find("startButton")->touchable());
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
}

/// A contestant's round: the theme, dressing up, the own score, and four poses struck on time, late, wrong and not
/// at all, each judged when its echo comes back.
TEST_F(Show, AContestantDressesUpPosesAndIsScored) {
    const auto host = standIn.addPlayer("pip", SHOW_ROOM);
    enterShow("pip");
    EXPECT_EQ(textOf("smallStatusText"), "Host Is Waiting For More Users To Join");
    EXPECT_EQ(textOf("themeDifficulty"), "HARD");
    wait(2);
    EXPECT_THAT(showMusic(), ElementsAre("studioawaiting"));

    hear(state("WAITING_FOR_THEME"));
    EXPECT_EQ(textOf("statusText"), "Host Is Selecting A Theme");
    EXPECT_EQ(textOf("smallStatusText"), "Round 1");
    hear(Element("fs.thm.sl.ok").wrap("tm", theme(12, "red carpet")), 4);
    EXPECT_EQ(textOf("midText"), "RED CARPET");
    EXPECT_EQ(textOf("descriptionText"), "(Dress for red carpet)");
    EXPECT_TRUE(find("btnInventory")->touchable());
    EXPECT_THAT(showMusic(), testing::Contains("studioa1"));
    shot("show-theme");

    hear(Element("fs.th.sc").wrap("fss", score("mia", 64, 4)), 4);
    EXPECT_EQ(textOf("totalScore"), "64");
    EXPECT_EQ(textOf("themeScoreText"), "EXCELLENT");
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
