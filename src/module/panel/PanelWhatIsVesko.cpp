/*
 * Builds the panel from its symbol and lets its trigger play the click sound and hide the dialog
 * that its maker opened.
 */
#include "module/panel/PanelWhatIsVesko.h"

#include "shell/BuildPanel.h"
#include "shell/VeskoEngine.h"
#include "shell/sound/VcSound.h"

namespace vesko {

PanelWhatIsVesko::PanelWhatIsVesko() {
    buildPanel("PanelWhatIsVeskoMC", *this, {this, &PanelWhatIsVesko::close});
    setName("whatIsVesko");
}

void PanelWhatIsVesko::close() {
    VcSound::i().playEffect(VcSound::SfxClick);
    VeskoEngine::i().hideDialog(true);
}

} // namespace vesko
