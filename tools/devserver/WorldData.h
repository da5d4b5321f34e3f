#pragma once

#include "devserver/Element.h"

#include <deque>
#include <filesystem>
#include <map>
#include <set>

namespace vesko::devserver {

/// A catalogue item.
struct Item {
    int id = 0;
    std::string name;
    /// Its row of the data file: the attributes of "ast", and whatever else a feature wants to know about it.
    Element row;

    /// As "ast".
    Element toElement() const;
};

/// One player's copy of an item.
struct OwnedItem {
    int id = 0;
    const Item* item = nullptr;
    /// 0 for stars, 1 for eCoins.
    int purchaseType = 0;

    /// As "ust".
    Element toElement() const;
};

std::vector<Element> toElements(const std::vector<OwnedItem>& items);

struct Account {
    int id = 0;
    std::string name;
    /// shortDigest() of the password. An account without one is for scripted players, and cannot log in.
    std::string passwordDigest;
    std::string gender = "female";
    bool premium = false;
    int level = 1;
    int stars = 0;
    int ecoins = 0;
    int eye = 1;
    int skin = 1;
    std::vector<OwnedItem> worn;
    /// What it owns besides what it wears.
    std::vector<OwnedItem> inventory;
    std::set<std::string> buddies;
    /// Its row of the data file, for whatever else a feature wants to know about it.
    Element row;

    /// As "usr", standing at that point.
    Element toElement(int x = 0, int y = 0) const;
};

/// Where an avatar stands: at its feet, in room coordinates.
struct Spot {
    int x = 0;
    int y = 0;
};

/// A box of open floor, with nothing standing in front of it that could hide an avatar there.
struct FloorArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct RoomInfo {
    std::string name;
    /// The entry, where a player arrives when nobody stands there.
    int x = 0;
    int y = 0;
    /// Where else players may be put. Without any, everyone arrives at the entry.
    std::vector<FloorArea> floor;

    /// As "rm".
    Element toElement() const;
};

/// Every game server leads to the same rooms.
struct GameServer {
    std::string name;
    int port = 0;
    int freePlaces = 0;
    std::string region;
};

/// What the world consists of. It starts as the data file says, and changes in memory only.
class WorldData {
public:
    /// Throws std::runtime_error when the file cannot be read, or names an item that it does not have.
    explicit WorldData(const std::filesystem::path& file);

    WorldData(const WorldData&) = delete;
    WorldData& operator=(const WorldData&) = delete;

    /// A child of the file's root, for a feature that keeps rows of its own there.
    const Element& section(std::string_view tag) const { return _document.child(tag); }

    /// Null when there is none.
    const Item* findItem(std::string_view name) const;
    Account* findAccount(std::string_view name);

    /// From a row like those of the data file.
    const Item& addItem(const Element& row);
    Account& addAccount(const Element& row);

    /// New copies of these items, each with an id of its own. Throws std::runtime_error for an unknown name.
    OwnedItem issue(std::string_view itemName);
    std::vector<OwnedItem> issueAll(const std::vector<std::string>& itemNames);

    std::deque<Item> items;
    std::map<std::string, Account, std::less<>> accounts;
    std::map<std::string, RoomInfo, std::less<>> rooms;
    std::vector<GameServer> servers;

private:
    Element _document;
    int _lastOwnedId = 0;
};

} // namespace vesko::devserver
