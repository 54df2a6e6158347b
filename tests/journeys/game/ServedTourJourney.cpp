// A new player with a server that answers: from the title through the sign-up, the home and the town, a quest won in
// battle, a draw of ten and the room, the
// missions' rewards and the presents, back to the title and on again; the server's state shows what the play changed.
#include "assets/sound/SoundManager.h"
#include "data/player/UserDataManager.h"
#include "goals/mission/MissionManager.h"
#include "support/ServedTour.h"

namespace {

struct Shape {
    const char* name;
    int width;
    int height;
};

class ServedTourJourney : public testing::TestWithParam<Shape> {};

TEST_P(ServedTourJourney, ANewPlayerSignsUpWinsAQuestDrawsTenVisitsTheRoomAndComesBackAfterTheTitle) {
    GameJourney game(GameJourney::Save::None);
    ServedPlayer served(game.Server());
    ServedTour tour(game, served);
    tour.screenshots = fmt::format("game/served/{}", GetParam().name);
    tour.size = {GetParam().width, GetParam().height};
    const int64_t goldAtStart = served.gold;
    const int64_t gemsAtStart = served.gems;
    const int cardsAtStart = Count(served.cards);

    tour.SignUp("ゆうひ");
    const UserDataManager& player = *game.Root().UserDataMng();
    EXPECT_EQ(served.name, "ゆうひ");
    EXPECT_EQ(player.GetUserData()->Name(), "ゆうひ");
    EXPECT_FALSE(served.loginBonusDue) << "the first day's login bonus";

    tour.WinAQuest();
    EXPECT_EQ(served.questsWon, 1);
    EXPECT_EQ(served.gold, goldAtStart + served.questGold) << "the quest's reward";
    EXPECT_EQ(player.GetUserData()->Gold(), served.gold);

    tour.DrawTen();
    EXPECT_EQ(Count(served.cards), cardsAtStart + 10) << "the draw's cards";
    EXPECT_EQ(served.gems, gemsAtStart - 10 * served.drawCost);
    EXPECT_EQ(Count(player.UserCharaDatas()), Count(served.cards));
    for (const auto& card : player.UserCharaDatas()) {
        EXPECT_TRUE(player.GetUserNamedData(card->Param()->NamedType()))
            << "the person of " << card->Param()->CharaID();
    }

    tour.VisitTheRoom();
    ASSERT_EQ(Count(served.room.rooms), 1) << "a new player's first room, made by the room scene and kept";
    EXPECT_EQ(served.room.activeRoom, served.room.rooms.front().id);

    const int64_t goldBeforeGifts = served.gold;
    tour.ReceiveMissionsAndPresents();
    EXPECT_TRUE(served.presents.empty()) << "everything in the box received";
    EXPECT_EQ(served.gold, goldBeforeGifts + 1000 + 100 + served.loginBonusGold)
        << "the welcome gold, the quest mission's reward and the login bonus";
    EXPECT_EQ(player.GetUserData()->Gold(), served.gold);

    const int64_t goldBeforeTraining = served.gold;
    tour.TrainAParty();
    EXPECT_EQ(served.trainings.front().orderId, -1) << "the order finished";
    EXPECT_EQ(served.gold, goldBeforeTraining - 300 + 200) << "its cost and its reward";

    tour.ReturnToTheTitle();
    game.EnterMenu();
    tour.GoHome();
    const auto& again = *UserDataManager::Current().GetUserData();
    EXPECT_EQ(again.Name(), "ゆうひ");
    EXPECT_EQ(game.Root().MissionMng()->GetNewListUpNum(), 0) << "the mission's reward, received before the title";
    EXPECT_EQ(again.Gold(), served.gold) << "the quest's gold, remembered";
    EXPECT_EQ(again.Gem(), served.gems) << "the draw's cost, remembered";
    EXPECT_GT(again.Stamina().GetValueMax(), 0) << "the stamina of a player the server knows";
    EXPECT_EQ(Count(UserDataManager::Current().UserCharaDatas()), Count(served.cards)) << "the drawn cards";
    game.RunSeconds(5); // the mission met by the quest announces itself over the header
    tour.Shoot("home_again");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ServedTourJourney,
                         testing::Values(Shape{"16x9", 1334, 750}, Shape{"4x3", 1000, 750}, Shape{"2x1", 1500, 750}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string("S") + info.param.name; });

/// A device whose music sheet is not loaded: the draw plays without its music rather than waiting behind the loading
/// screen for the music to be ready.
TEST(ServedDrawJourney, TheDrawPlaysWhenItsMusicCannotStart) {
    GameJourney game(GameJourney::Save::None);
    ServedPlayer served(game.Server());
    ServedTour tour(game, served);
    tour.SignUp("ゆうひ");
    const int cardsAtStart = Count(served.cards);
    game.Root().SoundMng()->UnloadCueSheet(eSoundCueSheetDB::BGM);
    tour.DrawTen();
    EXPECT_EQ(Count(served.cards), cardsAtStart + 10);
}

} // namespace
