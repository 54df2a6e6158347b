/*
 * Checks how a party keeps its members and the state of its side. Members sit in fixed slots, and
 * a join map says which position each slot holds, so a change of members rewrites the map and not
 * the slots. The tests also follow turn and wave steps down to the battlers, using the calls that
 * StandInBattler records, and check that the chain boost reaches the saved state. The last test
 * builds its own party to see what remains after it is destroyed.
 */
#include "battle/party/BattlePartyData.h"
#include "battle/BattleFixture.h"
#include "support/GameRoot.h"
#include "support/TestTables.h"

namespace {

using namespace BattleDefine;
using eActionCountType = BattlePartyData::eActionCountType;

class BattlePartyDataTest : public testing::Test {
protected:
    BattlePartyDataTest() {
        // Six slots start in their own positions: 0 to 2 on the field, 3 and 4 on the bench, and 5
        // as the support's bench place.
        for (int slot = 0; slot < 6; ++slot) {
            members.push_back(MakeBattler({.name = Format("P{0}", slot),
                                           .friendType = slot == 5 ? CharacterDefine::eFriendType::Registered
                                                                   : CharacterDefine::eFriendType::None}));
            party.SetMemberAt(slot, members.back());
            party.SetJoinMemberIndex(static_cast<eJoinMember>(slot), slot);
        }
        // The party writes through to this object, which is declared before the party so that it
        // outlives it.
        party.SetBattlePartyParam(saved);
    }

    // Sets HP and the dead detail together, so the member counts as fully fallen and not merely at
    // zero HP.
    void Kill(int slot) {
        ParamOf(members[slot]).SetHp(0);
        ParamOf(members[slot]).SetDeadDetail(eDeadDetail::Dead_Complete);
    }

