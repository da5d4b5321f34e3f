/*
 * Builds a shadow and a text label on the first show(), centres both at the name offset on the
 * avatar's sprite, and on later calls changes only the text.
 */
#include "rasteravatarmobile/avatar/NamePlate.h"

#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextField.h"
#include "rasteravatarmobile/RasterAvatarConst.h"
#include "rasteravatarmobile/avatar/AvatarArt.h"

namespace vesko {
namespace {

constexpr double LABEL_WIDTH = 200;
constexpr double LABEL_HEIGHT = 30;
constexpr double LABEL_FONT_SIZE = 16;
constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF;

void addCentred(Sprite& avatar, const std::shared_ptr<DisplayObject>& part) {
    part->setTouchable(false);
    // A position is that of the top left corner, so half the size is taken off: the label, 200 by
    // 30, starts at x -100 and 15 above NAME_OFFSET_Y.
    part->setPosition(-part->width() / 2, RasterAvatarConst::NAME_OFFSET_Y - part->height() / 2);
    avatar.addChild(part);
}

} // namespace

void NamePlate::show(Sprite& avatar, std::string_view name) {
    // The label stands for both parts, since they are made together. The shadow is added first, so
    // that the text is drawn over it.
    if (!_label) {
        _shadow = AvatarArt::makeNameShadow();
        _shadow->setName("nameShadow");
        addCentred(avatar, _shadow);

        _label = std::make_shared<TextField>(LABEL_WIDTH, LABEL_HEIGHT, "", "ArialBMF", LABEL_FONT_SIZE, LABEL_COLOR,
                                             /*bold=*/true);
        _label->setName("nameLabel");
        _label->setFilter(GlowFilter{.color = 0x000000, .alpha = 1, .blur = 2});
        addCentred(avatar, _label);
    }
    _label->setText(std::string(name));
}

void NamePlate::setShadowVisible(bool visible) {
    if (_shadow)
        _shadow->setVisible(visible);
}

void NamePlate::setLabelVisible(bool visible) {
    if (_label)
        _label->setAlpha(visible ? 1 : 0);
}

} // namespace vesko
