/*
 * Runs the shop panel from building to closing. Opening is a chain in which each step starts the
 * next: the panel, its slots, the notices, the clone, the owned items and then the catalog, which
 * ends in open. From there the chosen tab and its pager decide what drawSlots shows, and a pressed
 * slot sets the _selectedAsset that buy works on. A purchase waits in _purchases until the
 * server's answer takes it out.
 */
#include "module/shop/MobileShopCatalog.h"

#include "client/entity/Catalog.h"
#include "client/entity/User.h"
#include "client/net/LorvaneClient.h"
#include "client/shop/ShopClient.h"
#include "common/util/PriceUtil.h"
#include "display/DisplayConverter.h"
#include "display/UtilM.h"
#include "module/shop/MobileShopConfig.h"
#include "module/shop/MobileShopTab.h"
#include "module/uservar/UserVars.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "shell/BuildPanel.h"
#include "shell/VeskoEngine.h"
#include "shell/sound/VcSound.h"
#include "widgets/PanelParts.h"

#include <algorithm>

namespace vesko {

namespace {

/// The notices are built one after the other, so that the cover keeps turning.
constexpr double NOTICE_STEP = 0.2;
constexpr double AFTER_NOTICES = 1;

constexpr Point CLONE_PLACE{890, 360};
// Slots fill rows from the left: number 5 would have column 5 % 4 = 1 and row 5 / 4 = 1, so x is
// 25 + 170 = 195 and y is 191 + 260 = 451.
constexpr double SLOT_LEFT = 25;
constexpr double SLOT_STEP_X = 170;
constexpr double SLOT_TOP = 191;
constexpr double SLOT_STEP_Y = 260;
constexpr int SLOTS_PER_ROW = 4;
// Four less than each slot step, 170 and 260, so the touch areas of neighbours do not overlap.
constexpr Point TOUCH_AREA{166, 256};

/// From this access level on, an item bought with stars is for members only.
constexpr int MEMBERS_LEVEL = 2;
constexpr std::string_view OWNED_ITEMS = "user.inventory";

constexpr std::string_view NOT_ENOUGH_STARS = "Sorry!\nYou do not have enough stars!";
constexpr std::string_view NOT_ENOUGH_ECOINS = "Sorry!\nYou do not have enough eCoins!";

int starPriceOf(const Asset& item) {
    return item.price;
}

// An item without an eCoin price of its own costs its plain price: price 50 with ecoinPrice 0
// gives 50, with ecoinPrice 20 it gives 20.
int ecoinPriceOf(const Asset& item) {
    return item.ecoinPrice > 0 ? item.ecoinPrice : item.price;
}

std::shared_ptr<TextField> fieldOf(Weak<Sprite> container, std::string_view name) {
    return UtilM::getChild<TextField>(container.get(), name);
}

} // namespace

MobileShopCatalog::MobileShopCatalog() = default;
MobileShopCatalog::~MobileShopCatalog() = default;

std::string_view MobileShopCatalog::catalogFor(const std::optional<std::string>& gender) {
    // Only the exact text "female" gives the girls' catalog; no gender or another text gives the
    // boys'.
    return gender == "female" ? CATALOG_GIRL : CATALOG_BOY;
}

void MobileShopCatalog::start() {
    IVeskoEngine& engine = VeskoEngine::i();
    engine.showLoading(false);
    const auto self = engine.selfUser();
    _catalogName = catalogFor(self ? self->gender : std::nullopt);
    // Started here and again before each request of the opening chain; open and shutDown stop it.
    _answer.start();
    addEventListener(EventType::SPRITE_GENERATED, this, &MobileShopCatalog::onPanelBuilt);
    buildPanel("ShopCatalog", *this, {this, &MobileShopCatalog::onButton});
}

void MobileShopCatalog::onPanelBuilt() {
    removeEventListeners(EventType::SPRITE_GENERATED);
    setPartText(this, "txt_myEcoin", "");
    setPartText(this, "txt_myStar", "");
    _slotSource = DisplayConverter::reCreateSprite("ShopCatalogSlot");
    _slotSource->addEventListener(EventType::SPRITE_GENERATED, this, &MobileShopCatalog::onSlotBuilt);
}

void MobileShopCatalog::onSlotBuilt() {
    _slotSource->removeEventListeners(this);
    for (int number = 0; number < PAGE_SIZE; ++number) {
        // The loaded sprite itself serves as slot 0 and is the source of the copies for the
        // others.
        const std::shared_ptr<LoadedSprite> slot = number == 0 ? _slotSource : _slotSource->copySprite();
        slot->setName(SlotGrid::slotName(number));
        slot->setPosition(SLOT_LEFT + SLOT_STEP_X * (number % SLOTS_PER_ROW),
                          SLOT_TOP + SLOT_STEP_Y * (number / SLOTS_PER_ROW));
        addChild(slot);
    }
    buildNotices();
}

// Builds the three notices in turn and then moves on to the clone. Counted from the first, the
// second starts at 0.2, the third at 0.4 and dressClone at 1.4. No step waits for a notice to
// finish, so one can still be pending in shutDown.
void MobileShopCatalog::buildNotices() {
    const TriggerHandler onButton{this, &MobileShopCatalog::onButton};
    buildPanel("PM", *_membersNotice, onButton);
    frameClock().delayCall(this, NOTICE_STEP, [this, onButton] {
        buildPanel("Congraturation", *_successNotice, onButton);
        frameClock().delayCall(this, NOTICE_STEP, [this, onButton] {
            buildPanel("Sorry", *_sorryNotice, onButton);
            frameClock().delayCall(this, AFTER_NOTICES, [this] { dressClone(); });
        });
    });
}

void MobileShopCatalog::dressClone() {
    showPart(this, "mc_buyInfo", false);
    _fitting.open(*this, CLONE_PLACE, [this] { onCloneReady(); });
    // Made and started once, so a further call asks for fresh balances without adding a second
    // listener.
    if (!_funds) {
        _funds = std::make_shared<UserVars>();
        _funds->addEventListener(UserVars::EVENT_FUND_UPDATE, this, &MobileShopCatalog::onFundUpdate);
        _funds->start();
    }
    _funds->update();
}

void MobileShopCatalog::onCloneReady() {
    _connection = VeskoEngine::i().client();
    // The steps that follow use _connection without a check, so the chain goes on only with a
    // client.
    if (!_connection)
        return;
    _answer.start();
    _connection->addListener(ClientEvent::USER_INVENTORY, this, &MobileShopCatalog::onOwnedItems);
    _connection->requestGetUserInventory(OWNED_ITEMS);
}

// The owned items themselves are not read; their arrival is the signal to ask for the catalog.
void MobileShopCatalog::onOwnedItems(const RecordList<UserAsset>& /*items*/) {
    _connection->removeListener(ClientEvent::USER_INVENTORY.tag, this, &MobileShopCatalog::onOwnedItems);
    _answer.start();
    _connection->addListener(ClientEvent::GET_CATALOG_OK, this, &MobileShopCatalog::onCatalog);
    _connection->requestGetCatalog(_catalogName);
}

void MobileShopCatalog::onCatalog(const std::shared_ptr<Catalog>& catalog) {
    _connection->removeListener(ClientEvent::GET_CATALOG_OK.tag, this, &MobileShopCatalog::onCatalog);
    // Without a catalog the shop opens on an empty list, and drawSlots then shows mc_empty.
    open(catalog ? catalog->assetsList : RecordList<Asset>());
}

// Puts the shop on screen and connects it. The order matters: group fills the _tabList that the
// tab strip is made from, and both the strip and the slots have to be in place before the first
// drawPage.
void MobileShopCatalog::open(const RecordList<Asset>& items) {
    _answer.stop();
    IVeskoEngine& engine = VeskoEngine::i();
    engine.hideLoading();
    engine.showDialog(shared(this), false, true);

    group(items);
    _tab = std::make_shared<MobileShopTab>(_tabList);
    if (const auto holder = UtilM::getChild<Sprite>(this, "mc_tab"))
        holder->addChild(_tab);
    _tab->addEventListener(TabStrip::CHANGE, this, &MobileShopCatalog::drawPage);
    _slots.attach(*this, PAGE_SIZE, TOUCH_AREA);
    _slots.pressed.add(this, &MobileShopCatalog::onSlot);

    _shopClient = std::make_unique<ShopClient>(_connection);
    _shopClient->addListener(ShopServerEvent::BUY_BULK_ASSET_OK, this, &MobileShopCatalog::onBoughtForStars);
    _shopClient->addListener(ShopServerEvent::BUY_ASSET_NOT_ENOUGH_FUNDS_WITH_BALANCE_QUANTITY, this,
                             &MobileShopCatalog::onTooFewStars);
    _shopClient->addListener(ShopServerEvent::GREEN_STAR_BUY_BULK_ASSET_OK, this,
                             &MobileShopCatalog::onBoughtForEcoins);
    _shopClient->addListener(ShopServerEvent::GREEN_STAR_BUY_ASSET_NOT_ENOUGH_FUNDS_WITH_BALANCE_QUANTITY, this,
                             &MobileShopCatalog::onTooFewEcoins);
    drawPage();
}

// Sorts the items into tabs by the name that getType gives for their type. Tabs stand in order of
// first appearance: items of A, B, A give the tabs A and B, with two items under A.
void MobileShopCatalog::group(const RecordList<Asset>& items) {
    for (const auto& item : items) {
        // Null entries are dropped here, as drawSlots and onSlot dereference what they find.
        if (!item)
            continue;
        const std::string name(MobileShopConfig::getType(item->type.value_or("")));
        // Tested before _itemList[name] below creates the entry; the other way round no tab would
        // be added.
        if (!_itemList.contains(name)) {
            _tabList.push_back(name);
            _topIndex.emplace(name, Pager(PAGE_SIZE));
        }
        _itemList[name].push_back(item);
    }
}

RecordList<Asset> MobileShopCatalog::shownGroup() const {
    const auto found = _tab ? _itemList.find(_tab->selected()) : _itemList.end();
    return found == _itemList.end() ? RecordList<Asset>() : found->second;
}

// Each tab has its own pager, so going back to a tab finds the page it was left on.
Pager& MobileShopCatalog::shownPager() {
    return _topIndex.try_emplace(_tab ? _tab->selected() : std::string(), PAGE_SIZE).first->second;
}

void MobileShopCatalog::drawPage() {
    _pictures.drawPage([this] { drawSlots(); });
}

void MobileShopCatalog::drawSlots() {
    showPart(this, "mc_new", false);
    const RecordList<Asset> items = shownGroup();
    showPart(this, "mc_empty", items.empty());
    _slots.showPage(shownPager(), items.size(), [&](Sprite& slot, const auto& preview, std::size_t index) {
        const Asset& item = *items[index];
        // Compared by name and not by pointer, so another record of the same item carries the mark
        // too.
        showPart(&slot, "mc_focus", _selectedAsset && _selectedAsset->name == item.name);
        showPart(&slot, "mc_pm", item.accessLevel >= MEMBERS_LEVEL);
        _pictures.show(preview, item.pathUrl.value_or(""));
        setPartText(&slot, "txt_dn", item.displayName.value_or(""));
        setPartText(&slot, "txt_ecoin", std::to_string(ecoinPriceOf(item)));
        setPartText(&slot, "txt_star", std::to_string(starPriceOf(item)));
    });
}

void MobileShopCatalog::onButton(Event& trigger) {
    VcSound::i().playEffect(VcSound::SfxClick);
    const std::string button = pressedName(trigger);
    if (button == Pager::PREVIOUS || button == Pager::NEXT) {
        if (shownPager().turn(button, shownGroup().size()))
            drawPage();
    } else if (button == "btn_buy_star") {
        buy(Currency::Stars);
    } else if (button == "btn_buy_ecoin") {
        buy(Currency::Ecoins);
    } else if (button == "btn_ok") {
        VeskoEngine::i().hideDialog(false);
    } else if (button == "btn_close") {
        shutDown();
    }
}

void MobileShopCatalog::onSlot(int slot) {
    VcSound::i().playEffect(VcSound::SfxClick);
    // One fitting at a time, and nothing is queued. A press while another page is on its way would choose from the
    // page that is not shown yet.
    if (!_fitting.isFree() || _pictures.pageIsWaiting())
        return;
    for (int number = 0; number < PAGE_SIZE; ++number)
        showPart(_slots.slot(number), "mc_focus", number == slot);
    const RecordList<Asset> items = shownGroup();
    const auto index = shownPager().indexOf(slot, items.size());
    // A slot past the last item has no index; the info panel is hidden and nothing is tried on.
    if (!index) {
        showPart(this, "mc_buyInfo", false);
        return;
    }
    _selectedAsset = items[*index];
    showInfo(*_selectedAsset);
    const auto copy = UserAsset::make();
    copy->asset = _selectedAsset;
    _fitting.tryOn(copy);
}

void MobileShopCatalog::showInfo(const Asset& item) {
    const auto info = UtilM::getChild<Sprite>(this, "mc_buyInfo");
    showPart(this, "mc_buyInfo", true);
    setPartText(info, "txt_dn", item.displayName.value_or(""));
    setPartText(info, "txt_des", item.description.value_or(""));
    setPartText(info, "txt_star", std::to_string(starPriceOf(item)));
    setPartText(info, "txt_ecoin", std::to_string(ecoinPriceOf(item)));
}

// Asks the server to sell one of the chosen item and notes the purchase with its price. The answer
// is matched against that note, and the noted price is what the shown balance goes down by.
void MobileShopCatalog::buy(Currency currency) {
    if (!_selectedAsset || !_shopClient)
        return;
    const Asset& item = *_selectedAsset;
    const std::string name = item.name.value_or("");
    if (currency == Currency::Stars) {
        const auto self = VeskoEngine::i().selfUser();
        // An unknown user counts as a non-member. At level 2 a non-member gets the notice and no
        // request goes out; at level 1 the request is made.
        if ((!self || !self->isPremiumMember) && item.accessLevel >= MEMBERS_LEVEL) {
            showNotice(_membersNotice);
            return;
        }
        _shopClient->requestBuyBulkAsset(_catalogName, name, 1);
        _purchases.push_back({currency, name, starPriceOf(item)});
    } else {
        // Members' items may be bought with eCoins.
        _shopClient->requestBuyBulkAssetWithGreenStar(_catalogName, name, 1);
        _purchases.push_back({currency, name, ecoinPriceOf(item)});
    }
}

void MobileShopCatalog::onFundUpdate() {
    // Keeps a late update away from the text fields of a destroyed panel.
    if (_closed || !_funds)
        return;
    PriceUtil::onShowPrice(fieldOf(this, "txt_myEcoin"), _funds->eCoinBalance());
    PriceUtil::onShowPrice(fieldOf(this, "txt_myStar"), _funds->starBalance());
}

// The balance in the answer is not read; the shown one goes down by the noted price, or stays when
// no purchase was noted.
void MobileShopCatalog::onBoughtForStars(const std::string& itemName, int /*quantity*/, int /*balance*/) {
    const auto purchase = answered(Currency::Stars, itemName);
    showNotice(_successNotice);
    if (purchase)
        lowerBalance(*purchase);
}

void MobileShopCatalog::onBoughtForEcoins(const std::string& itemName, int /*quantity*/, int /*balance*/,
                                          int /*starBalance*/) {
    const auto purchase = answered(Currency::Ecoins, itemName);
    showNotice(_successNotice);
    if (purchase)
        lowerBalance(*purchase);
}

// Takes the refused purchase off the list, so that it cannot be paired with a later answer. The
// shown balance stays.
void MobileShopCatalog::onTooFewStars(const std::string& itemName, int /*balance*/, int /*quantity*/) {
    answered(Currency::Stars, itemName);
    showShortOf(Currency::Stars);
}

void MobileShopCatalog::onTooFewEcoins(const std::string& itemName, int /*balance*/, int /*starBalance*/,
                                       int /*quantity*/) {
    answered(Currency::Ecoins, itemName);
    showShortOf(Currency::Ecoins);
}

// One notice serves both currencies, so the text and both icons are set each time; otherwise the
// previous shortage would show through.
void MobileShopCatalog::showShortOf(Currency currency) {
    const bool stars = currency == Currency::Stars;
    setPartText(_sorryNotice, "txt", stars ? NOT_ENOUGH_STARS : NOT_ENOUGH_ECOINS);
    showPart(_sorryNotice, "mc_star", stars);
    showPart(_sorryNotice, "mc_ecoin", !stars);
    showNotice(_sorryNotice);
}

// Finds the purchase that an answer belongs to and takes it off the list: first an exact match,
// then the oldest in that currency, then none. With stars for "hat", eCoins for "cap" and stars
// for "bag" waiting, a stars answer for "bag" takes the third, and one for an unlisted name takes
// "hat".
std::optional<MobileShopCatalog::Purchase> MobileShopCatalog::answered(Currency currency, const std::string& itemName) {
    const auto matches = [&](const Purchase& purchase) {
        return purchase.currency == currency && purchase.itemName == itemName;
    };
    auto found = std::ranges::find_if(_purchases, matches);
    if (found == _purchases.end())
        found = std::ranges::find(_purchases, currency, &Purchase::currency);
    if (found == _purchases.end())
        return std::nullopt;
    const Purchase purchase = *found;
    _purchases.erase(found);
    return purchase;
}

// Works from the number on screen: "1,250" loses its comma and reads as 1250, and a price of 30
// leaves 1220.
void MobileShopCatalog::lowerBalance(const Purchase& purchase) {
    const auto field = fieldOf(this, purchase.currency == Currency::Stars ? "txt_myStar" : "txt_myEcoin");
    if (!field)
        return;
    std::string shown = field->text();
    std::erase(shown, ',');
    PriceUtil::onShowPrice(field, toInt(shown) - purchase.price);
}

void MobileShopCatalog::showNotice(const std::shared_ptr<Sprite>& notice) {
    VeskoEngine::i().showDialog(notice, true, true);
}

void MobileShopCatalog::shutDown() {
    // The mark is set in the same step as the test, so a second or nested call returns here.
    if (std::exchange(_closed, true))
        return;
    // Keeps the shop alive to the end of this method, even if removeDialog gives up the last other
    // owner.
    const auto self = shared(this);
    IVeskoEngine& engine = VeskoEngine::i();
    _answer.stop();
    for (const auto& notice : {_membersNotice, _successNotice, _sorryNotice})
        engine.removeDialog(notice.get());
    engine.removeDialog(this);

    _pictures.dispose();
    _fitting.close();
    if (const auto tab = std::exchange(_tab, nullptr))
        tab->shutDown();
    DisplayConverter::destroyPanel(this);
    for (const auto& notice : {_successNotice, _sorryNotice, _membersNotice}) {
        // A notice may still be being built when the shop closes early.
        notice->cancelPending();
        DisplayConverter::destroyPanel(notice);
    }
    _shopClient = nullptr;
    _slotSource = nullptr;
    Module::shutDown();
}

} // namespace vesko
