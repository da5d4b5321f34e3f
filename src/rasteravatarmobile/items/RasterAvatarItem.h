#pragma once

#include "rasteravatarmobile/config/ItemDescription.h"
#include "rasteravatarmobile/items/RasterObject.h"
#include "rasteravatarmobile/util/Gender.h"

namespace vesko {

struct Asset;
struct UserAsset;

/// A worn item or a base part: its sprite sheet, the cell that it shows, and where that goes in the avatar's bitmap.
/// Sends `EventType::RASTER_ITEM_LOADED` on itself once its sheet is in place, or is known not to come.
class RasterAvatarItem final : public RasterObject {
public:
    /// An item without a description loads nothing and draws nothing.
    explicit RasterAvatarItem(ItemDescriptionPtr itemObject = nullptr);

    /// One without any values when the item has none.
    const ItemDescription& itemObject() const { return *_itemObject; }

    /// A full-body costume is recoloured on the next sheet that it takes.
    void setType(std::string_view type) override;
    std::optional<Gender> gender() const { return _gender; }
    void setGender(std::optional<Gender> gender) { _gender = gender; }
    int skinTone() const { return _skinTone; }
    void setSkinTone(int tone) { _skinTone = tone; }

    const std::shared_ptr<Asset>& asset() const { return _asset; }
    void setAsset(std::shared_ptr<Asset> asset);
    const std::shared_ptr<UserAsset>& userAsset() const { return _userAsset; }
    void setUserAsset(std::shared_ptr<UserAsset> userAsset) { _userAsset = std::move(userAsset); }
    const MotionList& motionSet() const { return _itemObject->motions; }

    /// Fetches the sheet. The event never comes inside this call.
    void loadItem();
    /// Takes the sheet and goes to cell 0. Null counts as arrived.
    void setBitmap(Sheet sheet) override;
    /// Takes the sheet again from the shared batch loader, if that holds it.
    void refreshBitmap();
    bool isReady() const { return isLoaded(); }
    std::string_view status() const { return _status; }

    /// The opaque area over all cells, from a cell's top-left corner. Only this much of a cell is copied.
    const Rect& safeBounds() const { return _safeBounds; }
    void setSafeBounds(const Rect& area) { _safeBounds = area; }

    /// The offsets of the current motion frame.
    int xpos() const { return _xpos; }
    int ypos() const { return _ypos; }
    void setXpos(int offset) { _xpos = offset; }
    void setYpos(int offset) { _ypos = offset; }
    void showCell(int number);
    /// Goes to the first cell of a row, with no offsets.
    void stand(int row);

    /// What drawing the current cell, or a given one, into `target` comes to. `offset` moves it down.
    CellCopy copyOfCurrentCell(const PlacedBitmap& target, int offset) const;
    CellCopy copyOfCell(const PlacedBitmap& target, int number, int offset) const;

    void blit(PlacedBitmap& target) const override { blit2(target, 0); }
    void blit2(PlacedBitmap& target, int offset) const;
    void blitFrame(PlacedBitmap& target, int number, int offset = 0) const;
    void blitOutside(PlacedBitmap& target) const { blit2(target, 0); }

    /// Lets go of the sheet and the records; the item draws nothing afterwards.
    void destroy();

private:
    /// Takes a sheet as the setter does, but for a large costume that is to be coloured, lets the colouring happen
    /// beside the app's thread when `mayWait`, and takes the sheet in a later poll.
    void take(Sheet sheet, bool mayWait);
    /// Hands `done` the sheet coloured for the wearer's skin where the item shows skin, or else as it is.
    void withSkinTone(Sheet sheet, bool mayWait, const std::function<void(Sheet)>& done);
    /// Takes the sheet and goes to cell 0.
    void wear(Sheet sheet);
    Rect currentCell() const { return hasCell() ? bounds() : sourceRect(); }
    Rect cell(int number) const;
    CellCopy copyOf(const Rect& cell, const PlacedBitmap& target, int offset) const;

    bool _isDescribed;
    ItemDescriptionPtr _itemObject;
    std::optional<Gender> _gender;
    int _skinTone = 0;
    bool _toneNeededForTune = false;
    std::shared_ptr<Asset> _asset;
    std::shared_ptr<UserAsset> _userAsset;
    std::string_view _status;
    Rect _safeBounds;
    int _xpos = 0;
    int _ypos = 0;
};

using RasterAvatarItemList = std::vector<std::shared_ptr<RasterAvatarItem>>;

} // namespace vesko
