#include "support/GameJourney.h"

TEST(TitleJourney, TheTitleWaitsForATap) {
    GameJourney game;
    game.StartToTitle();
    EXPECT_TRUE(game.ShowsText("タップしてはじめる"));
}
