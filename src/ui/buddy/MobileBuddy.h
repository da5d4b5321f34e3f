#pragma once

#include "client/entity/Record.h"
#include "shell/Module.h"
#include "ui/buddy/MobileBuddyListItem.h"
#include "widgets/AnswerWait.h"
#include "widgets/Pager.h"
#include "widgets/SlotGrid.h"

#include <map>
#include <optional>
#include <set>

namespace vesko {

class MobileBuddyTab;
class Texture;
struct PreviewPicture;

/// The buddy list: the buddies and open requests on one tab, the ignored players on the other, twelve to a page. The
/// chosen entry shows larger at the side, with what can be done about it. It follows the buddy notices while open.
class MobileBuddy final : public Module {
public:
    static constexpr int PAGE_SIZE = 12;

    void start() override;
    /// In any state: the panel leaves the dialog stack and is torn down, and the listeners go.
    void shutDown() override;

    void onBuddyList(const RecordList<BuddyInfo>& buddies);
    void onBuddyLoggedIn(const std::shared_ptr<BuddyInfo>& buddy);
    void onBuddyLoggedOut(const std::string& username);
    void onBuddyAccepted(const std::shared_ptr<BuddyInfo>& buddy);
    void onBuddyDeleted(const std::string& username);
    void onIgnoreList(const RecordList<IgnoreInfo>& ignored);

    /// Drops the chosen open request here and from the world's list of open requests.
    void onDeclineBuddy();
    /// Only the ignore tab's list loses the name: a removed buddy stays until the server confirms.
    void onRemoveIgnoreUser(const std::string& username);

private:
    void continueWhenBuilt();
    void listen();

    /// The entry of that name, if any, is online or not, and takes its place in the order.
    void showLogin(std::string_view username, int login);
    void showPage();
    void fillCell(int cell, const MobileBuddyListItem& entry);
    void requestPortrait(const std::string& username);
    void onPortrait(const PreviewPicture& picture);
    void onPortraitMissing(const PreviewPicture& picture);

    void select(int cell);
    void clearSelection();
    void showDetails();

    void onButton(Event& event);
    void onTabChange();

    bool onIgnoreTab() const;
    std::vector<MobileBuddyListItem>& shownList();
    /// The first entry of that name; none when the list has none.
    static std::optional<std::size_t> find(const std::vector<MobileBuddyListItem>& list, std::string_view username);

    std::shared_ptr<Sprite> mPanel;
    std::shared_ptr<MobileBuddyTab> mPanelTab;
    std::optional<MobileBuddyListItem> mSelectedBuddy;
    Pager mPager{PAGE_SIZE};
    SlotGrid mCells{this};
    /// Always in order: sorted as it comes, and each change keeps it so, which a removal always does.
    std::vector<MobileBuddyListItem> mBuddyList;
    std::vector<MobileBuddyListItem> mIgnoreList;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> mTextures;
    /// The cells of the page on screen that wait for a portrait, by user name.
    std::multimap<std::string, int, std::less<>> mStackItem;
    std::set<std::string, std::less<>> mPortraitsAsked;
    AnswerWait mAnswer{this, [this] { shutDown(); }};
    bool mShown = false;
};

} // namespace vesko
