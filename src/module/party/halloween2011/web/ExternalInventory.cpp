/*
 * Builds a button from a converted clip and hangs it on the target in start; onTouch takes it down
 * again before it announces COMPLETE, so a listener finds the target without it.
 */
#include "module/party/halloween2011/web/ExternalInventory.h"

#include "common/MobileTracer.h"
#include "module/party/halloween2011/util/ModuleArt.h"
#include "module/party/halloween2011/util/TextureConverter.h"
#include "platform/gpu/DisplayEvent.h"

namespace vesko::halloween {

ExternalInventory::ExternalInventory() {
    MobileTracer::log("Init");
}

void ExternalInventory::start(Runtime&, std::any, vesko::Sprite& target) {
    _target = &target;
    _button = std::make_shared<Button>(TextureConverter::convert2Texture(*ModuleArt::clip("TestSprite")));
    // Half of the free width goes on each side: a stage of 900 and a button of 200 would give x
    // 350.
    _button->setX((Runtime::STAGE_WIDTH - _button->width()) / 2);
    _button->setY((Runtime::STAGE_HEIGHT - _button->height()) / 2);
    _button->addEventListener(DisplayEvent::TOUCH, this, &ExternalInventory::onTouch);
    target.addChild(_button);
}

void ExternalInventory::onTouch(Event& event, const Touch& touch) {
    if (!touch.began())
        return;
    event.stopImmediatePropagation();
    _button->removeFromParent();
    _button->dispose();
    _button.reset();
    dispatchEvent(DisplayEvent::COMPLETE);
}

} // namespace vesko::halloween
