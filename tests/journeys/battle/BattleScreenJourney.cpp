/*
 * Drives the battle through its on-screen buttons and checks the battle system's state after each
 * step: speed, auto and giving up first, then two master skills, and last a cut-in whose bundle is
 * gone. Each test waits for IsPartysTurn before its first tap, since the buttons are tried on a
 * turn that waits for the player. The master skill tests give the orb after the start to the menu
 * and before the quest is ordered, then call StartMemberChange to bring up the panel that holds
 * the skills.
 */
#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/Utility.h"
#include "battle/BattleResult.h"
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/command/BattleCommandData.h"
#include "battle/cutin/BattleMasterSkillCutIn.h"
#include "battle/party/BattlePartyData.h"
#include "battle/scene/BattleMain.h"
#include "battle/system/BattleMasterOrbData.h"
#include "battle/ui/BattleUI.h"
#include "character/runtime/CharacterHandler.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "data/player/UserPartyData.h"
#include "data/save/LocalSaveData.h"
#include "journeys/battle/BattleJourney.h"
#include "platform/device/Files.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "quest/model/QuestManager.h"

namespace {

using namespace BattleWorld;
using eMainStep = BattleSystem::eMainStep;

// The limit of 7200 frames for waits that span turns of the battle; the other waits use the
// default of WaitUntil.
constexpr int BATTLE_FRAMES = 30 * 60 * 4;

// The main step alone does not say whose turn it is, so the owner's party is asked as well. The
// order, the owner and the party are each tested before use, which lets this be polled from the
// moment the battle scene exists.
bool IsPartysTurn(const BattleSystem& system) {
    const Handle<CharacterHandler> top = system.Order() ? system.Order()->GetTurnOwner() : nullptr;
    return system.MainStep() == eMainStep::CommandInput_Wait && top && top->CharaBattle()->MyParty() &&
           top->CharaBattle()->MyParty()->IsPlayerParty();
}

TEST(BattleScreenJourney, TheTopButtonsSwitchAutoAndSpeedAndTheMenuGivesUpTheBattle) {
    GameJourney game;
    BattleSystem& system = EnterBattle(game, false);
    game.WaitUntil(
        "a turn of the party", [&] { return IsPartysTurn(system); }, BATTLE_FRAMES);
    // The turn waits for the player, and the party's targets are marked.
    game.RunFrames(30);
    EXPECT_EQ(system.MainStep(), eMainStep::CommandInput_Wait);
    EXPECT_TRUE(game.Shows("Battle_BattleUI/Markers/Owner"));
    EXPECT_TRUE(game.Shows("Battle_BattleUI/Markers/Target0"));

    // The flag lives in the local save, so its starting value is read rather than assumed, and the
    // second tap puts it back.
    const bool wasFast = LocalSaveData::Inst()->GetBattleSpeedLvMasterFlg();
    game.Tap("SpeedButton");
    EXPECT_NE(LocalSaveData::Inst()->GetBattleSpeedLvMasterFlg(), wasFast);
    game.Tap("SpeedButton");
    EXPECT_EQ(LocalSaveData::Inst()->GetBattleSpeedLvMasterFlg(), wasFast);

    game.Tap("MenuButton");
    game.WaitUntilTouchable(ByText("あきらめる", "BattleMenu"));
    // Behind the menu no touch aims.
    EXPECT_FALSE(system.IsEnableTouchChangeTarget());
    game.Tap(ByText("あきらめる", "BattleMenu"));
    // A No goes back to the menu.
    EXPECT_THAT(game.AnswerMessage("No"), testing::HasSubstr("あきらめますか"));
    // The menu's button can be tapped again only once the message is out of the way, hence the
    // second wait.
    game.WaitUntilTouchable(ByText("あきらめる", "BattleMenu"));
    game.Tap(ByText("あきらめる", "BattleMenu"));
    EXPECT_THAT(game.AnswerMessage("Yes"), testing::HasSubstr("あきらめますか"));
    // Giving up is reported through the same request as a win; the result's status is what marks
    // it as a retreat.
    game.WaitUntil("the completion", [&] { return game.Server().CountOf(COMPLETE) == 1; });
    EXPECT_EQ(game.Root().QuestMng()->GetResult()->m_Status, BattleResult::eStatus::Retire);
}

TEST(BattleScreenJourney, AutoTakesOverATurnAndATapAnywhereEndsItWhenTheOptionSaysSo) {
    GameJourney game;
    BattleSystem& system = EnterBattle(game, false);
    LocalSaveData::Inst()->SetBattleAutoCancel(LocalSaveData::eBattleAutoCancelType::AllScreen);
    // The battle is already running here, so the option is set on it directly as well as in the
    // save.
    system.Option().SetAutoCancel(LocalSaveData::eBattleAutoCancelType::AllScreen);
    game.WaitUntil(
        "a turn of the party", [&] { return IsPartysTurn(system); }, BATTLE_FRAMES);

    game.Tap("AutoButton");
    EXPECT_TRUE(system.Option().GetIsAuto());
    // Leaving the input step shows that auto gave a command for the turn that was already waiting,
    // not just for later ones.
    game.WaitUntil("the auto command", [&] { return system.MainStep() != eMainStep::CommandInput_Wait; });
    // A tap on the speed button leaves auto on; one on the field ends it.
    game.Tap("SpeedButton");
    EXPECT_TRUE(system.Option().GetIsAuto());
    game.TapScreen();
    EXPECT_FALSE(system.Option().GetIsAuto());
    game.WaitUntil(
        "the party's next turn", [&] { return IsPartysTurn(system); }, BATTLE_FRAMES);
    // With auto still on, the turn would not stay at the input; thirty frames later it must still
    // be waiting.
    game.RunFrames(30);
    EXPECT_EQ(system.MainStep(), eMainStep::CommandInput_Wait);
}

} // namespace

