#include "widgets/PanelParts.h"

#include "display/DisplayConverter.h"
#include "display/UtilM.h"
#include "platform/gpu/TextField.h"
#include "shell/VeskoEngine.h"

namespace vesko {

void showPart(Weak<Sprite> container, std::string_view name, bool visible) {
    if (const auto part = UtilM::getChild(container.get(), name))
        part->setVisible(visible);
}

void setPartText(Weak<Sprite> container, std::string_view name, std::string_view text) {
    if (const auto field = UtilM::getChild<TextField>(container.get(), name)) {
        field->setShrinksToFit(true);
        field->setText(std::string(text));
    }
}

void showCentred(Weak<Sprite> holder, const std::shared_ptr<Texture>& texture) {
    Sprite* sprite = holder.get();
    if (!sprite)
        return;
    sprite->removeChildren(true);
    if (texture)
        sprite->addNew<Image>(texture)->setPosition(-texture->width() / 2, -texture->height() / 2);
}

void closeScreenPanel(const Sprite* screen, bool shown, const std::shared_ptr<Sprite>& panel) {
    if (shown)
        VeskoEngine::i().removeDialog(screen);
    else if (panel)
        VeskoEngine::i().hideLoading();
    if (panel)
        DisplayConverter::destroyPanel(panel);
}

std::string pressedName(Event& trigger) {
    const auto* button = trigger.currentTargetAs<DisplayObject>();
    return button ? button->name() : std::string();
}

} // namespace vesko
