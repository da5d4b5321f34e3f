#pragma once

#include "devserver/Feature.h"

#include <set>
#include <string>
#include <vector>

namespace vesko::devserver {

class Element;
struct Account;
struct Item;

/// The two shop catalogues, the players' inventories and balances, purchases for stars and for eCoins, and saving a
/// look, which the player's room is told of.
class Shop final : public Feature {
public:
    static constexpr std::string_view GIRLS_CATALOGUE = "DERORUV_OVOVI_GIRL_ASSET_LIST";
    static constexpr std::string_view BOYS_CATALOGUE = "DERORUV_OVOVI_BOY_ASSET_LIST";
    /// What a request for the owned items names.
    static constexpr std::string_view INVENTORY = "user.inventory";

    explicit Shop(Server& server);

    /// The items that the catalogue of that name sells, in the data file's order; none for an unknown name.
    std::vector<const Item*> catalogue(std::string_view name) const;

private:
    void sendCatalogue(Session& session, const Element& request);
    void sendInventory(Session& session, const Element& request);
    void sendBalances(Session& session, const Element& request);
    void buyForStars(Session& session, const Element& request);
    void buyForEcoins(Session& session, const Element& request);
    void saveLook(Session& session, const Element& request);

    /// Null unless the catalogue sells the item that the request names.
    const Item* itemOnSale(const Element& request) const;
    static int quantityOf(const Element& request);
    void deliver(Account& account, const Item& item, int quantity, int purchaseType);

    /// The items that an avatar falls back on. They may be worn without being owned.
    std::set<std::string, std::less<>> _defaults;
    /// The copies of fallback items that players have worn. Taken off, they are gone.
    std::set<int> _lent;
};

} // namespace vesko::devserver
