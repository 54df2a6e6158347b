/*
 * Solves single skill contents against two full parties of three and checks both the pop-ups
 * returned and the state left on the battlers. The fixture builds tables, parties and battlers, a
 * test makes a command from a skill ID, and Solve runs its first content through SolveCommandAt.
 * Targets follow from the owner's parties and the content's target type, so whoever owns the
 * command decides which side is hit. State stays on the battlers between calls, and some tests
 * solve the same skill again after changing it.
 */
#include "battle/BattleFixture.h"
#include "battle/BattleTogetherGauge.h"
#include "battle/command/BattleCommandData.h"
#include "battle/order/BattleOrder.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "battle/tables/SkillActionConvertsDB.h"
#include "battle/tables/SkillContentListDB.h"
#include "battle/tables/SkillListDB.h"
#include "battle/tables/SkillLvCoefDB.h"
#include "support/TestTables.h"

namespace {

using namespace BattleDefine;
using namespace BattleCommandParser;
using K = eSkillContentType;
using T = eSkillTargetType;
using Kind = SkillActionEffectSet::eKind;

// Builds a row with one content, so index 0 is the one valid index for these skills.
SkillContentListDB_Param Row(int id, T target, K kind, std::vector<float> args) {
    return {.m_ID = id, .m_Datas = {{-1, target, kind, std::move(args)}}};
}

class BattleContentSolveTest : public testing::Test {
protected:
    // Parties are linked in a second pass, once all six battlers are placed. The pair is given as
    // own side and opposing side, so it is swapped for the foes.
    BattleContentSolveTest() {
        for (int slot = 0; slot < 3; ++slot) {
            heroes.push_back(MakeBattler({.name = Format("P{0}", slot)}));
            Place(*players, slot, heroes.back());
            foes.push_back(MakeBattler({.name = Format("E{0}", slot), .isUserControll = false}));
            Place(*enemies, slot, foes.back());
        }
        for (const auto& hero : heroes) {
            hero->CharaBattle()->SetParties(players, enemies);
        }
        for (const auto& foe : foes) {
            foe->CharaBattle()->SetParties(enemies, players);
        }
    }
    static void Place(BattlePartyData& party, int slot, const Handle<CharacterHandler>& member) {
        party.SetMemberAt(slot, member);
        // Besides holding the member, the party needs to know which member stands at a joined
        // position, so both are set to the same slot.
        party.SetJoinMemberIndex(static_cast<eJoinMember>(slot), slot);
    }
    // The command lives in commands through a counted reference, so the returned reference stays
    // good when a later call makes the vector grow.
    BattleCommandData& Command(int skillID, const Handle<CharacterHandler>& owner,
                               BattleCommandData::eCommandType type = BattleCommandData::eCommandType::Skill) {
        commands.push_back(MakeRef<BattleCommandData>());
        commands.back()->Setup(type, 1, owner, skillID, 1, 1, 0, -1, true, false);
        return *commands.back();
    }
    // Expects the content to be solved. If it is not, the check fails and an empty list comes
    // back, so the caller can go on without reading an unset optional.
    std::vector<SkillActionEffectSet> Solve(BattleCommandData& command, const Handle<CharacterHandler>& only = {}) {
        std::optional<std::vector<SkillActionEffectSet>> effects;
        EXPECT_TRUE(SolveCommandAt(command, 0, nullptr, only, effects));
        return effects.value_or(std::vector<SkillActionEffectSet>{});
    }
    static std::vector<Kind> KindsOf(const std::vector<SkillActionEffectSet>& effects) {
        std::vector<Kind> kinds;
        for (const SkillActionEffectSet& effect : effects) {
            kinds.push_back(effect.Kind());
        }
        return kinds;
    }

