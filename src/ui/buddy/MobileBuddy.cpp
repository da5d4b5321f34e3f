/*
 * Shows buddies, open requests and ignored players as a paged grid with a detail area at the side.
 * Start builds a hidden panel, waits for its parts, then registers the listeners and asks the
 * server for both lists; the first buddy list makes the screen visible. Server notices change
 * mBuddyList or mIgnoreList, and showPage redraws the grid from whichever list the tab selects.
 * Portraits arrive later and are put into the cells that wait for them.
 */
#include "ui/buddy/MobileBuddy.h"

#include "client/entity/BuddyInfo.h"
#include "client/entity/IgnoreInfo.h"
#include "client/net/ClientEvent.h"
#include "client/net/LorvaneClient.h"
#include "common/LorvaneConfig.h"
#include "common/util/ArrayUtil.h"
#include "display/UtilM.h"
#include "platform/bitmap/Bitmap.h"
#include "platform/core/FrameClock.h"
#include "platform/gpu/Texture.h"
#include "shell/BuildPanel.h"
#include "shell/VeskoEngine.h"
#include "shell/preview/BuddyImageLoader.h"
#include "shell/sound/VcSound.h"
#include "ui/buddy/MobileBuddyTab.h"
#include "widgets/PanelParts.h"

namespace vesko {

namespace {

/// Lets the cover be drawn, and then waits in steps of this until the layout is built.
constexpr double BUILD_WAIT = 1;
constexpr Point CELL_SIZE{164, 176};

constexpr std::string_view ACCEPT = "btn_accept";
constexpr std::string_view DECLINE = "btn_decline";
constexpr std::string_view GOTO = "btn_goto";
constexpr std::string_view REMOVE = "btn_remove";

} // namespace

void MobileBuddy::start() {
    VeskoEngine::i().showLoading(false);
    // The engine puts the screen on the stage at once; the half-filled panel must not show through the cover.
    setVisible(false);
    mPanel = addNew<Sprite>();
    buildPanel("Buddy", *mPanel, {this, &MobileBuddy::onButton});
    frameClock().delayCall(this, BUILD_WAIT, [this] { continueWhenBuilt(); });
}

// Looks again after each BUILD_WAIT until the accept button exists in the panel. The tab strip,
// the buttons and the cells are all looked up or attached below, so none of that may run earlier.
void MobileBuddy::continueWhenBuilt() {
    if (!UtilM::getChild(mPanel, ACCEPT)) {
        frameClock().delayCall(this, BUILD_WAIT, [this] { continueWhenBuilt(); });
        return;
    }
    for (const std::string_view button : {ACCEPT, DECLINE, GOTO, REMOVE})
        showPart(mPanel, button, false);

    if (const auto holder = UtilM::getChild<Sprite>(mPanel, "mc_tab")) {
        mPanelTab = holder->addNew<MobileBuddyTab>();
        mPanelTab->addEventListener(TabStrip::CHANGE, this, &MobileBuddy::onTabChange);
    }
    clearSelection();
    listen();

    mCells.attach(*mPanel, PAGE_SIZE, CELL_SIZE);
    mCells.pressed.add(this, &MobileBuddy::select);

    // Comes after listen, so that the handlers are in place before an answer can arrive.
    if (const auto client = VeskoEngine::i().client()) {
        client->requestIgnoreList();
        client->requestListBuddy();
    }
    // Runs until onBuddyList stops it; its callback closes the screen. It is started without a
    // client too, when no request has gone out.
    mAnswer.start();
}

void MobileBuddy::listen() {
    const auto client = VeskoEngine::i().client();
    if (!client)
        return;
    client->addListener(ClientEvent::BUDDY_LIST, this, &MobileBuddy::onBuddyList);
    client->addListener(ClientEvent::BUDDY_LOGGED_IN, this, &MobileBuddy::onBuddyLoggedIn);
    client->addListener(ClientEvent::BUDDY_LOGGED_OUT, this, &MobileBuddy::onBuddyLoggedOut);
    client->addListener(ClientEvent::BUDDY_REQUEST_ACCEPTED, this, &MobileBuddy::onBuddyAccepted);
    client->addListener(ClientEvent::BUDDY_DELETED, this, &MobileBuddy::onBuddyDeleted);
    client->addListener(ClientEvent::IGNORE_LIST, this, &MobileBuddy::onIgnoreList);
}

void MobileBuddy::onBuddyList(const RecordList<BuddyInfo>& buddies) {
    mBuddyList.clear();
    for (const auto& buddy : buddies)
        mBuddyList.emplace_back(buddy.get());
    // Open requests come from LorvaneConfig and not with the server's list, so they are added
    // again each time the list is rebuilt.
    for (const std::string& name : LorvaneConfig::i().BUDDY_REQUESTED)
        mBuddyList.push_back(MobileBuddyListItem::request(name));
    MobileBuddyListItem::sort(mBuddyList);
    showPage();

    mAnswer.stop();
    VeskoEngine::i().hideLoading();
    // True only for the first list since start. Later lists redraw the page but do not open the
    // dialog a second time.
    if (!std::exchange(mShown, true)) {
        setVisible(true);
        VeskoEngine::i().showDialog(shared(this), false, false);
    }
}

void MobileBuddy::onBuddyLoggedIn(const std::shared_ptr<BuddyInfo>& buddy) {
    if (buddy && buddy->username)
        showLogin(*buddy->username, 1);
    else
        showPage();
}

void MobileBuddy::onBuddyLoggedOut(const std::string& username) {
    showLogin(username, 0);
}

// A name that is not in the list changes nothing but still redraws. The index from find is not to
// be used after place, which may have moved the entry.
void MobileBuddy::showLogin(std::string_view username, int login) {
    if (const auto entry = find(mBuddyList, username)) {
        mBuddyList[*entry].login = login;
        MobileBuddyListItem::place(mBuddyList, *entry);
    }
    showPage();
}

void MobileBuddy::onBuddyAccepted(const std::shared_ptr<BuddyInfo>&) {
    // The world tells the player and forgets the open request; the entry changes at the next buddy list.
}

void MobileBuddy::onBuddyDeleted(const std::string& username) {
    if (const auto entry = find(mBuddyList, username))
        mBuddyList.erase(mBuddyList.begin() + static_cast<std::ptrdiff_t>(*entry));
    showPage();
}

// Only stores the list; it is drawn by the next showPage, for instance when the tab changes.
void MobileBuddy::onIgnoreList(const RecordList<IgnoreInfo>& ignored) {
    mIgnoreList.clear();
    for (const auto& player : ignored) {
        if (player)
            mIgnoreList.push_back(MobileBuddyListItem::ignored(*player));
    }
}

void MobileBuddy::onDeclineBuddy() {
    if (!mSelectedBuddy)
        return;
    const std::string name = mSelectedBuddy->username();
    if (const auto entry = find(mBuddyList, name))
        mBuddyList.erase(mBuddyList.begin() + static_cast<std::ptrdiff_t>(*entry));
    // Without this the next buddy list would bring the declined request back, since onBuddyList
    // reads the open requests from here.
    ArrayUtil::remove(LorvaneConfig::i().BUDDY_REQUESTED, name);
    showPage();
}

void MobileBuddy::onRemoveIgnoreUser(const std::string& username) {
    if (const auto entry = find(mIgnoreList, username))
        mIgnoreList.erase(mIgnoreList.begin() + static_cast<std::ptrdiff_t>(*entry));
    showPage();
}

// Redraws the whole grid from the list on show, and does nothing once shutDown has taken the
// panel. With 14 entries the second page shows entries 12 and 13 in cells 0 and 1 and hides the
// other ten cells.
void MobileBuddy::showPage() {
    if (!mPanel)
        return;
    const std::vector<MobileBuddyListItem>& list = shownList();
    mPager.showArrows(*mPanel, list.size());
    // Each tab has its own notice for an empty list. At most the selected tab's notice shows, and
    // none does without a tab strip.
    for (const std::string_view tab : MobileBuddyTab::INFOS)
        showPart(mPanel, "mc_empty_" + std::string(tab), list.empty() && mPanelTab && mPanelTab->selected() == tab);
    // The waiting cells belong to the page that was on screen before. Left in place, they would
    // let a late portrait land in a cell that now shows someone else.
    mStackItem.clear();
    for (int cell = 0; cell < PAGE_SIZE; ++cell) {
        const auto index = mPager.indexOf(cell, list.size());
        mCells.show(cell, index.has_value());
        if (index)
            fillCell(cell, list[*index]);
    }
    for (const auto& [username, cell] : mStackItem)
        requestPortrait(username);
}

void MobileBuddy::fillCell(int cell, const MobileBuddyListItem& entry) {
    const auto slot = mCells.slot(cell);
    if (!slot)
        return;
    const auto portrait = mTextures.find(entry.username());
    // Cells are reused from page to page, so an entry without a portrait is given null here
    // instead of keeping the picture of the entry before it.
    showCentred(UtilM::getChild<Sprite>(slot, "mc_img"), portrait == mTextures.end() ? nullptr : portrait->second);
    if (portrait == mTextures.end())
        mStackItem.emplace(entry.username(), cell);
    setPartText(slot, "txt", entry.username());
    showPart(slot, "mc_new", entry.newBuddy >= 1);
}

void MobileBuddy::requestPortrait(const std::string& username) {
    // A name stays in the set until its portrait arrives or fails, so turning pages back and forth
    // meanwhile does not ask for it twice.
    if (!mPortraitsAsked.insert(username).second)
        return;
    const auto loader = BuddyImageLoader::i().get162x173(username);
    loader->addEventListener(ImagePreviewLoader::COMPLETE, this, &MobileBuddy::onPortrait);
    loader->addEventListener(ImagePreviewLoader::ERROR, this, &MobileBuddy::onPortraitMissing);
}

// The texture is kept even when its page has been left: no cell waits for it then, and fillCell
// finds it in mTextures when the page comes back.
void MobileBuddy::onPortrait(const PreviewPicture& picture) {
    mPortraitsAsked.erase(picture.username);
    if (!picture.png || mTextures.contains(picture.username))
        return;
    const auto texture = Texture::fromBitmap(*picture.png);
    mTextures.emplace(picture.username, texture);

    // A range, because the same name can stand in more than one cell, as when a player is both a
    // buddy and an open request.
    const auto [first, last] = mStackItem.equal_range(picture.username);
    for (auto waiting = first; waiting != last; ++waiting) {
        if (const auto slot = mCells.slot(waiting->second))
            showCentred(UtilM::getChild<Sprite>(slot, "mc_img"), texture);
    }
    mStackItem.erase(first, last);
}

void MobileBuddy::onPortraitMissing(const PreviewPicture& picture) {
    // Asked again when its page is drawn again.
    mPortraitsAsked.erase(picture.username);
}

void MobileBuddy::select(int cell) {
    VcSound::i().playEffect(VcSound::SfxClick);
    const std::vector<MobileBuddyListItem>& list = shownList();
    const auto index = mPager.indexOf(cell, list.size());
    // The selection is a copy of the entry, so it stays valid when the list is sorted, rebuilt or
    // shortened. A cell without an entry clears it.
    mSelectedBuddy = index ? std::optional(list[*index]) : std::nullopt;
    showDetails();
}

void MobileBuddy::clearSelection() {
    mSelectedBuddy.reset();
    showDetails();
}

// Starts from the empty state, with the hint on and all details and buttons off, and then adds
// what the selection allows. An entry whose portrait is not in mTextures keeps the hint and offers
// no buttons.
void MobileBuddy::showDetails() {
    for (const std::string_view part :
         {ACCEPT, DECLINE, GOTO, REMOVE, std::string_view("mc_buddy"), std::string_view("txt_buddy")})
        showPart(mPanel, part, false);
    const auto holder = UtilM::getChild<Sprite>(mPanel, "mc_buddy");
    showCentred(holder, nullptr);
    showPart(mPanel, "mc_hint", true);
    if (!mSelectedBuddy)
        return;
    const auto portrait = mTextures.find(mSelectedBuddy->username());
    if (portrait == mTextures.end())
        return;

    showPart(mPanel, "mc_hint", false);
    showCentred(holder, portrait->second);
    setPartText(mPanel, "txt_buddy", mSelectedBuddy->username());
    showPart(mPanel, "mc_buddy", true);
    showPart(mPanel, "txt_buddy", true);
    // An open request can be accepted or declined, anything else can be removed. On the ignore tab
    // newBuddy is not considered, so the choice there is always to remove.
    const bool request = !onIgnoreTab() && mSelectedBuddy->newBuddy >= 1;
    showPart(mPanel, ACCEPT, request);
    showPart(mPanel, DECLINE, request);
    showPart(mPanel, REMOVE, !request);
}

void MobileBuddy::onButton(Event& event) {
    // The close button ends in shutDown, which can let go of the screen; this reference keeps it
    // alive until the handler returns.
    const auto self = shared(this);
    VcSound::i().playEffect(VcSound::SfxClick);
    const std::string button = pressedName(event);
    const auto client = VeskoEngine::i().client();

    // The pager is asked first and answers true when it has taken the press as a page turn. The
    // remaining buttons, apart from close, need a selection.
    if (mPager.turn(button, shownList().size())) {
        showPage();
    } else if (button == ACCEPT && mSelectedBuddy) {
        // Only the server is told. The entry stays in the list as a request until a new buddy list
        // replaces it.
        if (client)
            client->requestAcceptBuddy(mSelectedBuddy->username());
        clearSelection();
    } else if (button == DECLINE && mSelectedBuddy) {
        // A declined request is only forgotten: the server is not told.
        onDeclineBuddy();
        clearSelection();
    } else if (button == REMOVE && mSelectedBuddy) {
        // Copied out, since the name is needed for both the request and the local removal. On the
        // ignore tab the entry goes at once, even without a client; a buddy goes when
        // onBuddyDeleted arrives.
        const std::string name = mSelectedBuddy->username();
        if (client && onIgnoreTab())
            client->requestRemoveIgnoreUser(name);
        else if (client)
            client->requestRemoveBuddy(name);
        if (onIgnoreTab())
            onRemoveIgnoreUser(name);
        clearSelection();
    } else if (button == "btn_close") {
        shutDown();
    }
}

// The page number belongs to the list of the old tab, which may be longer, so the pager goes back
// before the new list is drawn.
void MobileBuddy::onTabChange() {
    clearSelection();
    mPager.rewind();
    showPage();
}

bool MobileBuddy::onIgnoreTab() const {
    return mPanelTab && mPanelTab->selected() == MobileBuddyTab::REMOVE;
}

std::vector<MobileBuddyListItem>& MobileBuddy::shownList() {
    return onIgnoreTab() ? mIgnoreList : mBuddyList;
}

// Gives an index and not an iterator, because the callers need it for erase and for place. The
// comparison is on the exact user name.
std::optional<std::size_t> MobileBuddy::find(const std::vector<MobileBuddyListItem>& list, std::string_view username) {
    const auto entry = std::ranges::find(list, username, &MobileBuddyListItem::username);
    return entry == list.end() ? std::nullopt : std::optional(static_cast<std::size_t>(entry - list.begin()));
}

// Each member is emptied as it is handed over, so a second call finds no tab, panel or textures to
// release again. The panel is closed before the textures are disposed, because its cells still
// show them.
void MobileBuddy::shutDown() {
    const auto self = shared(this);
    mAnswer.stop();
    if (const auto tab = std::exchange(mPanelTab, nullptr))
        tab->shutDown();
    closeScreenPanel(this, std::exchange(mShown, false), std::exchange(mPanel, nullptr));
    for (const auto& [username, texture] : std::exchange(mTextures, {}))
        texture->dispose();
    Module::shutDown();
}

} // namespace vesko
