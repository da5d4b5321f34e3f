/*
 * Takes a test from the landing page through the login into a room, and sets up what it meets
 * there. The steps build on one another: enterWorld() calls logIn(), which calls openLandingPage()
 * and submitLogin(), and then waits for the room. Taps and typing go in as a player's would, while
 * the room, the world and the avatars are read straight from the engine. Waits pass through
 * require(), so a step that gets stuck throws instead of letting later steps run on the wrong
 * screen.
 */
#include "support/journey/WorldJourney.h"

#include "client/entity/Room.h"
#include "module/Screens.h"
#include "platform/core/Number.h"
#include "platform/gpu/DisplayEvent.h"
#include "platform/window/NativeOverlay.h"
#include "platform/window/NativeTextField.h"
#include "platform/window/Runtime.h"

namespace vesko {

namespace {

/// Longer than a layout takes to be built, and than the chat field takes to follow its switch.
constexpr double SETTLING = 0.3;

} // namespace

void WorldJourney::require(const testing::AssertionResult& result) {
    // An exception leaves all the nested steps at once, where a gtest ASSERT would return from the
    // current function alone. The result's message, with the scene in it, becomes the text of the
    // failure.
    if (!result)
        throw std::runtime_error(result.message());
}

void WorldJourney::openLandingPage() {
    if (!runtime().root())
        launch();
    require(waitFor("btnLogin"));
    require(waitUntilGone("loadingCover"));
    wait(SETTLING);
}

void WorldJourney::submitLogin(const Login& login) {
    const auto replaceText = [this](std::string_view field, std::string_view text) {
        tap(field);
        // Empties what the field may already hold, for instance from an earlier login, before the
        // new text is typed.
        if (NativeTextField* focused = runtime().overlay().focus())
            focused->setText("");
        type(text);
    };
    tap("btnLogin");
    replaceText("username", login.name);
    replaceText("password", login.password);
    tap("loginBtn");
}

void WorldJourney::logIn(const Login& login) {
    openLandingPage();
    submitLogin(login);
    require(waitFor("btnEnter"));
}

void WorldJourney::enterWorld(const Login& login, std::string_view room) {
    logIn(login);
    tap("btnEnter");
    // Entry is expected to lead to the game centre first, so another room is joined only after the
    // player has arrived there.
    waitInRoom();
    if (room != GlobalConst::ROOM_GAMECENTER)
        goTo(room);
    standIn.clearReceived();
}

void WorldJourney::goTo(std::string_view room) {
    engine().joinRoom(room);
    waitInRoom(room);
}

void WorldJourney::waitInRoom(std::string_view room) {
    // The room's name alone is not enough: the world must be active and the player's own avatar
    // loaded. The null checks come first because room and avatar may both be absent during a
    // change.
    require(waitUntil([room] {
        const auto current = engine().currentRoom();
        const auto own = screens::selfAvatar();
        return current && current->name == room && LorvaneConfig::i().WORLD_ACTIVE() && own && own->loaded();
    }));
    wait(SETTLING);
}

void WorldJourney::openShowLobby() {
    tap("btnPlayGames");
    require(waitFor("btnFashionShow", 10));
    tap("btnFashionShow");
    require(waitFor("hostFashionShow", 10));
}

void WorldJourney::startHostedShow() {
    tap("hostFashionShow");
    // Waits for the button to be touchable, not just in sight as waitFor() would.
    require(waitUntil([] { return find("startButton") && find("startButton")->touchable(); }, 30));
    tap("startButton");
}

void WorldJourney::chooseFirstTheme() {
    require(waitFor("themeSelectionPanel", 120));
    wait(0.5);
    for (const auto& child : reach<Sprite>("themeSelectionPanel")->children()) {
        // Takes the first child that has a touch listener of its own, which passes over mere
        // decoration. It is tapped by position, so it needs no name.
        if (child->visible() && child->touchable() && child->hasEventListener(DisplayEvent::TOUCH)) {
            tap(child->stageBounds().center().x, child->stageBounds().center().y);
            require(waitUntilGone("themeSelectionPanel"));
            return;
        }
    }
    throw std::runtime_error("the theme panel offers nothing to choose");
}

StandIn::Player WorldJourney::meet(const std::string& name, Point place) {
    const auto current = engine().currentRoom();
    if (!current)
        cannotGoOn("the player is in no room to meet " + name + " in");
    // It arrives there: a walk from where the stand-in would put it may be stopped by the floor on the way.
    const std::string roomName = current->name.value_or("");
    devserver::RoomInfo& room = standIn.world().rooms.at(roomName);
    const int x = toInt(place.x);
    const int y = toInt(place.y);
    // The floor shrinks to one point while the player joins, {700, 600, 700, 600} for the default
    // place, and is put back once addPlayer() has stepped the server.
    const std::vector<devserver::FloorArea> floor = std::exchange(room.floor, {{x, y, x, y}});
    StandIn::Player player = standIn.addPlayer(name, roomName);
    room.floor = floor;
    require(waitUntil([&] {
        const auto avatar = avatarOf(name);
        // Compares with the full `place`, while the floor was built from integers. A place such as
        // (700.5, 600) would thus not match, and the wait would run out.
        return avatar && avatar->loaded() && placeOf(name) == place;
    }));
    return player;
}

std::shared_ptr<IRasterAvatar> WorldJourney::avatarOf(std::string_view name) {
    const auto world = screens::world();
    return world ? world->getAvatar(name) : nullptr;
}

Point WorldJourney::placeOf(std::string_view name) {
    const auto avatar = avatarOf(name);
    // NaN equals no number, not even itself, so the position of an absent avatar cannot pass for a
    // real one.
    return avatar ? Point{avatar->x(), avatar->y()} : Point{NOT_A_NUMBER, NOT_A_NUMBER};
}

bool WorldJourney::worldIsFree() {
    return LorvaneConfig::i().WORLD_ACTIVE() && !sees("loadingCover");
}

std::vector<std::string> WorldJourney::slotNames(int slots) {
    std::vector<std::string> names;
    for (int number = 0; number < slots; ++number) {
        const std::string slot = "item" + std::to_string(number);
        // Hidden slots leave no gap: with only item0 and item2 shown, the text of item2 is at
        // index 1.
        if (sees(slot))
            names.push_back(textOf(slot + "/txt_dn"));
    }
    return names;
}

} // namespace vesko
