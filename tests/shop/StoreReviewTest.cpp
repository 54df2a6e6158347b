/*
 * Checks when the app asks for a store review and how it remembers that it has asked.
 * CheckConditionFull takes the rank before and after and a quest's id, and weighs them against the
 * fetched quests and the version kept in the local settings. Answering the window saves the app's
 * version there, which keeps the condition false until the version changes.
 */
#include "data/save/LocalSaveData.h"
#include "platform/assets/LayoutAsset.h"
#include "quest/model/QuestManager.h"
#include "shop/store/StoreReviewController.h"
#include "support/ServedGame.h"
#include "ui/framework/UIGroup.h"

namespace {

/// Rank 10 asks for a review, and so does quest 900.
class StoreReviewTest : public ServedGame {
protected:
    StoreReviewTest() {
        server.Answer("player/quest/get_all", R"({"quests": [
            {"quest": {"id": 900, "category": 0, "name": "a", "storeReview": 1}, "clearRank": 3},
            {"quest": {"id": 901, "category": 0, "name": "b", "storeReview": 0}, "clearRank": 3}]})");
        game.QuestMng()->Request_QuestGetAll({});
        WaitForAnswer();
        // Differs from the app's version, so a test starts with the question still open.
        LocalSaveData::Inst()->SetStoreReviewAppVersion("0.0.0");
    }

    // Members are made before the constructor's body runs, so the controller exists before the
    // quests arrive. The review handle needs the sheet and must stay declared after it.
    Handle<Node> sheet = Resources::Load<LayoutAsset>("test/StoreReview")->Instantiate();
    Handle<StoreReviewController> review = sheet->Find("Review")->GetComponent<StoreReviewController>();
};

TEST_F(StoreReviewTest, AsksOncePerVersionAfterARankOrAQuestThatAsks) {
    struct Case {
        int prevLv, currentLv, questID;
        const char* saved;
        bool asks;
    };
    // A rank asks when it has risen and 10 lies between the old and the new one, both included.
    // Either the rank or the quest is enough, but a saved version equal to the app's stops both.
    const std::vector<Case> cases = {
        {9, 11, 901, "0.0.0", true},   // through rank 10
        {9, 10, -1, "0.0.0", true},    // up to it
        {10, 11, -1, "0.0.0", true},   // from it
        {11, 12, 901, "0.0.0", false}, // past it
        {10, 10, 901, "0.0.0", false}, // no rank gained
        {10, 10, 900, "0.0.0", true},  // the quest asks
        {5, 6, 902, "0.0.0", false},   // a quest the player does not have
        {9, 11, 900, "3.7.0", false},  // asked for this version already
        {9, 11, 900, "3.6.0", true},   // asked for an earlier one
    };
    for (const auto& [prevLv, currentLv, questID, saved, asks] : cases) {
        LocalSaveData::Inst()->SetStoreReviewAppVersion(saved);
        EXPECT_EQ(review->CheckConditionFull(prevLv, currentLv, questID), asks)
            << prevLv << " to " << currentLv << ", quest " << questID << ", saved " << saved;
    }
}

TEST_F(StoreReviewTest, TheWindowWaitsForAnAnswerAndEitherAnswerIsRemembered) {
    EXPECT_FALSE(review->Review()) << "the app's own window";
    RunSeconds(5);
    EXPECT_TRUE(review->IsOpenWindow()) << "no timer runs for the app's window";
    // A no saves the version just as well, so ranks and a quest that would otherwise ask no longer
    // do.
    review->OnWindowNo();
    EXPECT_FALSE(review->IsOpenWindow());
    EXPECT_EQ(LocalSaveData::Inst()->StoreReviewAppVersion(), "3.7.0");
    EXPECT_FALSE(review->CheckConditionFull(9, 11, 900)) << "not asked again after the next battle";
}

} // namespace
