/*
 * Loads one list of five achievements from a test server and checks what the manager makes of it.
 * The fixture fetches the list before each test, and the manager holds the records, their groups
 * and their marks from then on. The tests read the groups, report some as shown and choose one for
 * the profile.
 */
#include "goals/AchievementManager.h"

#include "net/APIUtility.h"
#include "platform/core/Json.h"
#include "support/ServedGame.h"

namespace {

using AchievementDefine::eFilterType;
using enum eTitleType;
using testing::ElementsAre;

constexpr const char* SHOWN = "player/achievement/shown";

class Achievements : public ServedGame {
protected:
    Achievements() {
        // Title 30 is not a known one and makes no group, while -1 goes to None, which is listed
        // first. A record without "enable" counts as unacquired.
        server.Answer("player/achievement/get_all", R"({"achievements": [
            {"id": 1, "titleType": 1, "enable": 1, "isNew": 1}, {"id": 2, "titleType": 1},
            {"id": 3, "titleType": 0, "enable": 1}, {"id": 4, "titleType": -1, "enable": 1, "isNew": 1},
            {"id": 5, "titleType": 30}]})");
        achievements.Request_GetAll({}, true);
        WaitForAnswer();
    }

    AchievementManager& achievements = *game.AchievementMng();
};

TEST_F(Achievements, AreGroupedByKnownWorksWithTheGeneralOnesFirst) {
    EXPECT_THAT(achievements.GetTitles(), ElementsAre(None, Title_0000, Title_0001));
    const auto earned = achievements.GetAchievementData(1), open = achievements.GetAchievementData(2);
    EXPECT_THAT(achievements.GetAchievements(Title_0001, eFilterType::Acquired), ElementsAre(earned));
    EXPECT_THAT(achievements.GetAchievements(Title_0001, eFilterType::Unacquired), ElementsAre(open));
    EXPECT_THAT(achievements.GetAchievements(Title_0001, eFilterType::None), ElementsAre(earned, open));

    // The return to the title drops the loaded records, so a lookup by id finds nothing.
    APIUtility::ReturnTitle(false);
    EXPECT_FALSE(achievements.GetAchievementData(1));
}

TEST_F(Achievements, OnlyGroupsWithNewsAreReportedAndLoseTheirMarks) {
    // Group 0 holds no new record, so nothing is sent, yet the callback still runs.
    achievements.Request_Shown({Title_0000}, Counted(), true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(server.CountOf(SHOWN), 0);

    // The refusal is served first, then the standing answer: the mark of group 1 has to outlast
    // the refusal and go only once the request is accepted. Group 0 is left out of what is sent.
    server.RefuseOnce(SHOWN, WWWTypes::ResultCode::ITEM_IS_SHORT);
    server.Answer(SHOWN);
    achievements.Request_Shown({Title_0000, Title_0001}, Counted(), true);
    WaitForAnswer();
    EXPECT_TRUE(achievements.IsNew(Title_0001));
    AnswerMessage();
    EXPECT_EQ(Json::Write(server.Last(SHOWN)), R"({"titleTypes":[1]})");
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(achievements.IsNew(Title_0001));
    EXPECT_TRUE(achievements.IsNew(None));
}

TEST_F(Achievements, TheChosenOneReachesTheProfile) {
    server.Answer("player/achievement/set", R"({"player": {"currentAchievementId": 3}})");
    achievements.Request_Set(3, Counted(), true);
    WaitForAnswer();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(player.GetUserData()->AchievementID(), 3);
}

} // namespace
