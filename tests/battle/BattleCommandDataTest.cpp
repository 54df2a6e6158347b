/*
 * Checks how a battle command fills itself from a battler and the skill tables, then looks after
 * its own wait, level and use count. Hand-made tables are put in force first, a battler holding a
 * weapon is built on them, and the tests hand that battler to Setup with a command type and a
 * skill ID before reading the command back. The type decides which list is searched and how much
 * of the row counts. One test puts a second set of tables in force, so what matters is the set
 * that stands when Setup runs.
 */
#include "battle/command/BattleCommandData.h"
#include "battle/BattleFixture.h"
#include "battle/tables/SkillActionConvertsDB.h"
#include "battle/tables/SkillContentListDB.h"
#include "battle/tables/SkillExpDB.h"
#include "battle/tables/SkillListDB.h"
#include "character/tables/CharacterListDB.h"
#include "support/TestTables.h"

namespace {

using eCommandType = BattleCommandData::eCommandType;
using K = eSkillContentType;

class BattleCommandDataTest : public testing::Test {
protected:
    // The body runs once the members below exist, so chara can be set up a second time here: it is
    // given its own charaParam back and gains the weapon.
    BattleCommandDataTest() {
        const Ref<WeaponParam> weapon = MakeRef<WeaponParam>();
        // This 3 is what later replaces {0} in "sap_atk_{0}".
        weapon->SetClassAnimType(3);
        chara->SetupInInstantiate({.charaParam = chara->CharaParam(),
                                   .weaponParam = weapon,
                                   .resourceType = eCharaResourceType::Enemy,
                                   .isUserControll = true});
    }

    // The name tells the lists apart: PL, MST and CARD rows share one type, and all three lists
    // use ID 1.
    static Ref<Asset> Skills(const std::string& name, std::vector<SkillListDB_Param> rows) {
        return MakeTable<SkillListDB>(name, std::move(rows));
    }

