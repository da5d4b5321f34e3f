/*
 * Fetches the photographers' clips one by one and collects them as they arrive. `start` asks
 * `EmberWickManager` for each clip found in the stage art, `onPhotographer` stores what comes
 * back, and `dispose` empties the list again.
 */
#include "module/fashionshow/FashionStage.h"

#include "common/util/Util.h"
#include "display/Symbols.h"
#include "display/UtilM.h"
#include "display/emberwick/EmberWickManager.h"
#include "platform/gpu/AnimatedClip.h"
#include "platform/gpu/DisplayEvent.h"

#include <algorithm>
#include <array>

namespace vesko {
namespace {

constexpr int PHOTOGRAPHER_FPS = 60;
/// These stand on the right and face the other way.
constexpr std::array<std::string_view, 3> MIRRORED{"photographer1", "photographer4", "photographer5"};

} // namespace

void FashionStage::start() {
    const auto art = makeSymbol<vg::Container>("StageMc");
    if (Util::isAndroid())
        return;
    // A name missing from the art is passed over. The list then stays short of six and `COMPLETE`
    // does not follow.
    for (int index = 1; index <= PHOTOGRAPHER_COUNT; ++index) {
        const std::string name = "photographer" + std::to_string(index);
        if (const auto clip = art->childByName<vg::Clip>(name))
            EmberWickManager::i().getMovieClip(
                clip, name, this, [this](auto photographer) { onPhotographer(std::move(photographer)); },
                PHOTOGRAPHER_FPS);
    }
}

void FashionStage::onPhotographer(std::shared_ptr<AnimatedClip> photographer) {
    if (std::ranges::find(MIRRORED, photographer->name()) != MIRRORED.end())
        photographer->setScaleX(-1);
    _photographerList.push_back(std::move(photographer));
    // Arrivals are counted, not names, so the sixth clip completes the set whichever it is.
    if (static_cast<int>(_photographerList.size()) == PHOTOGRAPHER_COUNT)
        dispatchEvent(DisplayEvent::COMPLETE);
}

void FashionStage::dispose() {
    for (const auto& photographer : _photographerList) {
        photographer->removeFromParent();
        UtilM::disposeMovieClip(photographer);
    }
    _photographerList.clear();
}

} // namespace vesko
