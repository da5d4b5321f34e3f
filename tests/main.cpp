#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Tests need no display, GPU or sound card, and many of them run side by side.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LP_NUM_THREADS", "1", 0);

    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
