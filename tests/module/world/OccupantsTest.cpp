/*
 * Who stands in the room is followed from the server's message to the drawn avatar. Player lists,
 * arrivals, departures and changes of look are sent to the client, and present() then compares the
 * world's registry with the sprites on the stage. Much depends on timing: the list can be worked
 * off gradually, art comes by download, and arrivals and other players' new looks wait while a
 * dialog or the loading cover is up. The tests therefore act in the gaps between these steps and
 * check that nobody turns up in the wrong room or after leaving.
 */
#include "client/entity/User.h"
#include "common/DeviceProfile.h"
#include "module/Screens.h"
#include "platform/net/Http.h"
#include "rasteravatarmobile/AvatarUpdate.h"
#include "support/journey/WorldJourney.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using devserver::Element;
using GlobalConst::ROOM_GAMECENTER, GlobalConst::ROOM_SHOP;
using testing::_, testing::Contains, testing::Each, testing::ElementsAre, testing::IsEmpty, testing::Not, testing::Pair;

class Occupants : public WorldJourney {
protected:
    /// Who is in the registry; the room must show exactly these.
    static std::vector<std::string> present() {
        std::vector<std::string> names;
        for (const auto& [name, avatar] : screens::world()->getUserAvatarList()) {
            EXPECT_TRUE(find("avatar_" + name)) << name;
            names.push_back(name);
        }
        // The count catches what the loop cannot: an avatar that is still drawn although the
        // registry has forgotten it.
        const auto shown = std::ranges::count_if(find<Sprite>("room/avatars")->children(), [](const auto& child) {
            return child->name().starts_with("avatar_");
        });
        EXPECT_EQ(shown, std::ssize(names));
        return names;
    }

    void enterUntilTheListIsAnswered() {
        logIn();
        tap("btnEnter");
        require(waitUntil([this] { return !standIn.received("rm.usr.ls").empty(); }));
        // Time for the answer to come in, but too little for the gradual loading to add a second
        // avatar.
        wait(0.05);
    }

    /// A user who looks like `account`, entering the current room.
    void enter(const std::string& name, const std::string& account = "leo") {
        // A copy, so the account it is taken from keeps its name. The newcomer is announced
        // without joining the server as a player.
        devserver::Account look = *standIn.world().findAccount(account);
        look.name = name;
        standIn.push(Element("rm.jn.usr").with("rn", ROOM_GAMECENTER).wrap("usr", look.toElement(600, 600)));
    }

    void leave(const std::string& name) {
        standIn.push(Element("rm.lf.usr").with("id", name).with("rn", ROOM_GAMECENTER));
    }

    /// How often each file whose path holds `part` was fetched since the last call.
    std::map<std::string, int> fetchedSince(std::string_view part) {
        const std::vector<std::string> all = standIn.fetched();
        std::map<std::string, int> counts;
        for (std::size_t index = _fetchesSeen; index < all.size(); ++index) {
            if (all[index].find(part) != std::string::npos)
                ++counts[all[index]];
        }
        // The mark moves past files that did not match too, so asking for "/female/" also uses up
        // the male ones fetched by then.
        _fetchesSeen = all.size();
        return counts;
    }

    void changeLook(const std::string& name, std::string_view room, int skin) {
        // The skin has to be set before the announcement is built from the player, or the message
        // would carry the old look.
        standIn.world().findAccount(name)->skin = skin;
        standIn.push(Element("ava.up").with("ri", room).wrap("usr", standIn.server().findPlayer(name)->toElement()));
        wait(0.1);
    }

    /// The player saves a look of these items, as the wardrobe does when it closes.
    static void dress(StandIn::Player& player, const std::vector<std::string>& items) {
        Element look("ava");
        for (const std::string& item : items)
            look.add(Element("ust").with("id", 0).add(Element("ast").with("nm", item)));
        player->request(Element("ava.sv").add(std::move(look)));
    }

    static std::vector<std::string> wornBy(std::string_view name) {
        std::vector<std::string> items;
        for (const auto& worn : avatarOf(name)->user()->avatar->userAssetsList)
            items.push_back(worn && worn->asset ? worn->asset->name.value_or("") : "");
        return items;
    }

    std::size_t _fetchesSeen = 0;
};