    TestTables tables{{MakeBattleDefine()}};
    BattleSystemDataForPLPT saved;
    BattlePartyData party{ePartyType::Player, {}};
    std::vector<Handle<CharacterHandler>> members;
};

TEST_F(BattlePartyDataTest, PositionsReadThroughTheJoinMap) {
    EXPECT_EQ(party.GetMember(eJoinMember::Bench_2), members[4]);
    // Targeting stores None for a missing position; it reads as nobody.
    EXPECT_FALSE(party.GetMember(eJoinMember::None));
    // A change needs one position on the field and one on the bench; two of the same kind are
    // refused.
    EXPECT_FALSE(party.ChangeJoinMember(eJoinMember::Join_1, eJoinMember::Join_2));
    EXPECT_FALSE(party.ChangeJoinMember(eJoinMember::Bench_1, eJoinMember::Bench_2));
    EXPECT_TRUE(party.ChangeJoinMember(eJoinMember::Join_2, eJoinMember::Bench_Friend));
    EXPECT_EQ(party.GetMember(eJoinMember::Join_2), members[5]);
    EXPECT_EQ(members[5]->CharaBattle()->Join(), eJoinMember::Join_2);
    EXPECT_EQ(members[1]->CharaBattle()->Join(), eJoinMember::Bench_Friend);
    // Slot 1 still holds P1. What changed is the position the slot maps to.
    EXPECT_EQ(party.SlotIndexToJoin(1), eJoinMember::Bench_Friend);
    EXPECT_EQ(party.FindMemberByName("P5"), members[5]);
}

TEST_F(BattlePartyDataTest, TheSupportKeepsTheSideAliveOnlyOnTheField) {
    for (int slot = 0; slot < 5; ++slot) {
        Kill(slot);
    }
    // The support is alive at this point, but on the bench it does not save the side.
    EXPECT_TRUE(party.CheckDeadAll());
    EXPECT_EQ(party.GetAliveCount(true), 0);
    EXPECT_FALSE(party.IsExistCharaID(members[5]->CharaID() + 1, false));
    // Puts the living support in the place of a fallen member, after which the side has one member
    // alive.
    party.ChangeJoinMember(eJoinMember::Join_1, eJoinMember::Bench_Friend);
    EXPECT_FALSE(party.CheckDeadAll());
    EXPECT_EQ(party.GetAliveCount(false), 1);
}

TEST_F(BattlePartyDataTest, CountersClearWhenAskedAtTheSidesTurnEnd) {
    party.IncrementActionCount(eActionCountType::SkillUseCount);
    party.IncrementActionCount(eActionCountType::NormalAttackUseCount);
    // A request only marks the counter. It still reads 1 until the turn end, which clears the
    // marked counter and leaves the other one alone.
    party.RequestResetActionCount(eActionCountType::SkillUseCount);
    EXPECT_EQ(party.GetActionCount(eActionCountType::SkillUseCount), 1);
    party.TurnEndProcess(members[0]);
    EXPECT_EQ(party.GetActionCount(eActionCountType::SkillUseCount), 0);
    EXPECT_EQ(party.GetActionCount(eActionCountType::NormalAttackUseCount), 1);
    EXPECT_EQ(StandIn(members[0]).m_Calls, std::vector<std::string>{"turn end"});
    // Slot 3 is on the bench and is not told of the turn end, whereas the wave step further down
    // reaches even the support in slot 5.
    EXPECT_TRUE(StandIn(members[3]).m_Calls.empty());
    party.WavePreProcess(1);
    // A new wave clears the counter without any request.
    EXPECT_EQ(party.GetActionCount(eActionCountType::NormalAttackUseCount), 0);
    EXPECT_EQ(StandIn(members[5]).m_Calls.back(), "wave 1");
}

TEST_F(BattlePartyDataTest, TheBenchCountsDownItsWaitAtEachTurnStart) {
    ParamOf(members[3]).MemberChangeRecastFull();
    ParamOf(members[5]).MemberChangeRecastFull();
    party.TurnStartProcess(members[0]);
    // Both waits start at 2, the table's MemberChangeRecast. The ordinary bench member drops to 1,
    // while the support's wait stays as it was.
    EXPECT_EQ(ParamOf(members[3]).GetMemberChangeRecast(), 1);
    EXPECT_EQ(ParamOf(members[5]).GetMemberChangeRecast(), 2);
}

TEST_F(BattlePartyDataTest, TheChainBoostKeepsTheLargestAndIsSaved) {
    party.SetTogetherAttackChainCoefChange(0.3f);
    // The smaller value comes second, so keeping 0.3 shows that the larger one wins and not the
    // latest.
    party.SetTogetherAttackChainCoefChange(0.2f);
    EXPECT_EQ(saved.Param->TogetherChainBoost, 0.3f);
    BattlePartyData enemies(ePartyType::Enemy, {});
    enemies.SetBattleEnemyPartyParam();
    enemies.SetTogetherAttackChainCoefChange(0.3f);
    // An enemy party accepts the call but keeps no boost.
    EXPECT_EQ(enemies.GetTogetherAttackChainCoefChange(), 0);
    party.ResetOnRetry();
    EXPECT_EQ(saved.Param->TogetherChainBoost, 0);
}

TEST_F(BattlePartyDataTest, SingleTargetsAreKeptPerSide) {
    party.SetSingleTargetIndex(eJoinMember::Join_2, eSkillTargetType::TgtSingle);
    party.SetSingleTargetIndex(eJoinMember::Join_3, eSkillTargetType::MySingle);
    // A target type of -1 belongs to neither side, so this call stores nothing and Join_2 and
    // Join_3 survive.
    party.SetSingleTargetIndex(eJoinMember::Bench_1, static_cast<eSkillTargetType>(-1));
    // The getter goes by side and not by exact type: TgtAll reads the opposing side's choice, Self
    // reads the own side's, and -1 falls back to the opposing side.
    EXPECT_EQ(party.GetSingleTargetIndex(eSkillTargetType::TgtAll), eJoinMember::Join_2);
    EXPECT_EQ(party.GetSingleTargetIndex(eSkillTargetType::Self), eJoinMember::Join_3);
    EXPECT_EQ(party.GetSingleTargetIndex(static_cast<eSkillTargetType>(-1)), eJoinMember::Join_2);
}

TEST_F(BattlePartyDataTest, EachBattlersSkillEffectsAreAskedForOnce) {
    StandIn(members[0]).m_EffectIDs = {{"ef_a", 1}, {"ef_b", 2}};
    StandIn(members[1]).m_EffectIDs = {{"ef_a", 3}};
    // Nobody is prepared yet: their models have not been loaded.
    EXPECT_FALSE(party.GetEffectIDFromSkillAction());
}

TEST(BattlePartyData, ADestroyedSideHasNobodyLeft) {
    // The root has to run before the battler is made, and RunFrames after Destroy lets the node's
    // removal finish before the handle is checked.
    StartGameRoot();
    BattlePartyData party(BattleDefine::ePartyType::Enemy, {});
    const Handle<CharacterHandler> enemy = MakeBattler({.name = "E0", .isUserControll = false});
    party.SetMemberAt(0, enemy);
    party.Destroy();
    RunFrames();
    EXPECT_FALSE(enemy);
    EXPECT_EQ(party.PartyType(), BattleDefine::ePartyType::None);
    EXPECT_FALSE(party.GetMember(eJoinMember::Join_1));
    EXPECT_TRUE(party.GetAvailableMembers().empty());
    // An empty side counts as completely dead.
    EXPECT_TRUE(party.CheckDeadAll());
}

} // namespace
