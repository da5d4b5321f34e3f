/*
 * Makes avatar pictures from symbols built into the app, with their textures kept by name in
 * `DisplayConverter`. `registerClickArea` has to run before `makeClickArea`, which only looks its
 * texture up, while the name shadow is generated from its symbol when the table has none.
 */
#include "rasteravatarmobile/avatar/AvatarArt.h"

#include "display/DisplayConverter.h"
#include "display/Symbols.h"
#include "platform/gpu/Image.h"
#include "rasteravatarmobile/util/RasterAvatarUtil.h"

namespace vesko::AvatarArt {
namespace {

constexpr std::string_view CLICK_AREA = "AvatarClickArea";
constexpr std::string_view NAME_SHADOW = "IdShadow";

} // namespace

void registerClickArea() {
    DisplayConverter::registerTextureFromBitmapData(EmbeddedAsset.bitmap(CLICK_AREA), CLICK_AREA);
}

void installPalettes() {
    RasterAvatarUtil::initPalletteBitmap(EmbeddedAsset.bitmap("BoySkinTonePalletteBitmapDataNew"),
                                         EmbeddedAsset.bitmap("GirlSkinTonePalletteBitmapDataNew"));
}

// Each caller gets an image of its own, which can be placed freely, around the one shared texture.
std::shared_ptr<Image> makeClickArea() {
    return std::make_shared<Image>(DisplayConverter::getTexture(CLICK_AREA));
}

std::shared_ptr<Image> makeNameShadow() {
    // Asking the table first spares reading the symbol for every avatar.
    if (auto texture = DisplayConverter::getTexture(NAME_SHADOW))
        return std::make_shared<Image>(std::move(texture));
    return DisplayConverter::generateImage(*makeSymbol(NAME_SHADOW), 1, /*useCache=*/true);
}

} // namespace vesko::AvatarArt