    // Comes before the parties and battlers because members are built in order, and the battlers
    // need the tables in force. Skill 206 is listed under both PL and EN since a foe uses it too.
    TestTables tables{{
        MakeBattleDefine(),
        MakeTable<SkillLvCoefDB>("SkillLvCoef", {}),
        MakeTable<SkillListDB>("SkillList_PL", {{.m_ID = 201},
                                                {.m_ID = 202},
                                                {.m_ID = 203},
                                                {.m_ID = 204},
                                                {.m_ID = 205},
                                                {.m_ID = 206},
                                                {.m_ID = 207},
                                                {.m_ID = 208}}),
        MakeTable<SkillListDB>("SkillList_CARD", {{.m_ID = 1, .m_LoadFactors = {1}}}),
        MakeTable<SkillContentListDB>(
            "SkillContentList_PL",
            {Row(201, T::TgtAll, K::StatusChange, {1, 3, 20, 0, -10, 0, 0, 0}),
             Row(202, T::TgtSingle, K::Abnormal, {0, 0, 0, 0, 0, 0, 0, 0}),
             Row(203, T::TgtSingle, K::Abnormal, {0, 0, 100}), Row(204, T::TgtAll, K::ChargeChange, {1, 0}),
             Row(205, T::TgtAll, K::Card, {2, 1}), Row(206, T::TgtAll, K::MireloJumpGaugeChange, {0.5f}),
             Row(207, T::TgtSingle, K::ChargeChange, {1, 0}), Row(208, T::TgtSingle, K::Regene, {})}),
        MakeTable<SkillListDB>("SkillList_EN", {{.m_ID = 206}}),
        MakeTable<SkillContentListDB>("SkillContentList_EN", {Row(206, T::TgtAll, K::MireloJumpGaugeChange, {0.5f})}),
        MakeTable<SkillContentListDB>("SkillContentList_CARD", {Row(1, T::TgtSingle, K::StatusChange, {1, 3, 10})}),
        MakeTable<SkillActionConvertsDB>("SkillActionConverts_SAP", {}),
        MakeTable<SkillActionConvertsDB>("SkillActionConverts_SAG", {}),
    }};
    Ref<BattlePartyData> players = MakeRef<BattlePartyData>(ePartyType::Player, std::vector<int>{});
    Ref<BattlePartyData> enemies = MakeRef<BattlePartyData>(ePartyType::Enemy, std::vector<int>{});
    std::vector<Handle<CharacterHandler>> heroes;
    std::vector<Handle<CharacterHandler>> foes;
    std::vector<Ref<BattleCommandData>> commands;
};

TEST_F(BattleContentSolveTest, AGivenBattlerNarrowsTheTargetsOnlyWhenItIsOneOfThem) {
    BattleCommandData& buff = Command(201, heroes[0]);
    // A raise and a lowering: two pop-ups a battler.
    EXPECT_EQ(Solve(buff, foes[1]).size(), 2u);
    EXPECT_EQ(Solve(buff, heroes[1]).size(), 6u) << "not a target: the whole list";
    std::optional<std::vector<SkillActionEffectSet>> none;
    // Index 1 is past the row's single content: the call returns false and leaves the optional
    // unset, which differs from an empty list of effects.
    EXPECT_FALSE(SolveCommandAt(buff, 1, nullptr, {}, none));
    EXPECT_FALSE(none);
}

TEST_F(BattleContentSolveTest, ADisabledDebuffShowsOneMissBesideTheBuff) {
    // Blocks lowerings on this foe while raises still pass. Of row 201, the 20 on Atk takes hold
    // and the -10 on Def becomes the miss.
    ParamOf(foes[0]).SetStsBuffDisableBuff(eSkillTurnConsume::Always, 2, false);
    const auto effects = Solve(Command(201, heroes[0]), foes[0]);
    EXPECT_EQ(KindsOf(effects), (std::vector{Kind::StatusChange_Up, Kind::AbnormalMiss}));
    EXPECT_TRUE(ParamOf(foes[0]).GetStatusBuff(eStatus::Atk).IsExistUp(false));
    EXPECT_FALSE(ParamOf(foes[0]).GetStatusBuff(eStatus::Def).IsExistDown(false));
}

TEST_F(BattleContentSolveTest, AbnormalStatesThatCannotTakeHoldShowAMiss) {
    // All chances in row 202 are 0, so nothing can take hold and a single miss is shown.
    EXPECT_EQ(KindsOf(Solve(Command(202, heroes[0]))), (std::vector{Kind::AbnormalMiss}));
    // Row 203 gives poison a chance of 100, so the resistance alone causes this miss. With it
    // lifted, the same skill succeeds without any luck involved.
    ParamOf(foes[0]).GetStateAbnormal(eStateAbnormal::Poison).IsRegist = true;
    EXPECT_EQ(KindsOf(Solve(Command(203, heroes[0]))), (std::vector{Kind::AbnormalMiss}));
    ParamOf(foes[0]).GetStateAbnormal(eStateAbnormal::Poison).IsRegist = false;
    EXPECT_EQ(KindsOf(Solve(Command(203, heroes[0]))), (std::vector{Kind::Abnormal}));
    EXPECT_TRUE(ParamOf(foes[0]).IsEnableStateAbnormal(eStateAbnormal::Poison));
}

TEST_F(BattleContentSolveTest, ANoChanceChargeMissesEveryoneTheFallenToo) {
    // Hit points and the detail of death are both set, so this foe counts as fully fallen. It
    // still gets its miss, which makes three.
    ParamOf(foes[2]).SetHp(0);
    ParamOf(foes[2]).SetDeadDetail(eDeadDetail::Dead_Complete);
    EXPECT_EQ(KindsOf(Solve(Command(204, heroes[0]))), (std::vector(3, Kind::AbnormalMiss)));
    EXPECT_EQ(ParamOf(foes[0]).GetChargeCount(), 0);
}

// A single position that holds nobody names no target: not even a miss is shown for it.
TEST_F(BattleContentSolveTest, ASinglePositionThatHoldsNobodyIsPassedOver) {
    // The aim belongs to the side, so it is cleared on the owner's party. Row 207 would otherwise
    // show a miss and row 203 a poisoning, as the tests above have it.
    players->SetSingleTargetIndex(eJoinMember::None, T::TgtSingle);
    EXPECT_TRUE(Solve(Command(207, heroes[0])).empty());
    EXPECT_TRUE(Solve(Command(203, heroes[0])).empty());
}

// A row with fewer arguments than its kind reads takes 0 for each one missing.
TEST_F(BattleContentSolveTest, AMissingArgumentReadsZero) {
    EXPECT_EQ(KindsOf(Solve(Command(208, heroes[0]))), (std::vector{Kind::Regene}));
}

TEST_F(BattleContentSolveTest, ASecondCardFromTheSameSkillRefreshesTheFirst) {
    const Handle<StandInSystem> system = Node::Create("System")->AddComponent<StandInSystem>();
    system->m_Order = MakeRef<BattleOrder>(MakeRef<BattleTogetherGauge>());
    heroes[0]->CharaBattle()->SetSystem(system);
    // The maker sits in slot 1, the same index that Setup is given, so the owner's list and the
    // command agree on where it is.
    StandIn(heroes[0]).m_Commands = {nullptr, MakeRef<BattleCommandData>()};
    StandIn(heroes[0]).m_Commands[1]->Setup(BattleCommandData::eCommandType::Skill, 1, heroes[0], 205, 1, 1, 0, -1,
                                            true, false);
    BattleCommandData& maker = *StandIn(heroes[0]).m_Commands[1];
    Solve(maker);
    ASSERT_EQ(system->m_Order->GetFrameNum(), 1);
    // Wears the card down by one, so that the return to 2 below can come only from the second
    // solve.
    system->m_Order->GetFrameDataAt(0)->m_CardArgs->m_AliveNum = 1;
    Solve(maker);
    // Still one frame: the second card renewed the first one's count instead of joining the order
    // beside it.
    EXPECT_EQ(system->m_Order->GetFrameNum(), 1);
    EXPECT_EQ(system->m_Order->GetFrameDataAt(0)->m_CardArgs->m_AliveNum, 2);
    EXPECT_TRUE(maker.SolveResult().m_IsCreatedCard);

    // The card's single target is the one fixed when it fired, whatever the side aims at now.
    const Ref<BattleCommandData>& card = system->m_Order->GetFrameDataAt(0)->m_CardArgs->m_Command;
    card->solvedSingleCardTarget = foes[2];
    // Moves the side's aim after the card's target was fixed; the effect must still land on
    // foes[2].
    players->SetSingleAtkTargetIndex(eJoinMember::Join_1);
    const auto effects = Solve(*card);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].Target(), foes[2]);
}

TEST_F(BattleContentSolveTest, AnEnemysGaugeChangeShowsOnThePlayersSide) {
    const auto effects = Solve(Command(206, foes[0]));
    // The foe's opposing party is the heroes, so its three effects all land on battlers under user
    // control.
    ASSERT_EQ(effects.size(), 3u);
    for (const SkillActionEffectSet& effect : effects) {
        EXPECT_TRUE(effect.Target()->IsUserControll());
        EXPECT_EQ(effect.Kind(), Kind::MireloJumpGaugeChange);
    }
}

} // namespace
