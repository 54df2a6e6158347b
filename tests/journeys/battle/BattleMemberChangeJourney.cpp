#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleUtility.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/order/BattleOrder.h"
#include "battle/party/BattlePartyData.h"
#include "battle/scene/BattleMain.h"
#include "battle/ui/BattleUI.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterResource.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserPartyData.h"
#include "data/player/UserSupportData.h"
#include "journeys/battle/BattleJourney.h"
#include "party/friends/FriendData.h"
#include "platform/scene/Node.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"

namespace {

using namespace BattleWorld;
using BattleDefine::eJoinMember;
using eMainStep = BattleSystem::eMainStep;

constexpr int BATTLE_FRAMES = 30 * 60 * 4;
/// The support character's character id: one the party does not hold.
constexpr int SUPPORT_CHARA = 10400;

/// A single sturdy enemy, so that the support character gets all of its turns before the battle is won.
constexpr const char* ORDERED_STURDY = R"({
  "orderReceiveId": 77,
  "occurEnemy": {"m_Waves": [{"m_Enemies": [{"m_EnemyID": 103, "m_EnemyLv": 12, "m_DropID": -1, "m_Scale": 1}]},
                             {"m_Enemies": [{"m_EnemyID": 102, "m_EnemyLv": 1, "m_DropID": -1, "m_Scale": 1}]}]},
  "dropItem": [{"Items": [{"Datas": []}]}, {"Items": [{"Datas": []}]}]
})";

/// The journeys' party with two on the bench and a registered friend's character to call in.
BattleSystem& EnterWithBench(GameJourney& game, const char* order) {
    Serve(game.Server());
    game.Server().Answer(ORDER, order);
    game.StartToMenu();
    GiveParty(false);
    std::vector<int64_t> members{1, 3, 5, 2, 4};
    members.resize(UserBattlePartyData::SLOT_NUM, -1);
    UserDataManager::Current().GetUserBattlePartyData(PARTY_ID)->SetCharaMngIDs(members);
    GameGlobalParameter& global = *GameSystem::Inst()->GlobalParam();
    const auto support = MakeRef<UserSupportData>();
    support->SetCharaID(SUPPORT_CHARA);
    support->SetLv(30);
    support->SetMaxLv(60);
    support->SetUniqueSkillLv(1);
    support->SetClassSkillLvs({1, 1});
    support->SetWeaponID(-1);
    global.SetQuestUserSupportData(support);
    const auto friendData = MakeRef<FriendData>();
    friendData->m_Type = FriendDefine::eType::Friend;
    global.SetQuestFriendData(friendData);
    OrderAndEnterBattle(game);
    game.WaitUntil("the battle scene", [] { return static_cast<bool>(Node::FindInWorld("BattleMain")); });
    return *Node::FindInWorld("BattleMain")->GetComponent<BattleMain>()->System();
}

bool IsInputOf(const BattleSystem& system, const Handle<CharacterHandler>& chara) {
    return system.MainStep() == eMainStep::CommandInput_Wait && system.Order() &&
           system.Order()->GetTurnOwner() == chara;
}

bool IsPartysInput(const BattleSystem& system) {
    const Handle<CharacterHandler> owner = system.Order() ? system.Order()->GetTurnOwner() : nullptr;
    return system.MainStep() == eMainStep::CommandInput_Wait && owner && owner->CharaBattle()->MyParty() &&
           owner->CharaBattle()->MyParty()->IsPlayerParty();
}