TEST_F(Occupants, TheListLoadsOneByOneAndSkipsWhoeverLeavesMeanwhile) {
    standIn.addPlayer("ann");
    standIn.addPlayer("bob");
    auto cat = standIn.addPlayer("cat");
    enterUntilTheListIsAnswered();
    EXPECT_THAT(present(), ElementsAre("mia"));
    wait(0.2);
    EXPECT_THAT(present(), ElementsAre("ann", "mia"));
    // Bob has not been loaded yet either, so cat is still waiting in the list and must be passed
    // over when the turn comes.
    cat->leaveRoom();
    wait(2);
    EXPECT_THAT(present(), ElementsAre("ann", "bob", "mia"));
}

TEST_F(Occupants, ArrivalsLandApartSoThatEveryoneAndEveryNameShows) {
    standIn.addPlayer("sun");
    enterWorld();
    standIn.addPlayer("kofi");
    const std::vector<std::string> names{"sun", "mia", "kofi"};
    require(waitUntil([&] {
        return std::ranges::all_of(names, [](const std::string& name) {
            const auto avatar = avatarOf(name);
            return avatar && avatar->loaded();
        });
    }));
    wait(0.5);
    shot("occupants-arrivals");
    for (std::size_t one = 0; one < names.size(); ++one) {
        for (std::size_t other = one + 1; other < names.size(); ++other) {
            for (const char* part : {"clickArea", "nameShadow"}) {
                EXPECT_FALSE(
                    boxOf("avatar_" + names[one] + "/" + part).intersects(boxOf("avatar_" + names[other] + "/" + part)))
                    << names[one] << " and " << names[other] << ": " << part;
            }
        }
    }
}

TEST_F(Occupants, AFastDeviceLoadsTheListAtOnce) {
    // Set before logging in, so it holds when the list arrives. After the same short wait that
    // shows just mia in the gradual case, both others are in.
    instance<DeviceProfile>().android = false;
    standIn.addPlayer("ann");
    standIn.addPlayer("bob");
    enterUntilTheListIsAnswered();
    EXPECT_THAT(present(), ElementsAre("ann", "bob", "mia"));
}

TEST_F(Occupants, NobodyFollowsThePlayerIntoTheNextRoom) {
    for (int guest = 0; guest < 15; ++guest)
        standIn.addPlayer("guest" + std::to_string(guest));
    enterUntilTheListIsAnswered();
    // Guests from the list are still to be loaded, and this makes a later joiner wait as well, so
    // both kinds of backlog exist when the room changes.
    engine().showLoading();
    standIn.addPlayer("queued");
    wait(0.2);

    engine().joinRoom(ROOM_SHOP);
    wait(1);
    standIn.addPlayer("shopper", ROOM_SHOP);
    waitInRoom(ROOM_SHOP);
    // A late list naming the room just left; its player must not appear in the shop.
    standIn.push(Element("rm.usr.ls.ok")
                     .wrap("rm", Element("rm").with("id", ROOM_GAMECENTER))
                     .wrap("ul", standIn.server().findPlayer("queued")->toElement()));
    wait(3);
    EXPECT_THAT(present(), ElementsAre("mia", "shopper"));
}

TEST_F(Occupants, JoinersWaitForTheDialogToCloseUnlessTheyLeaveFirst) {
    enterWorld();
    auto old = meet("old");
    engine().showGeneicPanel("A", "B");
    standIn.addPlayer("ann");
    auto bob = standIn.addPlayer("bob");
    wait(0.1);
    bob->close();
    old->leaveRoom();
    wait(0.1);
    // The departure of old takes effect under the dialog, while ann and bob are held back. Bob's
    // closed connection removes him from those waiting.
    EXPECT_THAT(present(), ElementsAre("mia"));
    tap("messagePanel/btn");
    EXPECT_THAT(present(), ElementsAre("ann", "mia"));
}

TEST_F(Occupants, AnAvatarRemovedBeforeItsArtArrivesStaysRemoved) {
    enterWorld();
    const auto user = std::make_shared<User>(*engine().selfUser());
    user->id = "ghost";
    const auto updates = std::make_shared<std::vector<std::string>>();
    engine().addEventListener(EventType::AVATAR_UPDATE, &engine(),
                              [updates](const AvatarUpdateData& data) { updates->push_back(data.avatar->name()); });

    screens::world()->loadAvatar(user);
    // Nothing is waited for between the two calls, so the removal comes while the art is still on
    // its way.
    screens::world()->removeAvatar("ghost");
    wait(1);
    EXPECT_THAT(present(), ElementsAre("mia"));
    screens::world()->loadAvatar(user);
    // Loading the same user twice must give one avatar and one update, and the removed attempt
    // none: "ghost" is listed once.
    screens::world()->loadAvatar(user);
    wait(1);
    EXPECT_THAT(present(), ElementsAre("ghost", "mia"));
    EXPECT_THAT(*updates, ElementsAre("ghost"));
}