namespace {

// The party carries the player's class orb of the tables.
void GivePartyWithOrb() {
    // Comes first because the orb is put on the party that this call sets up.
    GiveParty(false);
    UserDataManager& player = UserDataManager::Current();
    const Ref<UserMasterOrbData> orb = MakeRef<UserMasterOrbData>();
    orb->SetMngID(1);
    orb->SetOrbID(1);
    orb->SetLv(1);
    // The list holds this one orb, so a test can reach it with front() to change its level.
    player.SetUserMasterOrbDatas({orb});
    // The party refers to its orb by id, so this has to match the orb made above.
    player.GetUserBattlePartyData(PARTY_ID)->SetOrbID(1);
}

/// The last of the orb's skills that aims at `type`, or -1.
int MasterSkillIndexOf(const BattleSystem& system, eSkillTargetType type) {
    // The loop does not stop at a match, so a later one replaces an earlier: with matches at 0 and
    // 2 the result is 2. The index also names the skill's button and its used flag.
    int found = -1;
    for (int i = 0; i < system.MasterOrbData()->CommandNum(); ++i) {
        if (system.MasterOrbData()->GetCommandDataAt(i)->MainSkillTargetType() == type) {
            found = i;
        }
    }
    return found;
}

TEST(BattleScreenJourney, AMasterSkillIsCastOnThePartysTurnAndTheTurnStaysWithThePlayer) {
    GameJourney game;
    Serve(game.Server());
    game.StartToMenu();
    // EnterBattle cannot be used here, as it gives the party itself and would leave out the orb.
    GivePartyWithOrb();
    OrderAndEnterBattle(game);
    game.WaitUntil("the battle scene", [] { return static_cast<bool>(Node::FindInWorld("BattleMain")); });
    BattleSystem& system = *Node::FindInWorld("BattleMain")->GetComponent<BattleMain>()->System();
    game.WaitUntil(
        "a turn of the party", [&] { return IsPartysTurn(system); }, BATTLE_FRAMES);
    ASSERT_TRUE(system.MasterOrbData() && system.MasterOrbData()->IsAvailable());
    const Handle<CharacterHandler> owner = system.Order()->GetTurnOwner();
    const int healAll = MasterSkillIndexOf(system, eSkillTargetType::MyAll);
    ASSERT_NE(healAll, -1);

    // As the slide of the owner's picture does, which is not on the screen yet.
    Node::FindInWorld("Battle_BattleUI")->GetComponent<BattleUI>()->StartMemberChange();
    // The number in the button's name is the skill's index in the orb's command list.
    game.Tap(Format("MemberChange/Main/Skill{0}/Press", healAll));
    game.Tap("MemberChange/Confirm/Execute");
    // The master steps in with the orb before the skill goes off; the skill waits for the cut-in's end.
    const Handle<BattleMasterSkillCutIn> cutIn = World::FindComponent<BattleMasterSkillCutIn>();
    ASSERT_TRUE(cutIn);
    game.WaitUntil("the master's cut-in", [&] { return cutIn->IsPlaying(); });
    game.RunSeconds(0.5f);
    // Half a second into the cut-in the battle must still be held at this step, so the skill has
    // not started under it.
    EXPECT_EQ(system.MainStep(), eMainStep::MasterUIInput_Wait);
    game.Screenshot("battle/master_skill_cutin_in_battle");
    game.WaitUntil("the master skill", [&] { return system.MainStep() == eMainStep::MasterSkillExecute_1; });
    EXPECT_TRUE(cutIn->IsCompletePlay());
    game.WaitUntil(
        "the command input again", [&] { return system.MainStep() == eMainStep::CommandInput_Wait; }, BATTLE_FRAMES);
    // The same owner as before the cast: a master skill does not use up the member's turn.
    EXPECT_EQ(system.Order()->GetTurnOwner(), owner);
    // The battle's data counts the cast and also marks which skill was used.
    EXPECT_EQ(system.BSD()->MstSkillCount, 1);
    EXPECT_TRUE(system.BSD()->GetMasterSkillFlg(healAll));
    // No recover hits may be left in the result by the time the player can choose the next
    // command.
    EXPECT_EQ(system.ExecCommand()->SolveResult().GetTotalRecoverHitNum(), 0);
}

} // namespace

