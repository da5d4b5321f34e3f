/*
 * Keeps an avatar's picture as a stack of slots, each pairing a bitmap in memory with an image on
 * screen: the main slot for the avatar itself, and side slots for effects. Changes are made to the
 * bitmap first; `place` then passes on position, mirroring and opacity, and `upload` the pixels.
 * `create` builds the slots from the configured order and has to run before anything is
 * composited. When the main slot is not the lowest, the lowest side slot doubles as the ghost that
 * trails the avatar.
 */
#include "rasteravatarmobile/avatar/AvatarPicture.h"

#include "platform/core/FrameClock.h"
#include "platform/gpu/Image.h"
#include "rasteravatarmobile/config/RasterAvatarConfiguration.h"

namespace vesko {
namespace {

constexpr int PLACEHOLDER_SIZE = 2;
constexpr double GHOST_ALPHA = 0.4;
constexpr double BLUR_GAP = 10;
/// An enlarged picture sits this much lower.
constexpr double ENLARGED_Y = 30;

// 75 becomes 76 and 76 stays. Sizes of zero or less, and those at or over the limit, are passed on
// unchanged, so rounding never lifts a size past the limit.
int roundedUpToEven(int size) {
    return size > 0 && size < Bitmap::MAX_SIDE ? size + size % 2 : size;
}

} // namespace

void AvatarPicture::Slot::place() {
    if (!image)
        return;
    image->setPosition(bitmap.x, bitmap.y);
    image->setScaleX(bitmap.scaleX);
    image->setAlpha(bitmap.alpha);
    image->setVisible(bitmap.visible);
}

void AvatarPicture::Slot::upload() {
    if (!image)
        return;
    if (image->texture())
        image->texture()->update(bitmap.pixels);
    else
        image->setTexture(Texture::fromBitmap(bitmap.pixels));
}

// `x` is worked out from the unmirrored `origin` each time, so repeated calls do not flip it back.
// A picture 80 wide with origin -30 spans -30 to 50; mirrored, it is placed at 30 and runs left to
// -50.
void AvatarPicture::Slot::setMirrored(bool mirrored) {
    bitmap.scaleX = mirrored ? -1 : 1;
    bitmap.x = origin * bitmap.scaleX;
    place();
}

// The old texture goes as well, so the image has none until the next `upload`.
void AvatarPicture::Slot::blank(int width, int height) {
    bitmap.pixels = Bitmap(width, height);
    freeTexture();
}

void AvatarPicture::Slot::freeTexture() {
    if (image)
        image->setTexture(nullptr);
}

// Lists the bitmaps from back to front, as their images are stacked. Before `create` there is no
// main image, and the main bitmap is left out.
std::vector<const PlacedBitmap*> AvatarPicture::bitmapList() const {
    std::vector<const PlacedBitmap*> list;
    for (const Slot& side : _sides)
        list.push_back(&side.bitmap);
    if (_main.image)
        list.insert(list.begin() + _mainIndex, &_main.bitmap);
    return list;
}

void AvatarPicture::create(int width, int height) {
    dispose();

    // An order that marks no main bitmap gets one on top.
    const std::vector<BitmapLayer>& order = RasterAvatarConfiguration::i().getBitmapOrder();
    // With the second of three entries marked, the index is 1 and the other two become sides. With
    // none marked, it is 3, one past the last side.
    const auto mainEntry = std::ranges::find(order, true, &BitmapLayer::setDefault);
    _mainIndex = static_cast<int>(mainEntry - order.begin());
    for (auto entry = order.begin(); entry != order.end(); ++entry) {
        Slot& slot = entry == mainEntry ? _main : _sides.emplace_back();
        slot.bitmap.name = entry->bitmap;
    }

    // The sides go in first, because the main image's index counts those below it and would be out
    // of range in an empty layer.
    for (Slot& side : _sides) {
        side.image = addImage(_layer->numChildren());
        side.blank(PLACEHOLDER_SIZE, PLACEHOLDER_SIZE);
    }
    _main.image = addImage(_mainIndex);
    _main.image->setFilter(_filter);
    _main.blank(roundedUpToEven(width), roundedUpToEven(height));
    _main.upload();
}

std::shared_ptr<Image> AvatarPicture::addImage(int index) {
    auto image = std::make_shared<Image>();
    image->setTouchable(false);
    _layer->addChildAt(image, index);
    return image;
}

// Forgetting the last list makes the next `composite` draw, even when its copies are the same as
// before.
void AvatarPicture::replaceMain(int width, int height) {
    _main.bitmap.pixels = Bitmap(width, height);
    _composited.reset();
}

// Takes over the other picture's finished texture, so nothing has to be composited or uploaded.
// Both pictures must have been created. The new image goes in at the old depth and gets this
// picture's own filter.
void AvatarPicture::adopt(const AvatarPicture& other) {
    _main.bitmap.pixels = other._main.bitmap.pixels;
    _main.bitmap.x = other._main.bitmap.x;
    _main.bitmap.y = other._main.bitmap.y;
    _composited = other._composited;

    _layer->removeChild(_main.image, /*dispose=*/true);
    _main.image = addImage(_mainIndex);
    _main.image->setTexture(other._main.image->texture());
    _main.image->setFilter(_filter);
    _main.place();
}

// Also called by `create`, so it has to work on a picture that has no images yet.
void AvatarPicture::dispose() {
    cancelPending();
    _main.freeTexture();
    for (Slot& side : _sides)
        side.freeTexture();
    _layer->removeChildren(/*dispose=*/true);
    _main = {};
    _sides.clear();
    _composited.reset();
}

// An unchanged list costs no drawing and no upload. The copies are blended in order, so later ones
// cover earlier ones.
void AvatarPicture::composite(std::vector<CellCopy> copies) {
    if (_composited == copies)
        return;
    _main.bitmap.pixels.clear();
    for (const CellCopy& copy : copies)
        copy.blendOnto(_main.bitmap.pixels);
    _main.upload();
    _composited = std::move(copies);
}

// `x` is meant for the unmirrored picture and is kept as the origin, so a later turn can mirror it
// about the avatar's centre line.
void AvatarPicture::locateAt(int x, int y) {
    _main.origin = x;
    _main.bitmap.x = x * _main.bitmap.scaleX;
    setY(y);
    moveGhostToMain();
}

void AvatarPicture::setY(double y) {
    _main.bitmap.y = y;
    _main.place();
}

void AvatarPicture::setAlpha(double alpha) {
    _main.bitmap.alpha = alpha;
    _main.place();
}

void AvatarPicture::setFilter(Filter filter) {
    _filter = std::move(filter);
    if (_main.image)
        _main.image->setFilter(_filter);
}

void AvatarPicture::setMirrored(bool mirrored) {
    _main.setMirrored(mirrored);
    for (Slot& side : _sides)
        side.setMirrored(mirrored);
    moveGhostToMain();
}

// With a transition, a scale that is already reached is left alone, so the easing does not play
// again. Without one, the values are set at once.
void AvatarPicture::reScale(double scaleX, double scaleY, const std::optional<ScaleTransition>& transition) {
    if (transition && _layer->scaleX() == scaleX && _layer->scaleY() == scaleY)
        return;

    // A tween that is still running would go on overwriting the new scale.
    frameClock().removeTweens(_layer.get());
    const double y = scaleY > 1 ? ENLARGED_Y : 0;
    if (transition) {
        frameClock().tween(this, _layer, transition->time, Easing::ElasticOut).scaleX(scaleX).scaleY(scaleY).y(y);
        return;
    }
    _layer->setScaleX(scaleX);
    _layer->setScaleY(scaleY);
    _layer->setY(y);
}

// The pointer leads into `_sides` and must not be kept across `create` or `dispose`. There is no
// ghost when the main bitmap is the lowest, as nothing then lies behind it.
AvatarPicture::Slot* AvatarPicture::ghost() {
    return _mainIndex > 0 && !_sides.empty() ? &_sides.front() : nullptr;
}

void AvatarPicture::moveGhostToMain() {
    if (Slot* slot = ghost()) {
        slot->bitmap.x = _main.bitmap.x;
        slot->bitmap.y = _main.bitmap.y;
        slot->place();
    }
}

void AvatarPicture::resizeGhost(int width, int height) {
    if (Slot* slot = ghost())
        slot->blank(roundedUpToEven(width), roundedUpToEven(height));
    moveGhostToMain();
}

// Switching on makes room for a copy of the main bitmap, but nothing shows until `refreshGhost`
// fills it. Switching off shrinks the slot to the placeholder again.
void AvatarPicture::setHyperMode(bool on) {
    if (Slot* slot = ghost())
        slot->bitmap.alpha = on ? GHOST_ALPHA : 1;
    resizeGhost(on ? main().width() : PLACEHOLDER_SIZE, on ? main().height() : PLACEHOLDER_SIZE);
}

void AvatarPicture::refreshGhost(double angle) {
    Slot* slot = ghost();
    if (!slot)
        return;
    // `angle` is in radians. At 0 the direction points straight up: the bitmap goes 10 above the
    // main one, and the image, unmirrored, ends up 10 to its right at the same height. Sideways
    // the ghost is thrown twice as far as up or down.
    const double direction = angle + toRadians(90);
    slot->bitmap.pixels = _main.bitmap.pixels;
    slot->bitmap.x = _main.bitmap.x + 2 * BLUR_GAP * std::cos(direction);
    slot->bitmap.y = _main.bitmap.y - BLUR_GAP * std::sin(direction);
    slot->upload();
    slot->place();
    // Straight above the avatar it would look like a second head, so on screen it is swung round to trail behind.
    slot->image->setPosition(slot->bitmap.x + BLUR_GAP * _main.bitmap.scaleX, slot->bitmap.y + BLUR_GAP);
}

void AvatarPicture::clearGhost() {
    if (Slot* slot = ghost())
        slot->blank(slot->bitmap.width(), slot->bitmap.height());
}

void AvatarPicture::drawSide(const SideCell& cell, const Bitmap& picture) {
    // The cells lie side by side in one row: cell 3 of width 60 starts at 180. Multiplying as
    // double keeps large values from overflowing an int.
    const double left = static_cast<double>(cell.partWidth) * cell.sprite;
    for (Slot& side : _sides) {
        if (side.bitmap.name != cell.target)
            continue;
        side.bitmap.pixels = picture.cropped({toInt(left), 0, cell.partWidth, cell.partHeight});
        side.bitmap.visible = true;
        side.bitmap.y = cell.y;
        side.origin = cell.x;
        // Has to follow the new origin, from which it derives `x`; it also places the image.
        side.setMirrored(_main.bitmap.scaleX < 0);
        side.upload();
    }
}

// Hides every side of that name and drops its pixels; `drawSide` makes it visible again.
void AvatarPicture::resetBitmap(std::string_view name) {
    for (Slot& side : _sides) {
        if (side.bitmap.name != name)
            continue;
        side.bitmap.visible = false;
        side.blank(0, 0);
        side.place();
    }
}

// Empties the sides but keeps their sizes and makes hidden ones visible again. The ghost is a side
// too and is emptied with them.
void AvatarPicture::clearSides() {
    for (Slot& side : _sides) {
        side.blank(side.bitmap.width(), side.bitmap.height());
        side.bitmap.visible = true;
        side.place();
    }
}

} // namespace vesko
