#pragma once

#include "client/entity/Entity.h"
#include "shell/Module.h"
#include "widgets/AnswerWait.h"
#include "widgets/FittingRoom.h"
#include "widgets/ItemPictures.h"
#include "widgets/Pager.h"
#include "widgets/SlotGrid.h"

#include <deque>
#include <map>

namespace vesko {

class LoadedSprite;
class LorvaneClient;
class MobileShopTab;
class ShopClient;
class UserVars;
struct Asset;
struct Catalog;
struct UserAsset;

/// The item shop: one catalogue a page at a time, a clone of the player on which to try things, and the till.
///
/// Every opening is a new shop. It opens behind the loading cover, which it takes down once the catalogue is there, or
/// after waiting in vain for the server.
class MobileShopCatalog final : public Module {
public:
    static constexpr std::string_view CATALOG_GIRL = "DERORUV_OVOVI_GIRL_ASSET_LIST";
    static constexpr std::string_view CATALOG_BOY = "DERORUV_OVOVI_BOY_ASSET_LIST";
    static constexpr int PAGE_SIZE = 8;

    /// The catalogue for a player of that gender.
    static std::string_view catalogFor(const std::optional<std::string>& gender);

    MobileShopCatalog();
    ~MobileShopCatalog() override;

    void start() override;
    /// In any state of the opening too. Leaves none of the shop's panels on the dialog stack.
    void shutDown() override;

private:
    enum class Currency { Stars, Ecoins };

    /// A purchase that the server has not answered yet.
    struct Purchase {
        Currency currency;
        std::string itemName;
        int price;
    };

    void onPanelBuilt();
    void onSlotBuilt();
    void buildNotices();
    void dressClone();
    void onCloneReady();
    void onOwnedItems(const RecordList<UserAsset>& items);
    void onCatalog(const std::shared_ptr<Catalog>& catalog);
    void open(const RecordList<Asset>& items);

    void group(const RecordList<Asset>& items);
    RecordList<Asset> shownGroup() const;
    Pager& shownPager();
    void drawPage();
    void drawSlots();

    void onButton(Event& trigger);
    void onSlot(int slot);
    void showInfo(const Asset& item);
    void buy(Currency currency);

    void onFundUpdate();
    void onBoughtForStars(const std::string& itemName, int quantity, int balance);
    void onBoughtForEcoins(const std::string& itemName, int quantity, int balance, int starBalance);
    void onTooFewStars(const std::string& itemName, int balance, int quantity);
    void onTooFewEcoins(const std::string& itemName, int balance, int starBalance, int quantity);
    /// The oldest unanswered purchase of the item in that currency; none when there is none.
    std::optional<Purchase> answered(Currency currency, const std::string& itemName);
    void lowerBalance(const Purchase& purchase);
    void showNotice(const std::shared_ptr<Sprite>& notice);
    /// The refusal of a purchase, worded and pictured for the currency that was short.
    void showShortOf(Currency currency);

    std::string _catalogName;
    std::shared_ptr<LoadedSprite> _slotSource;
    std::shared_ptr<Sprite> _membersNotice = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> _successNotice = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> _sorryNotice = std::make_shared<Sprite>();

    std::vector<std::string> _tabList;
    std::map<std::string, RecordList<Asset>, std::less<>> _itemList;
    std::map<std::string, Pager, std::less<>> _topIndex;
    std::shared_ptr<Asset> _selectedAsset;
    std::deque<Purchase> _purchases;

    std::shared_ptr<MobileShopTab> _tab;
    std::shared_ptr<UserVars> _funds;
    std::shared_ptr<LorvaneClient> _connection;
    std::unique_ptr<ShopClient> _shopClient;
    SlotGrid _slots{this};
    ItemPictures _pictures{this, "shop", ItemPictures::Downloads::Kept};
    FittingRoom _fitting{this};
    AnswerWait _answer{this, [this] { shutDown(); }};
    bool _closed = false;
};

} // namespace vesko
