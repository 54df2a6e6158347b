/*
 * Checks the helpers that turn battle data into what the screen shows, and the conversion of quest
 * tables into the form the battle logic takes. Some tests build small tables of their own, while
 * others load the shipped ones, so a change to that data can fail them too. In the last test the
 * converted waves and draws make the enemies, and those enemies with the converted drops make the
 * drop list.
 */
#include "battle/BattleUtility.h"
#include "battle/logic/LogicBattle.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "platform/assets/Resources.h"
#include "quest/tables/QuestWaveDropsDB.h"
#include "quest/tables/QuestWaveListDB.h"
#include "quest/tables/QuestWaveRandomListDB.h"
#include "support/TestTables.h"

namespace {

using T = eText_CommonDB;

// Status changes from index 2 in the order Atk, Mgc, Def, MDef, Spd, Luck.
std::vector<float> Changes(std::array<float, 6> statuses) {
    // Two unused leading values put Atk at index 2, so the list has eight entries.
    std::vector<float> setParam = {0, 0};
    setParam.insert(setParam.end(), statuses.begin(), statuses.end());
    return setParam;
}

TEST(BattleUtility, ACounterChangeIsNamedByItsGroupAndItsDirection) {
    const TestTables tables{Resources::LoadAll("tables")};
    const auto text = [](T id) { return DatabaseManager::Current().GetTextCommon(id); };
    // Atk and Mgc share one name, as do Def and MDef; a change across groups takes the general
    // name. The direction is a buff or a debuff if all changes agree, and a plain status change if
    // they do not. Speed is a factor around 1 where lower is better: 0.8 is a buff, while 1.2 is a
    // debuff and so disagrees with the luck gain of 0.1. A speed of 0 means no change.
    const struct {
        std::array<float, 6> statuses;
        T status;
        std::optional<T> direction;
    } cases[] = {
        {{0, 0.2f, 0, 0, 0, 0}, T::BattleAtk, T::BattleBuff},
        {{0.2f, 0.2f, 0, 0, 0, 0}, T::BattleAtk, T::BattleBuff},
        {{0, 0, 0.1f, -0.1f, 0, 0}, T::BattleDef, T::BattleStatusChange},
        {{0, 0.1f, 0, 0.1f, 0, 0}, T::BattleAnyParam, T::BattleBuff},
        {{0, 0, 0, 0, 0.8f, 0}, T::BattleSpd, T::BattleBuff},
        {{-0.1f, 0, 0, 0, 0, 0}, T::BattleAtk, T::BattleDebuff},
        {{0, 0, 0, 0, 1.2f, 0.1f}, T::BattleAnyParam, T::BattleStatusChange},
        {{0, 0, 0, 0, 0, 0}, T::BattleAnyParam, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BattleUtility::TurnEndPreProcess_StatusChangeStatusString(Changes(c.statuses)), text(c.status));
        EXPECT_EQ(BattleUtility::TurnEndPreProcess_StatusChangeBuffString(Changes(c.statuses)),
                  c.direction ? text(*c.direction) : "");
    }
    EXPECT_EQ(BattleUtility::TurnEndPreProcess_StatusChangeTargetString(eSkillTargetType::TgtAll),
              text(T::BattleEnemy));
    // A target on the own side gets no text here.
    EXPECT_EQ(BattleUtility::TurnEndPreProcess_StatusChangeTargetString(eSkillTargetType::MySingle), "");
}

TEST(BattleUtility, ADropShowsTheBoxOfItsRarestItem) {
    const TestTables tables{{MakeTable<ItemListDB>("ItemList", {{.m_ID = 1, .m_Rare = eRare::Star2},
                                                                {.m_ID = 2, .m_Rare = eRare::Star4},
                                                                {.m_ID = 3, .m_Rare = eRare::Star5}})}};
    // The rarest of the two items is Star4, which gives box 1; the Star2 item beside it does not
    // matter. Star5 gives box 2 below, and -1 stands for no box at all.
    const CommonLogic::BattleDropItem twoAndFour{{{1, 1, 0}, {2, 1, 0}}};
    EXPECT_EQ(BattleUtility::GetTreasureBoxIndex(&twoAndFour), 1);
    EXPECT_EQ(BattleUtility::GetTreasureBoxIndex(nullptr), -1);
    const CommonLogic::BattleDropItem none;
    EXPECT_EQ(BattleUtility::GetTreasureBoxIndex(&none), -1);
    EXPECT_EQ(BattleUtility::ConvertItemIdToTreasureBoxIndex(3), 2);
    EXPECT_EQ(BattleUtility::ConvertItemIdToTreasureBoxIndex(-1), -1);
    EXPECT_EQ(BattleUtility::ConvertRareToTreasureBoxIndex(eRare::None), -1);
}

TEST(BattleUtility, OnlyTheFieldIsAJoinSlot) {
    using J = BattleDefine::eJoinMember;
    EXPECT_TRUE(BattleUtility::IsJoinSlot(J::Join_3));
    EXPECT_FALSE(BattleUtility::IsJoinSlot(J::Bench_1));
    EXPECT_FALSE(BattleUtility::IsJoinSlot(J::None));
    EXPECT_EQ(BattleUtility::GetBattleBgResourcePath(12), "Battle/BattleBG/BattleBG_12.cuast");
}

TEST(BattleUtility, TheForestsWavesComeFromTheShippedTables) {
    const TestTables tables{Resources::LoadAll("tables")};
    const DatabaseManager& db = DatabaseManager::Current();
    // The battle logic takes its own forms of the tables, so each one is converted before use.
    const auto waves = BattleUtility::Convert(db.GetQuestWaveListDB());
    const auto draws = BattleUtility::Convert(db.GetQuestWaveRandomListDB());
    const auto drops = BattleUtility::Convert(db.GetQuestWaveDropsDB());
    // The first quest: a drawn enemy in the middle of the first wave.
    const CommonLogic::BattleOccurEnemy first =
        CommonLogic::LogicBattle::CreateOccurEnemy({11000101, 11000102}, waves, draws);
    // Each of the two IDs gives one wave. The sizes are asserted before the entries are read, as a
    // short list would otherwise be read past its end.
    ASSERT_EQ(first.GetWaveNum(), 2);
    ASSERT_EQ(first.m_Waves[0].m_Enemies.size(), 3u);
    EXPECT_EQ(first.m_Waves[0].m_Enemies[0].m_EnemyID, 100);
    // The middle enemy is drawn at random, so either candidate is right.
    EXPECT_TRUE(first.m_Waves[0].m_Enemies[1].m_EnemyID == 101 || first.m_Waves[0].m_Enemies[1].m_EnemyID == 102);
    // The chapter's last: the boss alone in the middle of its second wave.
    const CommonLogic::BattleOccurEnemy last =
        CommonLogic::LogicBattle::CreateOccurEnemy({11000301, 11000302}, waves, draws);
    ASSERT_EQ(last.GetWaveNum(), 2);
    EXPECT_EQ(last.m_Waves[1].m_Enemies.at(1).m_EnemyID, 103);
    // An empty place keeps its entry with the ID -1, so the boss stays at index 1 and its drop is
    // found at the same wave and place.
    EXPECT_EQ(last.m_Waves[1].m_Enemies.at(0).m_EnemyID, -1);
    const auto dropped = CommonLogic::LogicBattle::CreateDropItemsList(last, drops);
    ASSERT_EQ(dropped.size(), 2u);
    // Box 1 is what a Star4 item gives in the test above. No drop would give -1 and fail.
    EXPECT_GE(BattleUtility::GetTreasureBoxIndex(&dropped[1].Items.at(1)), 1) << "the boss always drops";
}

} // namespace
