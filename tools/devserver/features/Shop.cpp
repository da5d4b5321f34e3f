/*
 * Sells items from two filtered views of the world's item list and keeps each account's copies
 * split between worn and inventory. A purchase finds the item in the catalogue that the request
 * names, limits the quantity, compares cost with balance, and only then takes the money and
 * delivers the copies. Saving a look pools worn and stored copies and divides them anew, then
 * tells the room. Fallback items can be worn on loan, and their ids are remembered so that they do
 * not end up in an inventory.
 */
#include "devserver/features/Shop.h"

#include "devserver/Server.h"

#include <algorithm>

namespace vesko::devserver {

namespace {

// The two purchase types that deliver() is given to mark bought copies. A lent fallback carries
// STARS as well, though nobody paid for it.
constexpr int STARS = 0;
constexpr int ECOINS = 1;
constexpr int MEMBERS_LEVEL = 2;
constexpr int MOST_AT_ONCE = 99;

bool fits(const Item& item, std::string_view catalogueGender) {
    const std::string gender = item.row.attribute("gn", "u");
    return gender == "u" || gender == catalogueGender;
}

/// An item without a price in eCoins costs as many eCoins as stars, which is what the shop shows.
int ecoinPriceOf(const Item& item) {
    // With a "pr" of 120, an "ecp" of 30 makes the price 30 eCoins, while an "ecp" of 0 makes it
    // 120.
    const int ecoins = item.row.number("ecp");
    return ecoins > 0 ? ecoins : item.row.number("pr");
}

} // namespace

Shop::Shop(Server& server) : Feature(server) {
    for (const std::string& name : server.world().section("defaults").words("items"))
        _defaults.insert(name);
    server.on("ct.gt", this, &Shop::sendCatalogue);
    server.on("us.gt.in", this, &Shop::sendInventory);
    server.on("usr.gfb", this, &Shop::sendBalances);
    server.on("ast.bulk.by", this, &Shop::buyForStars);
    server.on("ast.bulk.sc.by", this, &Shop::buyForEcoins);
    server.on("ava.sv", this, &Shop::saveLook);
}

std::vector<const Item*> Shop::catalogue(std::string_view name) const {
    std::vector<const Item*> items;
    // Without this check an unknown name would be served the boys' items, because the next step
    // tells only the girls' name apart.
    if (name != GIRLS_CATALOGUE && name != BOYS_CATALOGUE)
        return items;
    const std::string_view gender = name == GIRLS_CATALOGUE ? "f" : "m";
    for (const Item& item : _server.world().items) {
        if (item.row.flag("shop") && fits(item, gender))
            items.push_back(&item);
    }
    return items;
}

void Shop::sendCatalogue(Session& session, const Element& request) {
    const std::string name = request.attribute("cn");
    std::vector<Element> items;
    for (const Item* item : catalogue(name))
        items.push_back(item->toElement());
    Element listed("ct");
    for (Element& item : items)
        listed.add(std::move(item));
    session.send(Element("ct.gt.ok").with("cn", name).wrap("ct", std::move(listed)));
}

void Shop::sendInventory(Session& session, const Element& request) {
    const std::string name = request.attribute("ne1");
    std::vector<Element> owned;
    // Worn copies are kept apart and are not listed here. Any other name is still answered, with
    // an empty list.
    if (name == INVENTORY)
        owned = toElements(session.account->inventory);
    session.send(Element("us.gt.in").with("ne1", name).wrap("ua", std::move(owned)));
}

void Shop::sendBalances(Session& session, const Element&) {
    const Account& account = *session.account;
    session.send(Element("usr.gfb.ok").with("sb", account.stars).with("scb", account.ecoins));
}

void Shop::buyForStars(Session& session, const Element& request) {
    const Item* item = itemOnSale(request);
    // An item that the named catalogue does not sell gets no reply, and nothing is charged.
    if (!item)
        return;
    Account& account = *session.account;
    const int quantity = quantityOf(request);
    const int cost = item->row.number("pr") * quantity;
    // Tested before the balance, so a player who lacks both membership and stars is told about the
    // membership.
    if (!account.premium && item->row.number("lvl") >= MEMBERS_LEVEL) {
        session.send(Element("ast.by.unpm").wrap("ast", item->toElement()));
    } else if (account.stars < cost) {
        session.send(Element("ast.by.nef1q").with("ast", item->name).with("bal", account.stars).with("qnt", quantity));
    } else {
        account.stars -= cost;
        deliver(account, *item, quantity, STARS);
        session.send(Element("ast.bulk.by.ok").with("ast", item->name).with("qnt", quantity).with("fb", account.stars));
    }
}

void Shop::buyForEcoins(Session& session, const Element& request) {
    const Item* item = itemOnSale(request);
    if (!item)
        return;
    Account& account = *session.account;
    const int quantity = quantityOf(request);
    const int cost = ecoinPriceOf(*item) * quantity;
    // The name of the reply has to be settled before the deduction: with 100 eCoins and a cost of
    // 60, the 40 left over would look like too few.
    Element reply(account.ecoins < cost ? "ast.sc.by.nef1q" : "ast.sc.bulk.by.ok");
    if (account.ecoins >= cost) {
        account.ecoins -= cost;
        deliver(account, *item, quantity, ECOINS);
    }
    // Filled in last, so that the balance is the one after the purchase, or the untouched one
    // after a refusal.
    reply.with("ast", item->name).with("qnt", quantity).with("bal", account.ecoins).with("stbal", account.stars);
    session.send(reply);
}

void Shop::saveLook(Session& session, const Element& request) {
    Account& account = *session.account;
    // A new look may mix worn and stored copies, so both are searched. Each copy chosen leaves the
    // pool, which keeps one copy from being worn twice, and the rest becomes the inventory. Worn
    // copies come first and so win a search by name.
    std::vector<OwnedItem> pool = account.worn;
    pool.insert(pool.end(), account.inventory.begin(), account.inventory.end());

    // Only what the player owns can be worn, and the fallback items, which are nobody's to keep.
    std::vector<OwnedItem> worn;
    for (const Element& copy : request.child("ava").children()) {
        const int id = copy.number("id");
        const std::string name = copy.child("ast").attribute("nm");
        // The id alone decides when a copy in the pool has it; the name is tried only when none
        // does.
        auto owned = std::ranges::find(pool, id, &OwnedItem::id);
        // A fallback that the player owns as well is worn as their own.
        if (owned == pool.end())
            owned = std::ranges::find(pool, name, [](const OwnedItem& each) { return each.item->name; });
        if (owned != pool.end()) {
            // Copied out before the erase, which makes the iterator invalid.
            worn.push_back(*owned);
            pool.erase(owned);
        } else if (const Item* item = _server.world().findItem(name); item && _defaults.contains(name)) {
            worn.push_back({id, item, STARS});
            _lent.insert(id);
        }
    }
    // A fallback lent for the previous look came into the pool with the worn copies. If it stayed,
    // taking it off would turn it into a possession.
    std::erase_if(pool, [this](const OwnedItem& copy) { return _lent.contains(copy.id); });
    account.worn = std::move(worn);
    account.inventory = std::move(pool);

    session.send(Element("ava.sv.ok"));
    _server.tellRoom(session.room, Element("ava.up").with("ri", session.room).wrap("usr", session.toElement()));
}

const Item* Shop::itemOnSale(const Element& request) const {
    const std::string name = request.attribute("ne2");
    const auto items = catalogue(request.attribute("ne1"));
    const auto found = std::ranges::find(items, name, &Item::name);
    // The list of pointers ends with this call, but the item itself belongs to the world, so the
    // pointer outlives the list.
    return found == items.end() ? nullptr : *found;
}

int Shop::quantityOf(const Element& request) {
    // A missing quantity counts as 1, 0 becomes 1 and 250 becomes 99. A negative one would make
    // the cost negative and raise the balance.
    return std::clamp(request.number("in1", 1), 1, MOST_AT_ONCE);
}

// Checks and charges nothing, so the caller must have taken the price already.
void Shop::deliver(Account& account, const Item& item, int quantity, int purchaseType) {
    for (int copy = 0; copy < quantity; ++copy) {
        OwnedItem bought = _server.world().issue(item.name);
        bought.purchaseType = purchaseType;
        account.inventory.push_back(bought);
    }
}

} // namespace vesko::devserver
