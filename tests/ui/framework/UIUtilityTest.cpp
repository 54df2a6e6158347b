/*
 * Checks the helpers that turn amounts, levels and times into display text, and those that build a
 * preview card, test a point against the interface and search a node tree. The text tests pass
 * ExpectTexts a table of finished calls beside the strings they should give. Some of those calls
 * read the player or the clock of the game root, so the root is started and the player's amounts
 * set before the table is built.
 */
#include "ui/framework/UIUtility.h"

#include "data/player/UserCharacterData.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "goals/RewardSet.h"
#include "support/GameRoot.h"
#include "support/Interface.h"

namespace {

using namespace UIUtility;
using enum eLvColorChange;

void ExpectTexts(std::initializer_list<std::pair<std::string, const char*>> cases) {
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

TEST(UIUtility, AmountsAreGroupedCappedAndRedWhenTooDear) {
    UserData& player = *StartGameRoot().UserDataMng()->GetUserData();
    player.SetGold(499);
    // 3 limited and 2 unlimited gems count together, so a need of 5 is just met and stays plain.
    // Likewise 499 gold meets a need of 499, while 500 turns red.
    player.SetLimitedGem(3);
    player.SetUnlimitedGem(2);
    player.Stamina().SetValueMax(120);
    player.MRLPoint().SetLimit(5000);
    ExpectTexts({
        {ItemHaveNumToString(9999, true), "9,999"},
        {ItemHaveNumToString(10000, true), "<color=#FFBE41>9,999</color>"},
        {ItemHaveNumToString(-123456, false), "-123,456"},
        {EventPointValueToString(10'000'000'000, true), "<color=#FFBE41>9,999,999,999</color>"},
        {StaminaValueToString(120, true, true), "<color=#FFBE41>120</color>"},
        {StaminaValueToString(120, true, false), "120"},
        {StaminaValueToString(10000, true, true), "<color=#FFBE41>9,999</color>"},
        {MPValueToString(5000, true), "<color=#FFBE41>5,000</color>"},
        {GetNeedGoldString(500), "<color=red>500</color>"},
        {GetNeedGoldString(499), "499"},
        {GetNeedGemString(5), "5"},
        {GetRewardSetText({.m_Type = ePresentType::Gold, .m_Amount = 1200}), "ゴールドx1,200"},
        {GetRewardSetText({.m_Type = ePresentType::Item, .m_ID = 1000, .m_Amount = 1200}), "炎のしおりx1200"},
        {GetRewardSetText({.m_Type = ePresentType::Achievement, .m_Amount = 1}), ""},
    });
}

TEST(UIUtility, LevelsAreStyledByPart) {
    // Each style acts only on its own side: Arousal colours the maximum but leaves the current
    // level plain, so the swapped pair gives a bare "12 / 80".
    ExpectTexts({
        {CharaLvValueToString(12, 80, IncreaseBold, Arousal),
         "<size=30><color=#00C882>12</color></size> / <color=#00C882>80</color>"},
        {CharaLvValueToString(12, 80, Arousal, IncreaseBold), "12 / 80"},
        {WeaponLvValueToString(12, 80, -1, 0), "<color=#FF4141>12</color> / 80"},
        {SkillCurrentLvValueToString(3, Bold), "<size=30>3</size>"},
    });
}

TEST(UIUtility, TimesShowTheirLargestUnit) {
    const DateTime now = StartGameRoot().ServerTime();
    // Most spans round down (3:59 shows 3 hours), but the sale limit rounds 30 seconds up to 1
    // minute. A login in the future reads as 0 minutes ago. Build times never carry into days:
    // 90061 seconds is 25 hours, 1 minute and a dropped second.
    ExpectTexts({
        {GetLastLoginString(now.AddDays(-1000)), "999日前"},
        {GetLastLoginString(now.AddHours(-25)), "1日前"},
        {GetLastLoginString(now.AddMinutes(-59)), "59分前"},
        {GetLastLoginString(now.AddMinutes(2)), "0分前"},
        {GetSpanString(TimeSpan::FromDays(1000)), ""},
        {GetMissionLimitSpanString(TimeSpan::FromDays(1000)), "残り1000日"},
        {GetSpanString(TimeSpan(3, 59, 0)), "残り 3時間"},
        {GetSpanString(TimeSpan(0, 5, 0)), "残り  5分"},
        {GetSpanString(TimeSpan(0, 0, 45)), "残り1分未満"},
        {GetTradeLimitSpanString({}), "期限なし"},
        {GetPremiumLimitSpanString(TimeSpan(0, 0, 30)), "販売終了まで残り<color=#F2765F>  1</color>分"},
        {GetBuildTimeString(59), "59秒"},
        {GetBuildTimeString(60), "1分"},
        {GetBuildTimeString(3600), "1時間"},
        {GetBuildTimeString(90061), "25時間1分"},
    });
}

TEST(UIUtility, APreviewIsANewCardWithItsSkills) {
    StartGameRoot();
    const auto preview = CreateUserCharacterDefaultData(10000);
    EXPECT_EQ(preview->MngID(), -1);
    EXPECT_EQ(preview->Param()->ViewCharaID(), 10000);
    EXPECT_EQ(preview->Param()->UniqueSkillLearnData()->SkillLv(), 1);
    EXPECT_FALSE(preview->Param()->ClassSkillLearnDatas().empty());
}

TEST(UIUtility, TheInterfaceTakesWhatItCoversAndTheScreensEdge) {
    const auto box = MakeBox(MakeCanvas()->GetNode(), {100, 100, 100, 100})->GetNode();
    box->SetLayer(Layers::IndexOf("UI"));
    RunFrames();
    EXPECT_TRUE(CheckPointOverUI({150, 150}));
    // The same point misses once the box's own layer is passed, so that argument leaves a layer
    // out.
    EXPECT_FALSE(CheckPointOverUI({150, 150}, box->Layer()));
    EXPECT_FALSE(CheckPointOverUI({300, 150}));
    // No box lies at x = 0; the screen's edge itself counts as interface.
    EXPECT_TRUE(CheckPointOverUI({0, 150}));
    EXPECT_EQ(CalcurateScreenSpaceRect(box, {}), (Rect{100, 100, 100, 100}));
}

TEST(UIUtility, ANameMatchedInAFailedBranchStaysUsedUp) {
    const auto root = Node::Create("Root");
    Node::Create("B", root);
    Node::Create("A", root);
    const auto later = Node::Create("B", Node::Create("C", root));
    // A takes the first name and has no B below it, yet the search goes on to C still wanting only
    // B, and finds the one there. The B directly under the root came before A and was passed over.
    EXPECT_EQ(FindHrcTransform(root, "A/B"), later);
    // A stands before C, so once C is matched no A is left to find.
    EXPECT_FALSE(FindHrcTransform(root, "C/A"));
}

} // namespace