    // Must stay declared above chara. Members are built in order of declaration, so the tables are
    // in force while MakeBattler runs, and they outlive the battler on the way down.
    TestTables tables{{
        MakeBattleDefine(),
        Skills("SkillList_PL", {{.m_ID = 1,
                                 .m_SkillType = eSkillType::NormalAttack_atk,
                                 .m_SAP = "sap_atk",
                                 .m_SAG = "sag_atk",
                                 .m_Recasts = {0, 0, 0},
                                 .m_LoadFactors = {1, 0.9f, 0.8f}},
                                {.m_ID = 101,
                                 .m_SkillType = eSkillType::Attack_mgc,
                                 .m_Recasts = {4, 3, 2},
                                 .m_LoadFactors = {1.2f, 1.1f, 1}},
                                {.m_ID = 102, .m_SkillType = eSkillType::Recovery},
                                {.m_ID = 103, .m_SkillType = eSkillType::Other}}),
        Skills("SkillList_MST", {{.m_ID = 1, .m_Recasts = {9}, .m_LoadFactors = {3}}}),
        Skills("SkillList_CARD", {{.m_ID = 1, .m_LoadFactors = {1}}}),
        MakeTable<SkillContentListDB>(
            "SkillContentList_PL",
            {{.m_ID = 1, .m_Datas = {{-1, eSkillTargetType::TgtSingle, K::Attack, {100, 0, 0, 0, 0, 0, 0, 0}}}},
             {.m_ID = 101,
              .m_Datas = {{-1, eSkillTargetType::TgtAll, K::Attack, {100, 0, 0, 1, 0, 0, 0, 1}},
                          {-1, eSkillTargetType::TgtAll, K::Card, {2, 1}}}},
             {.m_ID = 102, .m_Datas = {{-1, eSkillTargetType::MySingle, K::Recover, {30}}}},
             {.m_ID = 103}}),
        MakeTable<SkillContentListDB>("SkillContentList_MST",
                                      {{.m_ID = 1, .m_Datas = {{-1, eSkillTargetType::MyAll, K::Recover, {30}}}}}),
        MakeTable<SkillContentListDB>("SkillContentList_CARD",
                                      {{.m_ID = 1, .m_Datas = {{-1, eSkillTargetType::TgtAll, K::Attack, {50}}}}}),
        MakeTable<SkillExpDB>("SkillExp", {{1, 1, 2}, {1, 2, 2}, {1, 3, 0}}),
        MakeTable<SkillActionConvertsDB>("SkillActionConverts_SAP", {{"sap_atk", "sap_atk_{0}"}}),
        MakeTable<SkillActionConvertsDB>("SkillActionConverts_SAG", {{"sag_atk", "sag_atk_{0}"}}),
    }};
    Handle<CharacterHandler> chara = MakeBattler({.element = eElementType::Earth});
};

TEST_F(BattleCommandDataTest, AFreshCommandIsNoneAndRecastsStayInBounds) {
    BattleCommandData command;
    EXPECT_FALSE(command.IsAvailable());
    EXPECT_EQ(command.RecastMax(), 1);
    EXPECT_EQ(command.LoadFactor(), 1);
    EXPECT_EQ(command.ExpTableID(), -1);

    command.Setup(eCommandType::Skill, 0, chara, 101, 1, 3, 0, 1, true, false);
    // Level 1 reads the first entry of the row's lists: 4 out of {4, 3, 2} and 1.2 out of {1.2,
    // 1.1, 1}.
    EXPECT_EQ(command.RecastMax(), 4);
    EXPECT_FLOAT_EQ(command.LoadFactor(), 1.2f);
    // CalcRecast adds val to a running wait held between 0 and 4, so the steps depend on their
    // order. A first -1 at 0 recovers nothing. 2 and then -1 leave 1, the next -1 reaches 0 and
    // sets the flag, and one more -1 keeps it set. 99 stops at 4 and clears it.
    const struct {
        int val;
        int recast;
        bool recovered;
    } steps[] = {{-1, 0, false}, {2, 2, false}, {-1, 1, false}, {-1, 0, true}, {-1, 0, true}, {99, 4, false}};
    for (const auto& [val, recast, recovered] : steps) {
        EXPECT_EQ(command.CalcRecast(val), recast);
        EXPECT_EQ(command.RecastRecoveredFlg(), recovered) << val;
    }
    EXPECT_EQ(command.Ratio(), 0);
}

TEST_F(BattleCommandDataTest, UsesRaiseTheLevelUntilItsCap) {
    BattleCommandData command;
    command.Setup(eCommandType::Skill, 0, chara, 101, 1, 2, 0, 1, true, false);
    // Level 1 takes two uses, so the second call raises the level and returns true. The cap given
    // to Setup is 2, so the third call returns false and is not counted: both totals stay at 2.
    EXPECT_FALSE(command.IncrementSkillUseNum());
    EXPECT_TRUE(command.IncrementSkillUseNum());
    EXPECT_EQ(command.SkillLv(), 2);
    EXPECT_FALSE(command.IncrementSkillUseNum());
    EXPECT_EQ(command.UseNum, 2);
    EXPECT_EQ(command.TotalUseNum(), 2);
}

TEST_F(BattleCommandDataTest, MasterSkillsNeitherWaitNorWeigh) {
    BattleCommandData command;
    command.Setup(eCommandType::MasterSkill, 0, chara, 1, 1, 1, 0, -1, true, false);
    // The MST row holds a wait of 9 and a load factor of 3. The command type overrides both, while
    // the target still comes from the MST contents.
    EXPECT_EQ(command.RecastMax(), 0);
    EXPECT_EQ(command.LoadFactor(), 1);
    EXPECT_EQ(command.MainSkillTargetType(), eSkillTargetType::MyAll);
    EXPECT_EQ(command.ActionKey(), "");
}

TEST_F(BattleCommandDataTest, AWeaponsAnimationPicksTheSkillActionUnlessTheCharacterHasItsOwn) {
    BattleCommandData attack;
    attack.Setup(eCommandType::NormalAttack, 0, chara, 1, 1, 1, 0, -1, true, false);
    EXPECT_EQ(attack.SAP_ID(), "sap_atk_3");
    EXPECT_EQ(attack.SAG_ID(), "sag_atk_3");
    EXPECT_EQ(attack.ActionKey(), "attack");
    // The element arguments of skill 1 are all 0, so the owner's own Earth is used.
    EXPECT_EQ(attack.GetAttackSkillElementTypes(), std::vector{eElementType::Earth});

    CharacterListDB_Param own{.m_CharaID = chara->CharaID(), .m_DedicatedAnimType = 2};
    // These tables replace the fixture's for the rest of the test. The SAP conversion is listed
    // again, so the unconverted "sap_atk" below comes from m_DedicatedAnimType and not from a
    // lacking rule.
    TestTables dedicated{{MakeTable<CharacterListDB>("CharacterList", {own}),
                          MakeTable<SkillActionConvertsDB>("SkillActionConverts_SAP", {{"sap_atk", "sap_atk_{0}"}}),
                          Skills("SkillList_PL", {{.m_ID = 1, .m_SAP = "sap_atk", .m_LoadFactors = {1}}}),
                          MakeTable<SkillContentListDB>("SkillContentList_PL", {{.m_ID = 1, .m_Datas = {{}}}}),
                          MakeBattleDefine()}};
    BattleCommandData ownAttack;
    ownAttack.Setup(eCommandType::NormalAttack, 0, chara, 1, 1, 1, 0, -1, true, false);
    EXPECT_EQ(ownAttack.SAP_ID(), "sap_atk");
}

TEST_F(BattleCommandDataTest, ContentsFollowTheRowAndCardsAimAsTheirMaker) {
    BattleCommandData skill;
    skill.Setup(eCommandType::Skill, 1, chara, 101, 1, 1, 0, -1, true, false);
    ASSERT_EQ(Count(*skill.SkillContentSets()), 2);
    EXPECT_TRUE(skill.IsExistSkillContentType(K::Card));
    // Skill 101 attacks TgtAll, and its card arguments {2, 1} point to row 1 of the CARD list,
    // which aims at TgtAll as well.
    EXPECT_TRUE(skill.IsCardTargetSame());
    // The arguments set at positions 3 and 7, counted from 0, give Water and Sun. Once a flag is
    // set, the owner's Earth is not added.
    EXPECT_EQ(skill.GetAttackSkillElementTypes(), (std::vector{eElementType::Water, eElementType::Sun}));
    skill.Clear();
    EXPECT_FALSE(skill.IsAvailable());
    EXPECT_FALSE(skill.IsExistSkillContentType(K::Attack));

    BattleCommandData guard;
    // No list has a skill 7. A guard drops the ID and stores 0, yet its content list is an empty
    // one and not null, so it can be dereferenced.
    guard.Setup(eCommandType::Guard, 2, chara, 7, 1, 1, 0, -1, true, false);
    EXPECT_EQ(guard.SkillID(), 0);
    EXPECT_TRUE(guard.SkillContentSets()->empty());

    BattleCommandData heal;
    heal.Setup(eCommandType::Skill, 3, chara, 102, 1, 1, 0, -1, true, false);
    // The fallback to the owner's element belongs to attacks: a skill that only heals reports no
    // element, though its owner is Earth.
    EXPECT_TRUE(heal.GetAttackSkillElementTypes().empty());
}

TEST_F(BattleCommandDataTest, ASkillWithoutContentsIsAnErrorOfTheTables) {
    CapturedLog log;
    BattleCommandData command;
    // Row 103 exists in both lists but has no data, so Setup logs the error and still leaves an
    // empty, non-null list. The log has to be capturing before this call.
    command.Setup(eCommandType::Skill, 0, chara, 103, 1, 1, 0, -1, true, false);
    EXPECT_TRUE(log.Has("skill 103 has no contents in SkillContentList_PL"));
    EXPECT_TRUE(command.SkillContentSets()->empty());
}

} // namespace
