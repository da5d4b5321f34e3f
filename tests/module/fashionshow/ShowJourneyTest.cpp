#include "module/fashionshow/PoseHereIndicator.h"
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

} // namespace
} // namespace vesko
