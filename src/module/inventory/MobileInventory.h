#pragma once

#include "client/entity/Entity.h"
#include "module/inventory/MobileInventoryItemManager.h"
#include "shell/Module.h"
#include "widgets/AnswerWait.h"
#include "widgets/FittingRoom.h"
#include "widgets/ItemPictures.h"
#include "widgets/Pager.h"
#include "widgets/SlotGrid.h"

#include <map>

namespace vesko {

class LorvaneClient;
class MobileInventoryAccType;
class MobileInventoryClothingType;
class MobileInventorySort;
class MobileInventoryTab;
struct UserAsset;

/// The wardrobe: the player's items eight to a page, by kind and in one of five orders, to try on a clone of the
/// player. Closing it saves what the clone wears as the player's look, and the player appears in it where they stood.
///
/// During one opening each tab comes back to the kind chosen under it last, each kind to its last order, and each
/// kind and order to its last page.
class MobileInventory final : public Module {
public:
    static constexpr int PAGE_SIZE = 8;

    void start() override;
    /// In any state of the opening too.
    void shutDown() override;

private:
    void onBuilt();
    void onCloneReady();
    void onOwnedItems(const RecordList<UserAsset>& items);

    std::string currentSubType() const;
    Pager& currentPager();
    void onMainTab();
    void onSubType();
    void onSort();
    void drawPage();
    void drawSlots();
    void fill(Sprite& slot, const MobileInventoryItem& entry) const;
    bool isDimmed(const MobileInventoryItem& entry) const;

    void onButton(Event& trigger);
    void onSlot(int slot);

    std::shared_ptr<MobileInventoryTab> _mainTab;
    std::shared_ptr<MobileInventoryClothingType> _clothingType;
    std::shared_ptr<MobileInventoryAccType> _accType;
    std::shared_ptr<MobileInventorySort> _sort;
    std::unique_ptr<MobileInventoryItemManager> _items;
    /// What the page on screen shows, for the slots' buttons.
    MobileInventoryItemManager::Entries _shown;

    std::map<std::string, std::string, std::less<>> _savedType;
    std::map<std::string, std::string, std::less<>> _savedSort;
    std::map<std::pair<std::string, std::string>, Pager> _topIndex;

    std::shared_ptr<LorvaneClient> _connection;
    SlotGrid _slots{this};
    ItemPictures _pictures{this, "inventory", ItemPictures::Downloads::Released};
    FittingRoom _fitting{this};
    AnswerWait _answer{this, [this] { shutDown(); }};
    bool _open = false;
    bool _closed = false;
};

} // namespace vesko