namespace {

TEST(BattleScreenJourney, TheEnemyChosenForAMasterSkillFallsLosesItsTurnsAndBecomesThePartysTarget) {
    GameJourney game;
    Serve(game.Server());
    game.StartToMenu();
    GivePartyWithOrb();
    // The orb's single blow comes at its fifth level.
    UserDataManager::Current().UserMasterOrbDatas().front()->SetLv(5);
    OrderAndEnterBattle(game);
    game.WaitUntil("the battle scene", [] { return static_cast<bool>(Node::FindInWorld("BattleMain")); });
    BattleSystem& system = *Node::FindInWorld("BattleMain")->GetComponent<BattleMain>()->System();
    game.WaitUntil(
        "a turn of the party", [&] { return IsPartysTurn(system); }, BATTLE_FRAMES);
    const Handle<CharacterHandler> owner = system.Order()->GetTurnOwner();
    const int blow = MasterSkillIndexOf(system, eSkillTargetType::TgtSingle);
    ASSERT_NE(blow, -1);
    const std::vector<Handle<CharacterHandler>> enemies = system.EnemyParty()->GetJoinMembers(true);
    // The first wave of the forest quest brings two enemies, and the test needs one to fall and
    // one to stay.
    ASSERT_EQ(enemies.size(), 2u);
    for (const Handle<CharacterHandler>& enemy : enemies) {
        // Both are left with 1 HP, so any hit is enough to fell either; the count of the fallen
        // then shows whether the blow struck only its target.
        enemy->CharaBattle()->Param()->SetHp(1);
    }

    using eJoinMember = BattleDefine::eJoinMember;
    const Handle<CharacterHandler> second = system.EnemyParty()->GetMember(eJoinMember::Join_2);
    ASSERT_TRUE(second);
    // The party aims at the first enemy to begin with, so finding the second as its target later
    // proves that the choice moved it.
    ASSERT_EQ(system.PlayerParty()->SingleAtkTargetIndex(), eJoinMember::Join_1);

    Node::FindInWorld("Battle_BattleUI")->GetComponent<BattleUI>()->StartMemberChange();
    game.Tap(Format("MemberChange/Main/Skill{0}/Press", blow));
    game.Tap("MemberChange/Confirm/Execute");
    // The blow asks for its target: the second enemy, which the party's attacks then aim at too.
    game.Tap("MemberChange/Target/WindowFrame(Clone)/Box/Area/Content/Slots/Slot1");
    game.WaitUntil("the master skill", [&] { return system.MainStep() == eMainStep::MasterSkillExecute_1; });
    EXPECT_EQ(system.PlayerParty()->SingleAtkTargetIndex(), eJoinMember::Join_2);
    // The fallen enemy is handled as after any command, and the turn stays with the player.
    game.WaitUntil(
        "the command input again", [&] { return system.MainStep() == eMainStep::CommandInput_Wait; }, BATTLE_FRAMES);
    EXPECT_EQ(system.Order()->GetTurnOwner(), owner);
    // An enemy has just fallen, yet the list is empty: the fallen are dealt with and cleared
    // before the input returns.
    EXPECT_TRUE(system.ExecCommand()->SolveResult().m_CharaDiedWithThisCommand.Empty());
    int fallen = 0;
    for (const Handle<CharacterHandler>& enemy : enemies) {
        if (enemy->CharaBattle()->Param()->GetDeadDetail() != BattleDefine::eDeadDetail::Dead_Complete) {
            continue;
        }
        ++fallen;
        // Every frame of the order is looked at, since a fallen enemy could have more than the
        // next turn queued.
        for (int i = 0; i < system.Order()->GetFrameNum(); ++i) {
            EXPECT_FALSE(system.Order()->GetFrameDataAt(i)->CompareOwnerCharaOnly(enemy)) << "frame " << i;
        }
    }
    // One and not two: the other enemy, also at 1 HP, was not touched.
    EXPECT_EQ(fallen, 1);
    EXPECT_EQ(second->CharaBattle()->Param()->GetDeadDetail(), BattleDefine::eDeadDetail::Dead_Complete);
    EXPECT_EQ(system.EnemyParty()->GetJoinMembers(true).size(), 1u);
}

} // namespace

