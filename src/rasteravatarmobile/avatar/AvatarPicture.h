#pragma once

#include "platform/gpu/Sprite.h"
#include "rasteravatarmobile/anim/Motion.h"
#include "rasteravatarmobile/items/PlacedBitmap.h"
#include "rasteravatarmobile/items/SheetCell.h"

namespace vesko {

class Image;

/// An avatar's bitmaps and the images that show them: the main bitmap, into which the items are composited, and the
/// side bitmaps of effects. The first side bitmap doubles as the ghost that trails an avatar in hyper mode.
class AvatarPicture final : public Object {
public:
    using Object::Object;

    /// Holds the images, in the configuration's bitmap order.
    const std::shared_ptr<Sprite>& layer() const { return _layer; }
    const PlacedBitmap& main() const { return _main.bitmap; }
    const std::shared_ptr<Image>& image() const { return _main.image; }
    std::vector<const PlacedBitmap*> bitmapList() const;

    /// Makes the bitmaps; odd sizes are rounded up.
    void create(int width, int height);
    /// New, transparent pixels for the main bitmap. The image follows with the next composite.
    void replaceMain(int width, int height);
    /// Takes a copy of another avatar's main bitmap, and a new image with that avatar's texture.
    void adopt(const AvatarPicture& other);
    void dispose();

    /// Costs neither a composite nor an upload when the copies are those of last time.
    void composite(std::vector<CellCopy> copies);

    /// Where the main bitmap lies while the avatar faces left.
    void locateAt(int x, int y);
    void setY(double y);
    void setAlpha(double alpha);
    void setFilter(Filter filter);
    void setMirrored(bool mirrored);
    void reScale(double scaleX, double scaleY, const std::optional<ScaleTransition>& transition);

    /// Gives the ghost empty pixels of that size, at the main bitmap's place.
    void resizeGhost(int width, int height);
    void setHyperMode(bool on);
    /// Leaves a copy of the present picture behind, towards `angle`.
    void refreshGhost(double angle);
    void clearGhost();

    void drawSide(const SideCell& cell, const Bitmap& picture);
    /// The main bitmap cannot be reset.
    void resetBitmap(std::string_view name);
    /// Empties every side bitmap.
    void clearSides();

private:
    struct Slot {
        PlacedBitmap bitmap;
        /// Its x while the avatar faces left.
        double origin = 0;
        std::shared_ptr<Image> image;

        void place();
        void upload();
        void setMirrored(bool mirrored);
        /// New, transparent pixels, which need no texture.
        void blank(int width, int height);
        void freeTexture();
    };

    /// Null when the main bitmap comes first in the order.
    Slot* ghost();
    void moveGhostToMain();
    std::shared_ptr<Image> addImage(int index);

    std::shared_ptr<Sprite> _layer = std::make_shared<Sprite>();
    Slot _main;
    std::vector<Slot> _sides;
    /// The main bitmap's place among the side bitmaps.
    int _mainIndex = 0;
    /// What the main bitmap shows; none while it has not been composited.
    std::optional<std::vector<CellCopy>> _composited;
    Filter _filter;
};

} // namespace vesko