TEST_F(Occupants, AvatarsOfOneLookShareTheirFiles) {
    enterWorld();
    EXPECT_THAT(fetchedSince("/female/"), Each(Pair(_, 1))) << "the card and the room's own avatar";
    meet("pip");
    EXPECT_THAT(fetchedSince("/female/"), IsEmpty()) << "the player's avatar already holds the same files";

    enter("max");
    enter("kit");
    wait(1);
    const auto male = fetchedSince("/male/");
    // Each() accepts an empty map, so this check keeps the next one from passing with nothing
    // fetched.
    EXPECT_THAT(male, Not(IsEmpty()));
    EXPECT_THAT(male, Each(Pair(_, 1)));
    EXPECT_TRUE(avatarOf("max")->loaded());
    EXPECT_TRUE(avatarOf("kit")->loaded());
}

TEST_F(Occupants, APlayerWhoLeavesStopsTheDownloadsThatNobodyElseWaitsFor) {
    enterWorld();
    enter("max");
    leave("max");
    wait(1);
    EXPECT_THAT(fetchedSince("/male/"), IsEmpty());
    EXPECT_EQ(http().inFlight(), 0);
    EXPECT_THAT(present(), ElementsAre("mia"));

    // What the one who stays waits for still comes.
    enter("max");
    enter("kit");
    // Max and kit wait for the same files. Dropping max must neither cancel kit's downloads nor
    // start them again.
    leave("max");
    wait(1);
    EXPECT_THAT(fetchedSince("/male/"), Each(Pair(_, 1)));
    EXPECT_THAT(present(), ElementsAre("kit", "mia"));
    EXPECT_TRUE(avatarOf("kit")->loaded());
}

TEST_F(Occupants, ALookChangeRebuildsOthersAndOnlyRecordsTheOwn) {
    enterWorld();
    meet("pip");
    const auto skinOf = [](const char* name) { return avatarOf(name)->user()->avatar->skinTone; };

    changeLook("pip", ROOM_GAMECENTER, 4);
    EXPECT_EQ(skinOf("pip"), 4);
    EXPECT_THAT(present(), ElementsAre("mia", "pip"));
    changeLook("pip", ROOM_SHOP, 5);
    EXPECT_EQ(skinOf("pip"), 4);

    const auto own = avatarOf("mia");
    engine().showLoading();
    changeLook("pip", ROOM_GAMECENTER, 5);
    // Under the loading cover pip's change waits. The player's own is written to selfUser at once,
    // and the avatar in the room stays the same object.
    changeLook("mia", ROOM_GAMECENTER, 5);
    EXPECT_EQ(skinOf("pip"), 4);
    EXPECT_EQ(engine().selfUser()->avatar->skinTone, 5);
    EXPECT_EQ(avatarOf("mia"), own);
}

TEST_F(Occupants, WhatOthersPutOnWhileTheShopIsOpenIsWornOnceItCloses) {
    enterWorld(LEO, ROOM_SHOP);
    auto mia = meet("mia");
    auto pip = meet("pip", {400, 600});
    tap("btnShopRoom");
    require(waitUntil([] { return engine().dialogCount() == 1 && sees("ShopTab"); }));
    const std::vector<std::string> before = wornBy("mia");

    dress(mia, {"girl-hair-03", "girl-top-02", "girl-bottom-01", "girl-shoes-02"});
    // Two looks in a row: the later one must win, with hair 08 and not 03.
    dress(mia, {"girl-hair-08", "girl-top-02", "girl-bottom-01", "girl-shoes-02"});
    dress(pip, {"girl-hair-01", "girl-top-01", "girl-bottom-01", "girl-shoes-01"});
    wait(0.5);
    // Pip has a look waiting when he leaves; applying it later must not bring the avatar back.
    pip->leaveRoom();
    wait(1);
    EXPECT_EQ(wornBy("mia"), before) << "nothing is refitted under the shop";

    tap("btn_close");
    // The avatar may be missing or unloaded while it is refitted, so both are tested before its
    // items are read.
    require(waitUntil([] { return worldIsFree() && avatarOf("mia") && avatarOf("mia")->loaded(); }));
    EXPECT_THAT(wornBy("mia"), ElementsAre("girl-hair-08", "girl-top-02", "girl-bottom-01", "girl-shoes-02"));
    EXPECT_THAT(present(), ElementsAre("leo", "mia")) << "who left meanwhile does not come back";
    shot("occupants-look-after-the-shop");
}

} // namespace
} // namespace vesko
