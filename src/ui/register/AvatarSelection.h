#pragma once

#include "platform/core/Signal.h"
#include "platform/gpu/Sprite.h"

#include <array>
#include <map>

namespace vesko {

class Button;
class IRasterAvatar;
class IRasterLoadingAvatar;
class LorvaneClient;
struct Asset;
struct Avatar;
struct Catalog;
struct RasterAvatarModuleEvent;
struct Touch;

/// The starter looks of a new player: fifteen random avatars from the server's starter catalogue, girls and boys by
/// turns in three rows of five, one of six skin tones for all, and a new set on request.
class AvatarSelection final : public Sprite {
public:
    static constexpr int SLOTS = 15;
    static constexpr int COLUMNS = 5;
    static constexpr int SKIN_TONES = 6;
    /// The step's unit of delay, which spreads the making of a set over frames.
    static constexpr double CALL_DELAY = 0.01;

    /// Where the feet of slot `index` stand.
    static Point POSITION(int index);
    /// Girls on the even slots, boys on the odd ones.
    static const char* genderOf(int index);
    /// The index of a random pick out of `count`, for a draw from [0, 1): the ends are half as likely as the rest.
    static int pickIndex(double draw, int count);

    AvatarSelection();

    void setClient(std::shared_ptr<LorvaneClient> client) { mClient = std::move(client); }
    void setRefreshBtn(std::shared_ptr<Button> button) { mRefreshBtn = std::move(button); }
    void setSelection(std::shared_ptr<DisplayObject> marker) { mSelection = std::move(marker); }

    /// Asks for the starter catalogue. Without a connection nothing happens.
    void start();
    void setSkin(int tone);
    int skin() const { return mSkinTone; }
    void refresh();
    /// A new record of the chosen look with the starter board added; null while no starter avatar exists.
    std::shared_ptr<Avatar> avatar() const;
    int selectedIndex() const { return mSelectedIndex; }
    /// The record of the look in that slot, which its avatar shows; null before the first set.
    std::shared_ptr<Avatar> lookAt(int slot) const { return mAvatars.at(slot); }
    void shutDown();

    /// The server has answered the request for the catalogue, whatever it said.
    Signal<> answered;

private:
    using Group = std::vector<std::shared_ptr<Asset>>;

    void onStarters(const std::string& key, const std::shared_ptr<Catalog>& catalog);
    void onStartFailed(const std::string& code);
    void groupCatalog(const Catalog& catalog);
    bool canMakeLooks() const;
    void layOutFirstSet();
    /// Returns the loader, which the caller starts.
    std::shared_ptr<IRasterLoadingAvatar> makeAvatar(int index);
    void onAvatarLoaded(IRasterLoadingAvatar& loader, const RasterAvatarModuleEvent& loaded);
    void onSlotTouched(int index, const Touch& touch);
    void placeMarker();
    void setRefreshEnabled(bool enabled);
    /// Shows on every card that a look is coming, until it has.
    void showWaiting();
    /// When no look can come.
    void hideWaiting();
    void pulse(DisplayObject& sign, double toAlpha);

    std::shared_ptr<LorvaneClient> mClient;
    std::shared_ptr<Button> mRefreshBtn;
    std::shared_ptr<DisplayObject> mSelection;
    /// By gender word, then by kind, each in the catalogue's order.
    std::map<std::string, std::map<std::string, Group>, std::less<>> mCatalog;
    std::shared_ptr<Asset> mBoardAsset;
    int mSkinTone = 0;
    std::vector<std::shared_ptr<Sprite>> mAvatarContainer;
    std::array<std::shared_ptr<Avatar>, SLOTS> mAvatars;
    std::array<std::shared_ptr<IRasterAvatar>, SLOTS> mRasterAvatars;
    std::array<std::shared_ptr<DisplayObject>, SLOTS> mWaiting;
    Scope mWaitingPulse{this};
    int mLoadedAvatarNum = 0;
    int mSelectedIndex = 0;
};

} // namespace vesko
