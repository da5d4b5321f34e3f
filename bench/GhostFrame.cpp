#include "module/party/halloween2011/game/Beam.h"
#include "module/party/halloween2011/util/ModuleArt.h"
#include "platform/bitmap/Bitmap.h"
#include "platform/core/Chance.h"
#include "platform/core/Services.h"

#include <benchmark/benchmark.h>

namespace vesko::halloween {
namespace {

/// The ghost game draws on the CPU, 30 times a second. This is its dearest frame: five ghosts in a long beam.
void ghostFrame(benchmark::State& state) {
    const Services services;
    // The same beam in every run, so that builds compare frame by frame.
    chance().seed(31);
    const auto scene = std::dynamic_pointer_cast<vg::Container>(ModuleArt::make("Graveyard"));
    Beam beam(*scene, *scene, std::make_shared<vg::Sprite>());
    for (const Point place : {Point{52, 256}, {668, 188}, {134, 362}, {748, 256}, {306, 184}}) {
        const auto art = ModuleArt::clip("Ghost1");
        art->gotoAndStop("APPEARED");
        const auto ghost = std::make_shared<HalloweenGhost>();
        ghost->addChild(art);
        ghost->setPosition(place.x, place.y);
        ghost->setRotation(10);
        ghost->setFilters({HalloweenGhost::GLOW});
        scene->addChild(ghost);
        beam.addToChain(ghost);
    }
    beam.press({666, 362});

    Bitmap frame(ModuleArt::WIDTH, ModuleArt::HEIGHT);
    scene->draw(frame, {}, vg::Quality::Fast);
    for ([[maybe_unused]] auto iteration : state) {
        beam.update();
        scene->draw(frame, {}, vg::Quality::Fast);
    }
}

BENCHMARK(ghostFrame)->Name("ghost_frame")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vesko::halloween
