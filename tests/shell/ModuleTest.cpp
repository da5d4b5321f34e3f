/*
 * Pins down what a bare Module does: its defaults, and that shutDown() silences its listeners,
 * those of its child and a waiting delayed call, reports `ended` once, yet leaves the module on
 * the stage with its child.
 */
#include "shell/Module.h"
#include "ShellTest.h"
#include "platform/core/FrameClock.h"
#include "platform/gpu/Quad.h"

namespace vesko {
namespace {

using Modules = ShellTest;

TEST_F(Modules, ABaseModuleStartsAsCloseAndEndsWhereItStands) {
    const auto module = stage.addNew<Module>();
    EXPECT_EQ(module->scaleFactor(), 1);
    EXPECT_EQ(module->retainMode(), "CLOSE");
    EXPECT_EQ(module->classDef(), "");

    const auto child = module->addNew<Quad>(10, 10, 0);
    int heard = 0;
    const auto hear = [&heard] { ++heard; };
    module->addEventListener(EventType::SPRITE_GENERATED, &owner, hear);
    child->addEventListener(EventType::SPRITE_GENERATED, &owner, hear);
    int ended = 0;
    module->ended.add(&owner, [&ended](Module&) { ++ended; });
    // Even a delay of 0 waits for a frame. Adding 10 instead of 1 lets a wrong total tell a late
    // call from a listener.
    frameClock().delayCall(*child, 0, [&heard] { heard += 10; });

    module->start();
    module->shutDown();
    module->dispatchEvent(EventType::SPRITE_GENERATED);
    child->dispatchEvent(EventType::SPRITE_GENERATED);
    runFrames(2);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(module->parent(), &stage);
    EXPECT_EQ(child->parent(), module.get());
}

} // namespace
} // namespace vesko