TEST(BattleMemberChangeJourney, ABenchMemberTakesTheTurnAndTheSupportActsAtOnceThenGoesBack) {
    GameJourney game;
    BattleSystem& system = EnterWithBench(game, ORDERED_STURDY);
    game.WaitUntil(
        "a turn of the party", [&] { return IsPartysInput(system); }, BATTLE_FRAMES);
    BattlePartyData& party = *system.PlayerParty();

    // The bench's first member steps in and takes the rest of the turn.
    const Handle<CharacterHandler> leaving = system.Order()->GetTurnOwner();
    const eJoinMember slot = leaving->CharaBattle()->Join();
    const Handle<CharacterHandler> coming = party.GetMember(eJoinMember::Bench_1);
    ASSERT_TRUE(coming);
    // As the slide of the owner's picture does, which is not on the screen yet.
    Node::FindInWorld("Battle_BattleUI")->GetComponent<BattleUI>()->StartMemberChange();
    game.Tap("MemberChange/Main/Bench/Bench0/Press");
    game.WaitUntil(
        "the bench member's turn", [&] { return IsInputOf(system, coming); }, BATTLE_FRAMES);
    EXPECT_EQ(party.GetMember(slot), coming);
    EXPECT_EQ(party.GetMember(eJoinMember::Bench_1), leaving);
    EXPECT_EQ(system.Order()->GetFrameDataAt(0)->m_OrderValue, 0);
    EXPECT_EQ(system.InputData().SelectCommandIndex, 0);

    // All three stand, so the player picks the slot; the first is offered and taken.
    game.Tap("Friend/Press");
    game.WaitUntil("the slot question", [&] { return system.MainStep() == eMainStep::InterruptFriendJoinSelect_Wait; });
    const Handle<CharacterHandler> replaced = party.GetMember(eJoinMember::Join_1);
    game.Tap(ByText("決定", "FriendJoin"));
    const Handle<CharacterHandler> support = party.GetFriend();
    ASSERT_TRUE(support);
    game.WaitUntil(
        "the support's turn", [&] { return IsInputOf(system, support); }, BATTLE_FRAMES);
    EXPECT_EQ(support->CharaBattle()->Join(), eJoinMember::Join_1);
    EXPECT_EQ(party.GetMember(eJoinMember::Bench_Friend), replaced);
    EXPECT_TRUE(system.BSD()->FrdUsed);
    EXPECT_EQ(system.BSD()->FrdRemainTurn, 3);
    // The one whose turn it was acts right after, unless it was the one stepping back for the support.
    if (replaced != coming) {
        EXPECT_EQ(system.Order()->GetFrameDataAt(1)->m_Owner, coming);
    } else {
        for (int i = 0; i < system.Order()->GetFrameNum(); ++i) {
            EXPECT_NE(system.Order()->GetFrameDataAt(i)->m_Owner, coming) << "frame " << i;
        }
    }

    // After its third own turn it leaves and the member it stood in for comes back.
    game.Tap("AutoButton");
    game.WaitUntil(
        "the support to go back", [&] { return support->CharaBattle()->Join() == eJoinMember::Bench_Friend; },
        BATTLE_FRAMES * 2);
    EXPECT_EQ(system.BSD()->FrdRemainTurn, 0);
    EXPECT_EQ(party.GetMember(eJoinMember::Join_1), replaced);
    for (int i = 0; i < system.Order()->GetFrameNum(); ++i) {
        EXPECT_NE(system.Order()->GetFrameDataAt(i)->m_Owner, support) << "frame " << i;
    }
}

TEST(BattleMemberChangeJourney, TheBenchStepsInForTheFallen) {
    GameJourney game;
    BattleSystem& system = EnterWithBench(game, ORDERED_TOO_STRONG);
    game.WaitUntil(
        "a turn of the party", [&] { return IsPartysInput(system); }, BATTLE_FRAMES);
    BattlePartyData& party = *system.PlayerParty();
    const std::vector<Handle<CharacterHandler>> bench = party.GetBenchMembers(true);
    ASSERT_EQ(bench.size(), 2u);
    game.Tap("AutoButton");
    game.WaitUntil(
        "the bench on the field", [&] { return BattleUtility::IsJoinSlot(bench[0]->CharaBattle()->Join()); },
        BATTLE_FRAMES * 2);
    // The first bench member takes the first fallen slot; the fallen member sits on the bench.
    const eJoinMember slot = bench[0]->CharaBattle()->Join();
    EXPECT_EQ(party.GetMember(slot), bench[0]);
    const Handle<CharacterHandler> fallen = party.GetMember(eJoinMember::Bench_1);
    ASSERT_TRUE(fallen);
    EXPECT_TRUE(fallen->CharaBattle()->Param()->IsDead());
    bool hasFrame = false;
    for (int i = 0; i < system.Order()->GetFrameNum(); ++i) {
        hasFrame = hasFrame || system.Order()->GetFrameDataAt(i)->m_Owner == bench[0];
    }
    EXPECT_TRUE(hasFrame) << "the bench member has no turn";
}

} // namespace
