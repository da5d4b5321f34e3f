/*
 * Declares the keys and the one payload type for notices between a world and its modules. A sender
 * fills the fields that its key calls for, and the rest keep their empty, null or zero defaults.
 * Nothing here ties a key to its fields, so sender and receiver have to agree on them. The current
 * room goes through a setter, which also copies its name into the public room field.
 */
#pragma once

#include "client/entity/Entity.h"
#include "platform/core/Event.h"

#include <any>

namespace vesko {
// Naming these types is enough for the shared pointers below. Code that reads their members has to
// include the full headers, as WorldEvent.cpp does for Room.
struct Quest;
struct Room;
struct UserAsset;
struct UserMedal;
} // namespace vesko

namespace vesko::halloween {

struct UserPartyType;
struct UserTaskData;

/// The notices that a hosting world and its modules exchange. Each fills in the fields that it needs.
class WorldEvent {
public:
    using Key = EventKey<WorldEvent>;

    static constexpr Key BUDDY_ACCEPT{"BUDDY_ACCEPT"};
    static constexpr Key BUDDY_ACCEPTED{"BUDDY_ACCEPTED"};
    static constexpr Key BUDDY_DENY{"BUDDY_DENY"};
    static constexpr Key BUDDY_REMOVE{"BUDDY_REMOVE"};
    static constexpr Key BUDDY_REQUESTED{"BUDDY_REQUESTED"};
    static constexpr Key BUTTON_CLICK{"BUTTON_CLICK"};
    static constexpr Key BUY_ITEM{"BUY_ITEM"};
    static constexpr Key BUY_ITEM_STAR{"BUY_ITEM_STAR"};
    static constexpr Key BUY_ITEM_ECOIN{"BUY_ITEM_ECOIN"};
    static constexpr Key BUY_ITEM_STAR_MULTI{"BUY_ITEM_STAR_MULTI"};
    static constexpr Key BUY_ITEM_ECOIN_MULTI{"BUY_ITEM_ECOIN_MULTI"};
    static constexpr Key FIRST_LANDING{"FIRST_LANDING"};
    static constexpr Key GAINED_ECOIN{"GAINED_ECOIN"};
    static constexpr Key GEM_EARNED{"GEM_EARNED"};
    static constexpr Key GEM_ITEM_EARNED{"GEM_ITEM_EARNED"};
    static constexpr Key GEM_USED{"GEM_USED"};
    static constexpr Key ID_FONE_CLOSE{"ID_FONE_CLOSE"};
    static constexpr Key ID_FONE_OPEN{"ID_FONE_OPEN"};
    static constexpr Key INTRO_END{"INTRO_END"};
    static constexpr Key INTRO_START{"INTRO_START"};
    static constexpr Key INVENTORY_FAVORITE_ADDED{"INVENTORY_FAVORITE_ADDED"};
    static constexpr Key INVENTORY_FAVORITE_REMOVED{"INVENTORY_FAVORITE_REMOVED"};
    static constexpr Key INVENTORY_ITEM_CLICK{"INVENTORY_ITEM_CLICK"};
    // A separate key from BUY_ITEM in spite of the like name; take care which of the two a
    // listener is registered for.
    static constexpr Key ITEM_BUY{"ITEM_BUY"};
    static constexpr Key ITEM_RECEIVED{"ITEM_RECEIVED"};
    static constexpr Key ITEM_CLICK{"ITEM_CLICK"};
    static constexpr Key MEDAL_EARNED{"MEDAL_EARNED"};
    // Separate from MEDAL_EARNED, with a text of its own.
    static constexpr Key MEDAL_GAINED{"MEDAL_GAINED"};
    static constexpr Key MINI_QUEST_COMPLETE{"MINI_QUEST_COMPLETE"};
    static constexpr Key MINI_QUEST_START{"MINI_QUEST_START"};
    static constexpr Key MISSION_COMPLETE{"MISSION_COMPLETE"};
    static constexpr Key MISSION_START{"MISSION_START"};
    static constexpr Key MISSION_PAUSE{"MISSION_PAUSE"};
    static constexpr Key MISSION_RESTART{"MISSION_RESTART"};
    static constexpr Key JOIN_PARTY{"JOIN_PARTY"};
    static constexpr Key OPEN_CATALOG{"OPEN_CATALOG"};
    static constexpr Key PANEL_CLOSE{"PANEL_CLOSE"};
    static constexpr Key PANEL_OPEN{"PANEL_OPEN"};
    static constexpr Key STAR_GAINED{"STAR_GAINED"};
    static constexpr Key USER_LEVEL_UP{"USER_LEVEL_UP"};
    static constexpr Key DIALOG_CLOSE{"DIALOG_CLOSE"};
    // The texts of this key and the next three are spelled differently from their constants, so
    // use the constant and do not write its name out as text.
    static constexpr Key START_GAME{"StartGame"};
    static constexpr Key UPDATE_GAME{"UpdateGame"};
    static constexpr Key END_GAME{"EndGame"};
    static constexpr Key GAME_LOADED{"GameLoaded"};
    static constexpr Key JOIN_ROOM_START{"JOIN_ROOM_START"};
    static constexpr Key JOIN_ROOM{"JOIN_ROOM"};
    static constexpr Key LEAVE_ROOM{"LEAVE_ROOM"};
    static constexpr Key AVATAR_UPDATE{"AVATAR_UPDATE"};
    static constexpr Key ROOM_USER_LEFT{"ROOM_USER_LEFT"};
    static constexpr Key OPEN_INVENTORY{"OPEN_INVENTORY"};
    static constexpr Key CLOSE_INVENTORY{"CLOSE_INVENTORY"};
    static constexpr Key USER_WAVE{"USER_WAVE"};
    static constexpr Key USER_JUMP{"USER_JUMP"};
    static constexpr Key USER_CRY{"USER_CRY"};
    static constexpr Key USER_WINK{"USER_WINK"};
    static constexpr Key BACKGROUND_SOUND_OFF{"BACKGROUND_SOUND_OFF"};
    static constexpr Key BACKGROUND_SOUND_ON{"BACKGROUND_SOUND_ON"};
    static constexpr Key MAIN_UI_VISIBLE{"MAIN_UI_VISIBLE"};
    static constexpr Key WORLD_MAP_LOADED{"WORLD_MAP_LOADED"};
    // Not the same key as DIALOG_CLOSE above.
    static constexpr Key CLOSED_DIALOG{"CLOSED_DIALOG"};
    static constexpr Key OPENED_DIALOG{"OPENED_DIALOG"};
    static constexpr Key ROOM_SCROLL_START{"ROOM_SCROLL_START"};
    static constexpr Key ROOM_SCROLL_END{"ROOM_SCROLL_END"};
    static constexpr Key ENTER_CREATURE_ARENA{"ENTER_CREATURE_ARENA"};

