#pragma once

#include "platform/core/Chance.h"
#include "platform/core/EventLoop.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "platform/core/Services.h"
#include "platform/io/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace vesko {

/// A test inside a running app's services, with seeded chance, its own data folder, and clocks that it moves itself.
class AppTest : public testing::Test {
protected:
    AppTest() {
        chance().seed(1);
        files().setDataDir(folder.path());
    }

    static void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame)
            eventLoop().step(FrameClock::FRAME);
    }
    static void runFor(double seconds) { runFrames(roundToInt(seconds / FrameClock::FRAME)); }

    TempFolder folder;
    Services services;
    /// For listeners and delayed calls that belong to the test itself.
    Object owner;
};

} // namespace vesko
