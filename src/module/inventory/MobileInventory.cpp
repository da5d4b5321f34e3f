/*
 * Runs the panel in which players browse what they own and try it on a clone of their avatar.
 * Opening is a chain: the panel is built, the clone is made ready, the strips are placed, and the
 * server's item list fills the manager and brings up the dialog. A change of tab passes down
 * through kind and sort order to drawPage(), each step restoring the choice last made below it.
 * Closing a panel that was shown sends the clone's avatar to be saved.
 */
#include "module/inventory/MobileInventory.h"

#include "client/entity/User.h"
#include "client/net/LorvaneClient.h"
#include "display/DisplayConverter.h"
#include "display/UtilM.h"
#include "module/Screens.h"
#include "module/inventory/MobileInventoryAccType.h"
#include "module/inventory/MobileInventoryClothingType.h"
#include "module/inventory/MobileInventoryConfig.h"
#include "module/inventory/MobileInventorySort.h"
#include "module/inventory/MobileInventoryTab.h"
#include "rasteravatarmobile/IRasterAvatar.h"
#include "shell/BuildPanel.h"
#include "shell/VeskoEngine.h"
#include "shell/sound/VcSound.h"
#include "widgets/PanelParts.h"

#include <utility>

namespace vesko {

namespace {

constexpr Point CLONE_PLACE{900, 500};
constexpr Point KIND_STRIP_PLACE{120, 142};
constexpr Point SORT_STRIP_PLACE{25, 210};
constexpr Point TOUCH_AREA{172, 222};
constexpr std::string_view OWNED_ITEMS = "user.inventory";

/// The marks stand in a row from here, in the order luxury, eCoins, limited.
constexpr double FIRST_MARK_X = 13;
constexpr double MARK_STEP = 20;
constexpr double DIMMED = 0.5;

template <class Strip>
std::shared_ptr<Strip> placed(Sprite& panel, Point place, bool visible, auto&&... arguments) {
    auto strip = std::make_shared<Strip>(std::forward<decltype(arguments)>(arguments)...);
    strip->setPosition(place.x, place.y);
    strip->setVisible(visible);
    panel.addChild(strip);
    return strip;
}

} // namespace

void MobileInventory::start() {
    VeskoEngine::i().showLoading(false);
    addEventListener(EventType::SPRITE_GENERATED, this, &MobileInventory::onBuilt);
    buildPanel("Inventory", *this, {this, &MobileInventory::onButton});
}

void MobileInventory::onBuilt() {
    // The event is wanted once; another would open the fitting a second time.
    removeEventListeners(EventType::SPRITE_GENERATED);
    _answer.start();
    _fitting.open(*this, CLONE_PLACE, [this] { onCloneReady(); });
}

void MobileInventory::onCloneReady() {
    _mainTab = std::make_shared<MobileInventoryTab>();
    if (const auto holder = UtilM::getChild<Sprite>(this, "mc_tab"))
        holder->addChild(_mainTab);
    const auto self = VeskoEngine::i().selfUser();
    // Both kind strips stand in the same place, so no more than one may be visible. They start
    // hidden, and onMainTab() shows the one that fits the tab.
    _accType = placed<MobileInventoryAccType>(*this, KIND_STRIP_PLACE, false, self ? self->gender : std::nullopt);
    _clothingType = placed<MobileInventoryClothingType>(*this, KIND_STRIP_PLACE, false);
    _sort = placed<MobileInventorySort>(*this, SORT_STRIP_PLACE, true);
    _slots.attach(*this, PAGE_SIZE, TOUCH_AREA);
    _slots.pressed.add(this, &MobileInventory::onSlot);

    // The connection is kept, so the save at closing goes to the same one that the items came
    // from.
    _connection = VeskoEngine::i().client();
    if (!_connection)
        return;
    _answer.start();
    _connection->addListener(ClientEvent::USER_INVENTORY, this, &MobileInventory::onOwnedItems);
    _connection->requestGetUserInventory(OWNED_ITEMS);
}

void MobileInventory::onOwnedItems(const RecordList<UserAsset>& items) {
    _connection->removeListener(ClientEvent::USER_INVENTORY.tag, this, &MobileInventory::onOwnedItems);
    _answer.stop();

    // What the player wears is owned too, and stands behind the rest.
    RecordList<UserAsset> owned = items;
    if (const auto self = VeskoEngine::i().selfUser()) {
        const auto& worn = self->avatar->userAssetsList;
        owned.insert(owned.end(), worn.begin(), worn.end());
    }
    _items = std::make_unique<MobileInventoryItemManager>(owned);
    // The kinds that the two tabs with a kind strip restore on their first visit, before the
    // player has picked any.
    _savedType = {{std::string(MobileInventoryTab::CLOTHES), "top"}, {std::string(MobileInventoryTab::ACC), "face"}};
    for (const std::string_view subType : MobileInventoryConfig::TYPES)
        _savedSort[std::string(subType)] = MobileInventorySort::NEW;

    IVeskoEngine& engine = VeskoEngine::i();
    engine.hideLoading();
    engine.showDialog(shared(this), false, true);
    // From here on shutDown() also saves the avatar and hands the clone to the engine; a panel
    // closed earlier does neither.
    _open = true;
    engine.dispatchEventWith(EventType::OPEN_INVENTORY);

    // The strips are listened to only now that _items exists, because each change ends in
    // drawPage(), whose drawing reads it.
    _mainTab->addEventListener(TabStrip::CHANGE, this, &MobileInventory::onMainTab);
    _clothingType->addEventListener(TabStrip::CHANGE, this, &MobileInventory::onSubType);
    _accType->addEventListener(TabStrip::CHANGE, this, &MobileInventory::onSubType);
    _sort->addEventListener(TabStrip::CHANGE, this, &MobileInventory::onSort);
    drawPage();
}

std::string MobileInventory::currentSubType() const {
    const std::string& tab = _mainTab->selected();
    if (tab == MobileInventoryTab::CLOTHES)
        return _clothingType->selected();
    if (tab == MobileInventoryTab::ACC)
        return _accType->selected();
    // A tab without a kind strip counts as its own kind.
    return tab;
}

Pager& MobileInventory::currentPager() {
    // There is one pager for each pair of kind and sort order, made at first use. try_emplace
    // leaves an existing one as it is, so coming back to a pair finds the page where it was left.
    return _topIndex.try_emplace({currentSubType(), _sort->selected()}, PAGE_SIZE).first->second;
}

void MobileInventory::onMainTab() {
    const std::string& tab = _mainTab->selected();
    _accType->setVisible(tab == MobileInventoryTab::ACC);
    _clothingType->setVisible(tab == MobileInventoryTab::CLOTHES);
    // Selecting the kind that the tab had last runs the change of kind.
    if (tab == MobileInventoryTab::ACC)
        _accType->setSelected(_savedType[tab]);
    else if (tab == MobileInventoryTab::CLOTHES)
        _clothingType->setSelected(_savedType[tab]);
    else
        onSubType();
}

void MobileInventory::onSubType() {
    const std::string subType = currentSubType();
    _savedType[_mainTab->selected()] = subType;
    // Setting the sort order runs onSort(), which does the drawing, so nothing is drawn here.
    _sort->setSelected(_savedSort[subType]);
}

void MobileInventory::onSort() {
    _savedSort[currentSubType()] = _sort->selected();
    drawPage();
}

void MobileInventory::drawPage() {
    // The drawing may be put off while earlier pictures are still due. drawSlots() therefore reads
    // the tab, kind and order when it runs, not when it was asked for.
    _pictures.drawPage([this] { drawSlots(); });
}

void MobileInventory::drawSlots() {
    // Replaced together with the slots, so that onSlot() picks from the list that is on screen.
    _shown = _items->getList(currentSubType(), _sort->selected());
    showPart(this, "mc_empty", _shown.empty());
    _slots.showPage(currentPager(), _shown.size(), [this](Sprite& slot, const auto& preview, std::size_t index) {
        const MobileInventoryItem& entry = *_shown[index];
        _pictures.show(preview, entry.pathUrl);
        fill(slot, entry);
    });
}

void MobileInventory::fill(Sprite& slot, const MobileInventoryItem& entry) const {
    setPartText(&slot, "txt_dn", entry.displayName);
    double markX = FIRST_MARK_X;
    const std::pair<const char*, bool> marks[] = {
        {"mc_lux", entry.luxury > 0},
        {"mc_ecoin", entry.purchaseType > 0},
        {"mc_limited", entry.limited > 0},
    };
    for (const auto& [mark, shown] : marks) {
        const auto part = UtilM::getChild(&slot, mark);
        if (!part)
            continue;
        part->setVisible(shown);
        if (shown) {
            // Only a visible mark moves the place on, which leaves no gaps: with luxury and
            // limited but no eCoins, the two stand at 13 and 33.
            part->setX(markX);
            markX += MARK_STEP;
        }
    }
    const auto count = UtilM::getChild<Sprite>(&slot, "mc_cnt");
    showPart(&slot, "mc_cnt", entry.cnt > 1);
    setPartText(count, "txt", std::to_string(entry.cnt));
    if (const auto preview = UtilM::getChild(&slot, "mc_preview"))
        preview->setAlpha(isDimmed(entry) ? DIMMED : 1);
}

bool MobileInventory::isDimmed(const MobileInventoryItem& entry) const {
    // A members' item bought with stars waits for its owner's membership.
    const auto self = VeskoEngine::i().selfUser();
    const bool member = self && self->isPremiumMember;
    // All the conditions must hold, so an item with a purchaseType of 1, or one whose asset is not
    // known, is never dimmed. With nobody logged in, the viewer counts as no member.
    return !member && entry.userAsset->purchaseType <= 0 && entry.asset && entry.asset->accessLevel > 0;
}

void MobileInventory::onButton(Event& trigger) {
    VcSound::i().playEffect(VcSound::SfxClick);
    const std::string button = pressedName(trigger);
    if (button == Pager::PREVIOUS || button == Pager::NEXT) {
        // The list chosen, which is not yet the one on screen while its page waits for the pictures before it.
        if (_items && currentPager().turn(button, _items->getList(currentSubType(), _sort->selected()).size()))
            drawPage();
    } else if (button == "btn_close") {
        shutDown();
    }
}

void MobileInventory::onSlot(int slot) {
    VcSound::i().playEffect(VcSound::SfxClick);
    // A tap while another page is on its way would pick from the old one.
    if (!_items || !_fitting.isFree() || _pictures.pageIsWaiting())
        return;
    // The slot counts within the page, and the pager turns it into an index into _shown. A slot
    // that gives no index is ignored.
    const auto index = currentPager().indexOf(slot, _shown.size());
    if (!index)
        return;
    const MobileInventoryItem& entry = *_shown[*index];
    if (isDimmed(entry) || !entry.userAsset || !entry.userAsset->asset)
        return;
    _fitting.tryOn(entry.userAsset);
}

void MobileInventory::shutDown() {
    // Tests and sets the flag in one step, so a call that leads back here during the tear-down
    // returns at once.
    if (std::exchange(_closed, true))
        return;
    // Removing the dialog may drop the last other reference, so this one holds the object until
    // the base shutDown() has run.
    const auto self = shared(this);
    IVeskoEngine& engine = VeskoEngine::i();
    _answer.stop();
    // Fetched before _fitting.close(), because the clone is needed for the save and again for
    // closeInventory() at the end.
    const auto clone = _fitting.clone();
    if (_open && clone && _connection)
        _connection->requestSaveAvatar(*clone->user()->avatar);

    _pictures.dispose();
    for (const std::shared_ptr<TabStrip>& strip :
         std::initializer_list<std::shared_ptr<TabStrip>>{_sort, _accType, _clothingType, _mainTab}) {
        // The strips are still null if the panel is closed before the clone was ready.
        if (strip)
            strip->shutDown();
    }
    engine.removeDialog(this);
    // The clone's textures are its own, and the panel's tear-down would free them.
    _fitting.close();
    DisplayConverter::destroyPanel(this);
    engine.dispatchEventWith(EventType::CLOSE_INVENTORY);
    // After a logout there is no world to come back to.
    if (screens::selfAvatar())
        engine.closeInventory(_open ? clone : nullptr);
    Module::shutDown();
}

} // namespace vesko