    // Sets only the name; currentRoom stays null until setCurrentRoom is called.
    explicit WorldEvent(OptionalText roomName = {}) : room(std::move(roomName)) {}

    const std::shared_ptr<Room>& currentRoom() const { return _currentRoom; }
    /// A room also sets `room` to its name; none leaves that as it was.
    void setCurrentRoom(std::shared_ptr<Room> current);

    // Zero is also what a receiver sees when the sender set nothing; the same goes for gameScore
    // and scrollPositionX.
    int amount = 0;
    // The receiver must ask for exactly the type that the sender put in, since std::any does no
    // conversion between types. The avatar and the entries of userList follow the same rule.
    std::any asset;
    OptionalText buttonName;
    bool ecoin = false;
    bool fromMap = false;
    // Null unless the sender sets it, like the other shared pointers here, so check before use.
    std::shared_ptr<UserMedal> medal;
    std::shared_ptr<UserTaskData> miniQuest;
    std::shared_ptr<Quest> mission;
    OptionalText panelName;
    OptionalText panelType;
    OptionalText sourcePanelName;
    OptionalText targetUserId;
    std::shared_ptr<UserAsset> userAsset;
    std::shared_ptr<UserPartyType> userParty;
    OptionalText userId;
    // Can be set without a Room, so a name here does not mean that currentRoom has one.
    OptionalText room;
    std::any avatar;
    OptionalText animationType;
    OptionalText gameName;
    int gameScore = 0;
    OptionalText name;
    int scrollPositionX = 0;
    std::vector<std::any> userList;

private:
    // Private so that a new room passes through setCurrentRoom, which updates the name as well.
    std::shared_ptr<Room> _currentRoom;
};

} // namespace vesko::halloween
