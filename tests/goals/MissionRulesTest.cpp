/*
 * Checks the rules by which an action moves a mission's rate and decides whether it is reached.
 * Each row of the table takes a fresh mission through Update and then CheckUnlock, so the second
 * call sees the rate that the first left. The other tests cover a rule that counts the missions of
 * a whole log, and the placeholders in a mission's text.
 */
#include "character/tables/NamedListDB.h"
#include "goals/mission/MissionFunction.h"
#include "support/TestTables.h"

namespace {

using namespace CommonLogic;

TEST(MissionRules, OneActionOnAMissionAtOneOfTwo) {
    const MissionFuncRoom room;
    const MissionFuncSystem system;
    const MissionFuncTown town;
    const MissionFuncEdit edit;
    const MissionFuncBattle battle;
    const MissionFuncChara chara;
    const MissionSystemCondition player(5, 0, 0);
    const MissionTownBuildCondition built(1, 1), raised(2, 1);
    // "swapped" changes two sets yet adds one, from 1 to 2. "kept" has the same weapons on both
    // sides and adds nothing, while taking a weapon off counts as a change.
    const MissionEditWeaponEquipCondition swapped({{{1, 2}, {1, 3}}, {{4}, {5}}}), kept({{{1, 2}, {1, 2}}}),
        emptied({{{1, 2}, {1}}});
    const MissionBattleQuestClearCondition lost(true, false);
    // Character 7 is listed twice: the rate becomes the 0 of its first entry, while the 2 of the
    // second is enough for the goal of 2.
    const MissionCharaFriendShipCondition twice({3, 7, 7}, {9, 0, 2}), strangers({3}, {9});

    struct Case {
        const IMissionFunction& rules;
        int funcType;
        const MissionConditionBase* condition;
        int rate;
        bool isReached;
    };
    // A login takes its rate, 5, from the system condition; given a condition of another type, it
    // leaves the rate at 1.
    const Case cases[] = {
        {room, ToInt(eXlsMissionRoomFuncType::Visit), nullptr, 2, true},
        {room, 4, nullptr, 1, false},
        {system, ToInt(eXlsMissionSystemFuncType::Login), &player, 5, true},
        {system, ToInt(eXlsMissionSystemFuncType::Login), &built, 1, false},
        {system, ToInt(eXlsMissionSystemFuncType::ContinutiyLogin), nullptr, 2, true},
        {system, ToInt(eXlsMissionSystemFuncType::UserRank), &player, 0, false},
        {town, ToInt(eXlsMissionTownFuncType::BufBuild), &built, 2, true},
        {town, ToInt(eXlsMissionTownFuncType::BufBuild), &raised, 1, false},
        {edit, ToInt(eXlsMissionEditFuncType::WeaponEquipment), &swapped, 2, true},
        {edit, ToInt(eXlsMissionEditFuncType::WeaponEquipment), &kept, 1, false},
        {edit, ToInt(eXlsMissionEditFuncType::WeaponEquipment), &emptied, 2, true},
        {edit, ToInt(eXlsMissionEditFuncType::CharaEvelution), nullptr, 1, false},
        {battle, ToInt(eXlsMissionBattleFuncType::QuestClear), &lost, 2, true},
        {chara, ToInt(eXlsMissionCharaFuncType::FriendShip), &twice, 0, true},
        {chara, ToInt(eXlsMissionCharaFuncType::FriendShip), &strangers, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        IMissionPakage mission;
        mission.m_ExtensionScriptID = c.funcType;
        // The bit above the lower 32 must not matter: the friendship rule still has to find
        // character 7.
        mission.m_SubCodeID = (int64_t{1} << 32) + 7;
        mission.m_Rate = 1;
        mission.m_RateBase = 2;
        c.rules.Update(mission, {}, c.condition);
        EXPECT_EQ(mission.m_Rate, c.rate);
        EXPECT_EQ(c.rules.CheckUnlock(mission, {}, c.condition), c.isReached);
    }
}

TEST(MissionRules, CompletingAllLeavesOutItselfAndOtherCategories) {
    MissionList log;
    // Mission 0 is the one judged, 1 is received, 2 decides, and 3 goes to another category, so it
    // may stay open. The final rate of 2 counts 1 and 2.
    std::generate_n(std::back_inserter(log), 4, MakeRef<IMissionPakage>);
    log[0]->m_ExtensionScriptID = ToInt(eXlsMissionSystemFuncType::MissionAllComplete);
    log[1]->m_State = eMissionState::Comp;
    log[3]->m_Type = eMissionCategory::Week;
    const MissionFuncSystem rules;
    EXPECT_FALSE(rules.CheckUnlock(*log[0], log, nullptr));
    log[2]->m_State = eMissionState::PreComp;
    EXPECT_TRUE(rules.CheckUnlock(*log[0], log, nullptr));
    rules.Update(*log[0], log, nullptr);
    EXPECT_EQ(log[0]->m_Rate, 2);
}

TEST(MissionRules, TheServersTextIsFilledInAndBadPlaceholdersStay) {
    const TestTables db({MakeTable<NamedListDB>("NamedList", {{.m_NickName = "こはる"}})});
    MissionPakageChara mission;
    mission.m_RateBase = 5;
    // The base class fills {0} with the rate base, and the chara class also fills {1} with a name;
    // {2} and the lone brace stay. A sub code without a row empties the whole text.
    mission.m_TargetMessage = "{1} {0} {2} {";
    EXPECT_EQ(mission.IMissionPakage::GetTargetMessage(), "{1} 5 {2} {");
    EXPECT_EQ(mission.GetTargetMessage(), "こはる 5 {2} {");
    mission.m_SubCodeID = 9;
    EXPECT_EQ(mission.GetTargetMessage(), "");
}

} // namespace
