/*
 * Loads the XML data file into servers, rooms, items and accounts, and turns these into the
 * elements that clients are sent. Accounts point to catalogue items through the copies they own,
 * so items must be loaded before accounts and must keep their addresses. Each copy takes its id
 * from one counter, whichever account it goes to.
 */
#include "devserver/WorldData.h"

#include "devserver/Digest.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vesko::devserver {
namespace {

Element readDocument(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    // A file that cannot be opened leaves the text empty, so the result of parse() stands for both
    // kinds of failure.
    std::optional<Element> document = Element::parse(text.str());
    if (!document)
        throw std::runtime_error(fmt::format("{} is missing or is not XML", file.string()));
    return std::move(*document);
}

std::string_view genderFolder(std::string_view code) {
    if (code == "f")
        return "female";
    return code == "m" ? "male" : "uni";
}

} // namespace

Element Item::toElement() const {
    const std::string type = row.attribute("tp");
    const std::string gender = row.attribute("gn", "u");

    Element element("ast");
    element.with("id", id).with("nm", name).with("tp", type).with("gn", gender);
    // A row with gn "f", tp "HAT", nm "cap" and no url of its own gets "/female/HAT/cap.png".
    // Codes other than "f" and "m" lead to "uni".
    element.with("url", row.attribute("url", fmt::format("/{}/{}/{}.png", genderFolder(gender), type, name)));
    element.with("dn", row.attribute("dn", name)).with("des", row.attribute("des"));
    element.with("snm", row.attribute("snm", "null"));
    for (const char* number : {"rar", "pr", "ecp", "lvl", "qt", "dtl", "sdx", "sct", "tmk", "rq", "rps"})
        element.with(number, row.number(number));
    return element.withText(row.text());
}

// The outer id is this copy's own, while the nested "ast" carries the catalogue id, so two copies
// of one item can be told apart. `item` must not be null.
Element OwnedItem::toElement() const {
    Element element("ust");
    element.with("id", id).with("ct", "null").with("qt", 1).with("ivc", 0).with("puc", purchaseType).with("dt", "");
    return element.add(item->toElement());
}

std::vector<Element> toElements(const std::vector<OwnedItem>& items) {
    std::vector<Element> elements;
    for (const OwnedItem& item : items)
        elements.push_back(item.toElement());
    return elements;
}

Element Account::toElement(int x, int y) const {
    Element avatar("ava");
    avatar.with("id", id).with("nm", "user.avatar").with("x", x).with("y", y);
    avatar.with("gn", gender).with("eye", eye).with("st", skin);
    for (const OwnedItem& item : worn)
        avatar.add(item.toElement());

    Element user("usr");
    user.with("id", name).with("gn", gender).with("fb", stars).withFlag("ipm", premium).with("lvl", level);
    user.with("cm", "GUARDIAN_CHAT").with("rot", "all").with("rd", row.attribute("registered", "5/27/2012"));
    for (const char* unset : {"hc", "bm", "rk", "idfn", "idfbn", "petnm"})
        user.with(unset, row.attribute(unset, "null"));
    user.with("petda", "N/A/D").with("petpx", -1).with("petpy", -1);

    user.add(std::move(avatar)).add(Element("cre")).add(Element("uad").withFlag("cta", true));
    return user.add(Element("idci").with("idfyn", "null").with("idfbkn", "null"));
}

Element RoomInfo::toElement() const {
    return Element("rm").with("id", name).add(Element("ast").with("nm", name).with("dn", name).with("tp", "ROOM"));
}

WorldData::WorldData(const std::filesystem::path& file) : _document(readDocument(file)) {
    for (const Element& row : section("servers").children())
        servers.push_back({row.attribute("name"), row.number("port"), row.number("free"), row.attribute("region")});
    for (const Element& row : section("rooms").children()) {
        // The reference is to the entry in the map, so the floor areas added below are kept. A
        // second row with the same name replaces the first, floor included.
        RoomInfo& room = rooms[row.attribute("name")] = {row.attribute("name"), row.number("x"), row.number("y")};
        for (const Element& area : row.children())
            room.floor.push_back(
                {area.number("left"), area.number("top"), area.number("right"), area.number("bottom")});
    }
    // Must come before the accounts: addAccount() issues what they wear and own by name, and
    // issue() throws for an item not loaded yet.
    for (const Element& row : section("items").children())
        addItem(row);
    for (const Element& row : section("accounts").children())
        addAccount(row);
}

// Searches in order of addition, so the first of several items with one name wins. The pointer
// survives later addItem() calls, because a deque does not move its elements when it grows at the
// end.
const Item* WorldData::findItem(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? nullptr : &*found;
}

Account* WorldData::findAccount(std::string_view name) {
    const auto found = accounts.find(name);
    return found == accounts.end() ? nullptr : &found->second;
}

const Item& WorldData::addItem(const Element& row) {
    return items.emplace_back(Item{row.number("id"), row.attribute("nm"), row});
}

// The account is built aside and stored last, so an unknown item name throws before `accounts` is
// touched. A row with a known name overwrites that account in place, and pointers to it stay
// valid.
Account& WorldData::addAccount(const Element& row) {
    Account account;
    account.id = static_cast<int>(accounts.size()) + 1;
    account.name = row.attribute("name");
    if (row.has("password"))
        account.passwordDigest = shortDigest(row.attribute("password"));
    account.gender = row.attribute("gender", account.gender);
    account.premium = row.flag("premium");
    account.level = row.number("level", account.level);
    account.stars = row.number("stars");
    account.ecoins = row.number("ecoins");
    account.eye = row.number("eye", account.eye);
    account.skin = row.number("skin", account.skin);
    account.worn = issueAll(row.words("wears"));
    account.inventory = issueAll(row.words("owns"));
    for (const std::string& buddy : row.words("buddies"))
        account.buddies.insert(buddy);
    account.row = row;
    return accounts[row.attribute("name")] = std::move(account);
}

OwnedItem WorldData::issue(std::string_view itemName) {
    const Item* item = findItem(itemName);
    if (!item)
        throw std::runtime_error(fmt::format("the world has no item \"{}\"", itemName));
    // Counts up before use, so the first copy has id 1. Asking twice for one item gives two ids.
    return {++_lastOwnedId, item};
}

std::vector<OwnedItem> WorldData::issueAll(const std::vector<std::string>& itemNames) {
    std::vector<OwnedItem> copies;
    for (const std::string& name : itemNames)
        copies.push_back(issue(name));
    return copies;
}

} // namespace vesko::devserver
