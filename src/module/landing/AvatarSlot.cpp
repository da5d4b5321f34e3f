/*
 * Fills a card with a player's name and a still picture cut from a newly loaded clone of their
 * avatar. start sets the name and asks the avatar engine for the clone; once that has loaded, a
 * fixed area of its bitmap becomes a texture. The card keeps at most one loader and one picture,
 * and lets go of both before it asks for the next player's.
 */
#include "module/landing/AvatarSlot.h"

#include "client/entity/User.h"
#include "common/util/Util.h"
#include "platform/bitmap/Bitmap.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"
#include "rasteravatarmobile/IMobileAvatarModule.h"
#include "rasteravatarmobile/IRasterAvatar.h"
#include "shell/BuildPanel.h"
#include "shell/VeskoEngine.h"

namespace vesko {

namespace {

/// Seen from the avatar's feet.
constexpr IntRect SNAPSHOT_AREA{-87, -143, 174, 143};
constexpr double SNAPSHOT_INSET = 3;

} // namespace

AvatarSlot::AvatarSlot() {
    // Listens before the build begins, so that a panel finished within the call still gets its
    // name.
    addEventListener(EventType::SPRITE_GENERATED, this, &AvatarSlot::showName);
    buildPanel("AvatarSlotMC", *this);
}

void AvatarSlot::start(const std::shared_ptr<User>& user) {
    setTouchable(false);
    _userName = user->id.value_or("");
    // Works only if the panel's text field is there already; otherwise the listener from the
    // constructor fills the name in later.
    showName();

    // The card may have been somebody else's, whose picture must not stand above this name.
    dropSnapshot();
    _loader = VeskoEngine::i().avatarEngine()->cloneAvatar(user, 0, 0);
    _loader->addEventListener(RasterAvatarModuleEvent::AVATAR_LOADED, this,
                              [this](const RasterAvatarModuleEvent& loaded) { showSnapshot(*loaded.avatar); });
    _loader->start();
}

void AvatarSlot::showName() {
    if (const auto field = childAs<TextField>("userIdTxt")) {
        field->setVAlign(VAlign::Top);
        field->setShrinksToFit(true);
        field->setText(_userName);
    }
}

void AvatarSlot::showSnapshot(const IRasterAvatar& avatar) {
    const auto& picture = avatar.bitmap();
    // Turns the area from feet-based into bitmap coordinates: with the picture at x -100 and y
    // -150, its corner moves to 13, 7 and its size stays 174 by 143.
    const IntRect area = SNAPSHOT_AREA.moved(toInt(-picture.unmirroredX()), toInt(-picture.y));
    const auto texture = Texture::fromBitmap(picture.pixels.cropped(area));
    dropSnapshot();
    _snapshot = std::make_shared<Image>(texture);
    _snapshot->setName("snapshot");
    _snapshot->setPosition(SNAPSHOT_INSET, SNAPSHOT_INSET);
    if (const auto holder = childAs<Sprite>("bg"))
        holder->addChild(_snapshot);
}

void AvatarSlot::dropSnapshot() {
    // Without this, a clone still loading for the last player could put their picture on the new
    // card.
    if (const auto loader = std::exchange(_loader, nullptr))
        loader->removeEventListeners(this);
    if (const auto snapshot = std::exchange(_snapshot, nullptr)) {
        Util::disposeTexture(snapshot->texture());
        snapshot->removeFromParent(true);
    }
}

} // namespace vesko
