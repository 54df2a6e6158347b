/*
 * Checks what the result screen tells after a battle. The rules come first, as pure functions from
 * numbers to a text, a position or a yes or no, so tables of cases cover them without a screen.
 * The last test builds a reward panel by hand from nodes and components and follows its box and
 * its count through several updates.
 */
#include "battle/result/BattleResultUI.h"

#include "platform/render/Sprite.h"
#include "support/Fields.h"
#include "support/Interface.h"

#include <gtest/gtest.h>

namespace {

// Continues are looked at before deaths, and deaths before the rank. The mark needs all three at
// their best: rank 3, no continue, no death.
TEST(BattleResultRules, TheRankCommentFollowsContinuesThenDeaths) {
    const struct {
        int rank, continues, deaths;
        eText_CommonDB text;
        bool isComplete;
    } cases[] = {
        {3, 0, 0, eText_CommonDB::BattleResultDead0, true},
        // A continue tells the retries and hides the mark, whatever the rank.
        {3, 1, 0, eText_CommonDB::BattleResultRetry, false},
        {1, 2, 3, eText_CommonDB::BattleResultRetry, false},
        {2, 0, 1, eText_CommonDB::BattleResultDead1, false},
        {1, 0, 2, eText_CommonDB::BattleResultDead2, false},
        // Deaths are told up to three.
        {1, 0, 7, eText_CommonDB::BattleResultDead3, false},
        // A rank below three with nobody lost (a lost loser battle) still tells the deaths' row.
        {2, 0, 0, eText_CommonDB::BattleResultDead0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rank << " " << c.continues << " " << c.deaths);
        const auto comment = BattleResultRules::GetRankComment(c.rank, c.continues, c.deaths);
        EXPECT_EQ(comment.m_Text, c.text);
        EXPECT_EQ(comment.m_IsComplete, c.isComplete);
    }
}

TEST(BattleResultRules, OfferPointsShowOnlyWhatTheBattleGave) {
    using enum OfferDefine::eState;
    // The maximum is the same 5000 throughout, so the cases differ only in state and points.
    const auto title = [](OfferDefine::eState state, int point) {
        OfferTitleData data;
        data.m_State = state;
        data.m_Point = point;
        data.m_MaxPoint = 5000;
        return data;
    };
    const OfferTitleData collecting = title(Nothing, 1200);
    const OfferTitleData collected = title(Nothing, 2450);
    const OfferTitleData occurred = title(Occurred, 5000);
    const OfferTitleData running = title(WIP, 5000);
    const OfferTitleData restarted = title(Nothing, 1320);
    // A gain is the difference of the points: 2450 - 1200 = 1,250, and up to the full 5000 it is
    // 3,800. An offer already running gains nothing and shows a dash, as does a missing side.
    // After a restart, 1320 - 5000 would be negative, so the new points stand alone.
    const struct {
        const OfferTitleData* before;
        const OfferTitleData* after;
        std::string text;
    } cases[] = {
        {&collecting, &collected, "+1,250"},
        {&collecting, &occurred, "+3,800"},
        {&running, &running, "-"},
        // A cycle that ended and began again counts only the new one.
        {&running, &restarted, "+1,320"},
        {nullptr, &collected, "-"},
        {&collecting, nullptr, "-"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BattleResultRules::OfferPointText(c.before, c.after), c.text);
    }
}

// With size 5 the canvas height of 750 spans 10 units. So 375 becomes 375 / 750 * 10 = 5, and -150
// becomes -2.
TEST(BattleResultRules, TheCameraFollowsTheAnchorInCanvasHeights) {
    // Both axes divide by the canvas height: a point half a height right stands one orthographic size right.
    EXPECT_EQ(BattleResultRules::ConvertPositionTo3D({375, -150}, 750, 5), Vector3(5, -2, 0));
    // A canvas without height gives the origin instead of a division by zero.
    EXPECT_EQ(BattleResultRules::ConvertPositionTo3D({100, 100}, 0, 5), Vector3());
}

TEST(BattleResultRules, OrderingAgainNeedsAContinuousQuestThatWasClearedBefore) {
    using ReorderParam = ResultItemReward::ReorderParam;
    // The first flag has to be false and the second true; either one being wrong is enough to
    // block the order.
    EXPECT_TRUE(ReorderParam(false, true, -1, 10).IsInteractable());
    EXPECT_FALSE(ReorderParam(true, true, -1, 10).IsInteractable());
    EXPECT_FALSE(ReorderParam(false, false, -1, 10).IsInteractable());
    // Until the screen hands its own, the panel holds a continuous stamina order of nothing.
    const ReorderParam held;
    EXPECT_TRUE(held.IsInteractable());
    EXPECT_EQ(held.m_ItemID, -1);
    EXPECT_EQ(held.m_UseNum, 0);
}

TEST(BattleReward, TheBoxKeepsItsBestRankWhileTheCountGoesOn) {
    const auto root = MakeCanvas()->GetNode();
    const auto node = MakeRect(root, {0, 0, 100, 100});
    const auto box = MakeRect(node, {0, 0, 64, 64});
    const auto count = MakeRect(node, {0, 64, 100, 32});
    const auto reward = node->AddComponent<BattleReward>();
    const auto image = box->AddComponent<Image>();
    std::vector<Ref<Sprite>> sprites;
    // Three separate sprites, one for each rank from 0 to 2, so comparing references tells which
    // one is shown.
    for (int rank = 0; rank < 3; ++rank) {
        sprites.push_back(MakeRef<Sprite>(MakeRef<Texture>(8, 8)));
    }
    // The panel's references are set by field name, so these strings and types have to follow any
    // renaming in BattleReward.
    Field<Handle<Image>>(*reward, "m_TreasureBoxImage") = image;
    Field<Handle<Node>>(*reward, "m_TreasureBox") = box;
    Field<Handle<Text>>(*reward, "m_NumTextObj") = count->AddComponent<Text>();
    Field<std::vector<Ref<Sprite>>>(*reward, "m_TreasureSprites") = sprites;

    reward->SetRewardNum(0, 0, false);
    EXPECT_EQ(count->GetComponent<Text>()->GetText(), "0");
    // The rank comes first and the count second: rank 2 with a count of 1 shows the sprite at
    // index 2.
    reward->SetRewardNum(2, 1, true);
    EXPECT_EQ(image->GetSprite(), sprites[2]);
    // Now the rank is lower, 1, but the count is higher, 2. The box and Rank() stay at 2 while the
    // text moves on to "2".
    reward->SetRewardNum(1, 2, true);
    EXPECT_EQ(reward->Rank(), 2);
    EXPECT_EQ(image->GetSprite(), sprites[2]);
    EXPECT_EQ(count->GetComponent<Text>()->GetText(), "2");
    EXPECT_EQ(reward->GetTreasureBoxRectTransform(), box);
}

} // namespace
