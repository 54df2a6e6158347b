// A new player with a server that answers: from the title through the sign-up, the home and the town, a quest won in
// battle, a draw of ten and the room, and back to the title; the server's state shows what the play changed.
#include "data/player/UserDataManager.h"
#include "support/ServedTour.h"

namespace {

TEST(ServedTourJourney, ANewPlayerSignsUpWinsAQuestDrawsTenVisitsTheRoomAndReturnsToTheTitle) {
    GameJourney game(GameJourney::Save::None);
    ServedPlayer served(game.Server());
    ServedTour tour(game, served);
    tour.screenshots = "game/served";
    const int64_t goldAtStart = served.gold;
    const int64_t gemsAtStart = served.gems;
    const int cardsAtStart = Count(served.cards);

    tour.SignUp("ゆうひ");
    const UserDataManager& player = *game.Root().UserDataMng();
    EXPECT_EQ(served.name, "ゆうひ");
    EXPECT_EQ(player.GetUserData()->Name(), "ゆうひ");

    tour.WinAQuest();
    EXPECT_EQ(served.questsWon, 1);
    EXPECT_EQ(served.gold, goldAtStart + served.questGold) << "the quest's reward";
    EXPECT_EQ(player.GetUserData()->Gold(), served.gold);

    tour.DrawTen();
    EXPECT_EQ(Count(served.cards), cardsAtStart + 10) << "the draw's cards";
    EXPECT_EQ(served.gems, gemsAtStart - 10 * served.drawCost);
    EXPECT_EQ(Count(player.UserCharaDatas()), Count(served.cards));

    tour.VisitTheRoom();
    ASSERT_EQ(Count(served.room.rooms), 1) << "a new player's first room, made by the room scene and kept";
    EXPECT_EQ(served.room.activeRoom, served.room.rooms.front().id);

    tour.ReturnToTheTitle();
}

} // namespace
