/*
 * Builds the pause panel from its layout and turns its button presses into events for whoever
 * listens. The panel itself neither resumes nor quits anything.
 */
#include "game/wordtype/LexiqPausePanel.h"

#include "common/EventType.h"
#include "display/DisplayConverter.h"
#include "game/wordtype/LexiqEmbed.h"
#include "shell/sound/VcSound.h"
#include "widgets/PanelParts.h"

namespace vesko {

LexiqPausePanel::LexiqPausePanel() {
    setName("pausePanel");
    DisplayConverter::reCreateSprite("LexiqPausePanelMC", true, this, {this, &LexiqPausePanel::onButton},
                                     LEXIQ_LAYOUT_GROUP, LexiqEmbed);
}

void LexiqPausePanel::onButton(Event& event) {
    VcSound::i().playEffect(VcSound::SfxClick);
    const std::string name = pressedName(event);
    // Closing the panel counts as resuming. A button with any other name makes the click sound and
    // sends nothing.
    if (name == "closeBtn" || name == "btnResume")
        dispatchEvent(EventType::GAME_RESUME);
    else if (name == "btnTutorial")
        dispatchEvent(EventType::LEXIQ_TUTORIAL);
    else if (name == "btnQuit")
        dispatchEvent(EventType::GAME_QUIT);
}

} // namespace vesko
