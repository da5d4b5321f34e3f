#pragma once

#include "common/GlobalConst.h"
#include "module/world/World.h"
#include "rasteravatarmobile/IRasterAvatar.h"
#include "shell/VeskoEngine.h"
#include "support/journey/Journey.h"

namespace vesko {

/// A journey that knows the main road: from the landing page, through the login, into a room.
///
///     enterWorld(LEO, GlobalConst::ROOM_SHOP);
///     auto pip = meet("pip", {700, 600});
///     pip->say("Hello");
///
/// A step that does not get where it should fails the test and ends it.
class WorldJourney : public Journey {
protected:
    struct Login {
        std::string_view name;
        std::string_view password;
    };
    /// The demo accounts. Mia is a premium member and Leo is not.
    static constexpr Login MIA{"mia", "sunshine"};
    static constexpr Login LEO{"leo", "rainbow"};

    using Journey::Journey;

    /// Launches the app unless it runs, and waits until the landing page takes touches.
    void openLandingPage();
    /// Fills the login bar in and presses its button, without waiting for the outcome.
    void submitLogin(const Login& login);
    /// From the start, or from the landing page, to the card.
    void logIn(const Login& login = MIA);
    /// From the start, or from the landing page, to standing in the room. What was sent on the way is forgotten.
    void enterWorld(const Login& login = MIA, std::string_view room = GlobalConst::ROOM_GAMECENTER);
    /// Changes rooms without the map.
    void goTo(std::string_view room);
    /// Until that room is drawn, the player's avatar has its art, and the chat field is settled.
    void waitInRoom(std::string_view room = GlobalConst::ROOM_GAMECENTER);

    /// From the game centre, through the game list, until the show lobby can be hosted from.
    void openShowLobby();
    /// From the lobby: hosts a show with the stand-in's contestants, and starts it.
    void startHostedShow();
    /// As the host, waits for the round's themes and chooses the first one offered.
    void chooseFirstTheme();

    /// A scripted player joins the current room at that point of it, and is waited for until it is shown there.
    StandIn::Player meet(const std::string& name, Point place = {700, 600});

    static IVeskoEngine& engine() { return VeskoEngine::i(); }
    /// Null when that user is not shown. On screen an avatar is called "avatar_NAME".
    static std::shared_ptr<IRasterAvatar> avatarOf(std::string_view name);
    static Point placeOf(std::string_view name);
    /// No cover and no dialog is in the way.
    static bool worldIsFree();
    /// The "txt_dn" of each slot "item0", "item1", ... that is shown, in order.
    static std::vector<std::string> slotNames(int slots = 8);

    static void require(const testing::AssertionResult& result);
};

} // namespace vesko
