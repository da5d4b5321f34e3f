/*
 * Enters the world as LEO and checks that the engine's default set holds boy items and the shared
 * board.
 */
#include "rasteravatarmobile/IMobileAvatarModule.h"
#include "rasteravatarmobile/TinyWardrobe.h"
#include "support/journey/WorldJourney.h"

namespace vesko {
namespace {

using DefaultSetJourney = WorldJourney;

TEST_F(DefaultSetJourney, JoiningAServerFillsTheDefaultSetForThePlayersGender) {
    enterWorld(LEO);
    const DefaultItemSet& set = engine().avatarEngine()->defaultSet();
    // An empty slot ends the test here, before the names are read.
    ASSERT_TRUE(set.TOP && set.BOTTOM && set.SHOE && set.HAIR && set.BOARD);
    EXPECT_EQ(tiny::namesOf({set.TOP, set.BOTTOM, set.SHOE, set.HAIR, set.BOARD}),
              "boy-top-01 boy-bottom-01 boy-shoes-01 boy-hair-01 uni-board-01");
}

} // namespace
} // namespace vesko
