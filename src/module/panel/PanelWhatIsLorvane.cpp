/*
 * Builds the dialog shortly after construction, by which time the object has an owner for
 * `shared(this)` to join, and shows it. The trigger handler takes no event, so whatever fires it
 * destroys the panel, hides the dialog and shuts the module down.
 */
#include "module/panel/PanelWhatIsLorvane.h"

#include "display/DisplayConverter.h"
#include "platform/core/FrameClock.h"
#include "shell/BuildPanel.h"
#include "shell/VeskoEngine.h"

namespace vesko {

namespace {

constexpr double SHOW_DELAY = 0.2;
constexpr Point PLACE{34, 18};

} // namespace

PanelWhatIsLorvane::PanelWhatIsLorvane() {
    frameClock().delayCall(this, SHOW_DELAY, [this] { show(); });
}

void PanelWhatIsLorvane::show() {
    buildPanel("WhatIsLorvanePanelMC", *this, {this, &PanelWhatIsLorvane::onTrigger});
    setPosition(PLACE.x, PLACE.y);
    VeskoEngine::i().showDialog(shared(this), false, true);
}

void PanelWhatIsLorvane::onTrigger() {
    DisplayConverter::destroyPanel(this);
    VeskoEngine::i().hideDialog(false);
    shutDown();
}

} // namespace vesko
