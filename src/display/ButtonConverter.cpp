/*
 * Each state of a vector button is drawn into a bitmap of its own, and the two textures make a tab
 * button.
 */
#include "display/ButtonConverter.h"

#include "platform/core/Number.h"
#include "platform/vg/Button.h"

namespace vesko {
namespace {

std::shared_ptr<Texture> drawState(const vg::DisplayObject& state, const Rect& size) {
    Bitmap bitmap(toInt(size.width), toInt(size.height));
    state.draw(bitmap);
    return Texture::fromBitmap(std::move(bitmap), {.mipmaps = true});
}

} // namespace

std::shared_ptr<TabButton> ButtonConverter::convertTabButton(const vg::Button& button) {
    // The up state has to exist; it also stands in for a missing down state.
    const vg::DisplayObject& up = *button.upState();
    const vg::DisplayObject& down = button.downState() ? *button.downState() : up;
    return std::make_shared<TabButton>(drawState(up, up.bounds()), drawState(down, button.bounds()));
}

} // namespace vesko