namespace {

TEST(BattleScreenJourney, AMasterCutInThatCannotBeLoadedEndsTheBattleInTheCommunicationError) {
    GameJourney game;
    Serve(game.Server());
    game.StartToMenu();
    // The file is found by lowering the resource path first and then turning it into the bundle's
    // hashed name.
    const std::string bundle = AssetBundles::Utility::GetFilePath(
        CorvelAssetBundlesUtilityExt::ToBundleHashName(Strings::ToLower(BattleMasterSkillCutIn::RESOURCE_PATH)));
    // Without this check a wrong path would remove nothing, and the test would go on with the
    // cut-in still loadable.
    ASSERT_TRUE(Files::Exists(bundle));
    Files::Remove(bundle);
    GivePartyWithOrb();
    OrderAndEnterBattle(game);
    game.WaitUntil("the battle scene", [] { return static_cast<bool>(Node::FindInWorld("BattleMain")); });
    BattleSystem& system = *Node::FindInWorld("BattleMain")->GetComponent<BattleMain>()->System();
    // The battle reaches the party's turn even without the bundle; the error is expected once the
    // member change has been opened.
    game.WaitUntil(
        "a turn of the party", [&] { return IsPartysTurn(system); }, BATTLE_FRAMES);
    Node::FindInWorld("Battle_BattleUI")->GetComponent<BattleUI>()->StartMemberChange();
    EXPECT_THAT(game.AnswerMessage(), testing::HasSubstr("通信エラー"));
    // Answering the message leaves the battle for the title instead of returning to the turn.
    game.WaitForTitle();
}

} // namespace
