/*
 * Plays whole battles against a scripted server and checks what the battle saves, resumes, reports
 * and shows afterwards. The scripted answers go in first, then the game starts to its menu, the
 * party is set and the quest is ordered; SystemOf then waits for the battle scene and hands out
 * its running system. The tests advance the game by waiting on conditions of that system or on the
 * count of requests sent. They then compare three views of the same battle: the live system, the
 * saves decoded from the requests, and the completion report. Two tests enter the battle scene
 * directly from the menu with a save already in the quest manager.
 */
#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/Utility.h"
#include "battle/BattleResult.h"
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleTogetherGauge.h"
#include "battle/BattleUtility.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/party/BattlePartyData.h"
#include "battle/result/BattleResultUI.h"
#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleState.h"
#include "battle/ui/BattleUI.h"
#include "character/CharacterParam.h"
#include "character/CharacterUtility.h"
#include "character/runtime/CharacterHandler.h"
#include "character/tables/CharacterListDB.h"
#include "data/player/UserAdvData.h"
#include "data/player/UserCharaUtil.h"
#include "data/player/UserDataManager.h"
#include "data/save/LocalSaveData.h"
#include "journeys/battle/BattleJourney.h"
#include "platform/assets/Resources.h"
#include "platform/device/Files.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "quest/model/QuestManager.h"
#include "quest/tables/QuestListDB.h"
#include "system/GameGlobalParameter.h"
#include "system/scene/GameStateMain.h"

namespace {

using namespace BattleWorld;

// The product is 7200 frames. It is given to waits that span real fighting; waits for a step that
// should follow soon keep the default limit of WaitUntil, so they give up under their own name.
constexpr int BATTLE_FRAMES = 30 * 60 * 4;

// Returns a reference into the scene that is in the world now. After a restart or a reload of the
// battle scene it has to be called again, because the earlier reference belongs to the earlier
// scene.
BattleSystem& SystemOf(GameJourney& game) {
    game.WaitUntil("the battle scene", [] { return static_cast<bool>(Node::FindInWorld("BattleMain")); });
    return *Node::FindInWorld("BattleMain")->GetComponent<BattleMain>()->System();
}

// Decodes the saves in the order they were sent. Sends that the server failed are in the list too:
// three failed sends and one answered send give four entries.
std::vector<Ref<BattleSystemData>> SavesSent(const ScriptedServer& server) {
    std::vector<Ref<BattleSystemData>> saves;
    for (const ScriptedServer::Sent& sent : server.Requests()) {
        if (sent.path == SAVE) {
            saves.push_back(SavedBattleOf(sent));
        }
    }
    return saves;
}

TEST(BattleWavesJourney, TwoWavesAreSavedAtTheirStartsAndAFailedSaveGoesAgainAtTheNextTurn) {
    GameJourney game;
    Serve(game.Server());
    // None of the first wave's saves reaches the server: each turn start sends it again, three sends in all.
    for (int i = 0; i < 3; ++i) {
        // One call fails one request, so it takes three calls to lose all the sends of the first
        // wave. The fourth save, sent for the second wave, is then the first to be answered.
        game.Server().FailOnce(SAVE);
    }
    game.StartToMenu();
    // With true the party fights on auto, so the battle runs to its end without taps and the test
    // only has to wait.
    GiveParty(true);
    OrderAndEnterBattle(game);
    BattleSystem& system = SystemOf(game);

    game.WaitUntil("the first turn", [&] { return system.MainStep() == BattleSystem::eMainStep::CommandInput_Wait; });
    // Stopping at the second send keeps the check inside the first wave: whatever has been sent by
    // now must describe wave 0, whether it is the first send or the repeat.
    game.WaitUntil(
        "the second save of the first wave", [&] { return game.Server().CountOf(SAVE) == 2; }, BATTLE_FRAMES);
    for (const Ref<BattleSystemData>& save : SavesSent(game.Server())) {
        EXPECT_EQ(save->WaveIdx, 0);
        EXPECT_EQ(save->Phase, 0);
        EXPECT_EQ(save->QuestID, QUEST_ID);
    }

    // The index alone is not enough, since it can already read 1 while the second wave is still
    // being prepared.
    game.WaitUntil(
        "the second wave", [&] { return system.BSD()->WaveIdx == 1 && !system.IsPrepareing(); }, BATTLE_FRAMES);
    game.WaitUntil("the turn of the second wave",
                   [&] { return system.MainStep() == BattleSystem::eMainStep::CommandInput_Wait; });
    const std::vector<Ref<BattleSystemData>> saves = SavesSent(game.Server());
    // An assertion that stops the test, because the next lines index the list. With four entries,
    // index 2 is the last repeat for wave 0 and the back, index 3, is the save of wave 1.
    ASSERT_EQ(saves.size(), 4u);
    EXPECT_EQ(saves[2]->WaveIdx, 0);
    EXPECT_EQ(saves.back()->WaveIdx, 1);
    // The drop of the first wave's first enemy was taken.
    EXPECT_EQ(game.Root().QuestMng()->GetResult()->m_DropItems.size(), 1u);

    game.WaitUntil(
        "the end of the battle", [&] { return system.IsBattleFinished(); }, BATTLE_FRAMES);
    EXPECT_EQ(system.QuestResult()->m_Status, BattleResult::eStatus::Clear);
    // A save that was answered is not sent again.
    EXPECT_EQ(game.Server().CountOf(SAVE), 4);
    game.WaitUntil("the completion", [&] { return game.Server().CountOf(COMPLETE) == 1; });
    // A clear is reported as state 2. The tests of a declined continue and of a given up battle
    // expect state 1.
    EXPECT_EQ(game.Server().Last(COMPLETE)["state"], 2);
    EXPECT_EQ(game.Server().Last(COMPLETE)["clearRank"], ToInt(system.QuestResult()->m_ClearRank));
}

// The fall of the first wave is no last blow: the battle asks for it when the last wave's last enemy falls, and only
// once, so a later solve by another member does not take it over.
TEST(BattleWavesJourney, TheLastBlowIsAskedForOnceAtTheLastWavesEnd) {
    GameJourney game;
    Serve(game.Server());
    game.StartToMenu();
    GiveParty(true);
    OrderAndEnterBattle(game);
    BattleSystem& system = SystemOf(game);
    game.WaitUntil(
        "the last blow", [&] { return system.IsRequestLastBlow(); }, BATTLE_FRAMES);
    // WaveIdx counts from 0 and WaveNum is a count, so in a quest of two waves this reads 1 + 1 ==
    // 2. A request made at the fall of the first wave would give 1 against 2 and fail here.
    EXPECT_EQ(system.BSD()->WaveIdx + 1, system.BSD()->WaveNum) << "asked for in the last wave only";
    EXPECT_TRUE(system.EnemyParty()->CheckDeadAll());
    const Handle<CharacterHandler> striker = system.LastBlowCharaHndl();
    ASSERT_TRUE(striker);
    EXPECT_TRUE(striker->CharaBattle()->MyParty()->IsPlayerParty());

    Handle<CharacterHandler> other;
    using eJoinMember = BattleDefine::eJoinMember;
    // Any joined member other than the striker will do; the loop keeps the last one it finds. The
    // assertion after it matters, since without a second member the call below would prove
    // nothing.
    for (const auto join : {eJoinMember::Join_1, eJoinMember::Join_2, eJoinMember::Join_3}) {
        if (const Handle<CharacterHandler> member = system.PlayerParty()->GetMember(join); member != striker) {
            other = member;
        }
    }
    ASSERT_TRUE(other);
    // Called directly while the enemies are still all down, so the request comes under the same
    // conditions as the first one. The striker can only stay in place if the earlier request is
    // respected.
    system.JudgeAndRequestLastBlow(other);
    EXPECT_EQ(system.LastBlowCharaHndl(), striker);
}

} // namespace

namespace {

TEST(BattleWavesJourney, ABattleSavedAtItsSecondWaveResumesThereWithItsPartyAsSaved) {
    GameJourney game;
    Serve(game.Server());
    game.StartToMenu();
    GiveParty(true);
    OrderAndEnterBattle(game);
    BattleSystem& first = SystemOf(game);
    // Nothing fails here, so each wave is saved once and the second save is that of wave 1.
    game.WaitUntil(
        "the save of the second wave", [&] { return game.Server().CountOf(SAVE) == 2; }, BATTLE_FRAMES);
    // The raw text is what the server will hand back, while the decoded copy below is what the
    // resumed battle is measured against. Both are taken before the restart, so neither depends on
    // the battle that is about to be closed.
    const std::string saved = game.Server().Last(SAVE)["questData"].AsString();
    const Ref<BattleSystemData> expected = SavedBattleOf(game.Server().Requests().back());
    ASSERT_EQ(expected->WaveIdx, 1);
    // The save may go out while the wave is still being prepared, so the running battle is
    // accepted in either condition.
    ASSERT_TRUE(first.IsPrepareing() || first.BSD()->WaveIdx == 1);

    // The game is closed in the second wave. At the next start the server's all-data answer hands back the
    // unfinished quest, which the quest manager keeps as the login leaves it.
    game.Restart();
    GiveParty(true);
    // Read as a baseline after the restart, so the later check for one more save holds however
    // many were counted before.
    const int savesBefore = game.Server().CountOf(SAVE);
    HandBackTheCutOffBattle(game, saved);
    // No quest is ordered after the restart. If the manager held no save, going straight to the
    // battle scene below would not test a resume at all.
    ASSERT_TRUE(game.Root().QuestMng()->IsExistSaveResponse());
    GameStateMain& menu = *World::FindComponent<GameStateMain>();
    menu.SetNextTransitSceneID(eSceneID::Battle);
    menu.SetNextState(GameStateMain::COMMON_STATE_FINAL);

    BattleSystem& resumed = SystemOf(game);
    game.WaitUntil("the resumed wave", [&] { return resumed.Mode() == BattleSystem::eMode::BattleMain; });
    EXPECT_EQ(resumed.BSD()->WaveIdx, 1);
    // The first wave has two enemies and the second has one, so this count also shows that the
    // right wave was set up and not just the right index.
    EXPECT_EQ(resumed.EnemyParty()->GetJoinCharaNum(false), 1);
    for (int slot = 0; slot < 3; ++slot) {
        const Handle<CharacterHandler> member = resumed.PlayerParty()->GetMemberAt(slot);
        ASSERT_TRUE(member);
        EXPECT_EQ(member->CharaBattle()->Param()->Hp, (*expected->PLs)[slot].Param->Hp) << "slot " << slot;
    }
    EXPECT_FLOAT_EQ(resumed.Order()->GetGauge()->GetValue(), expected->Gauge->GetValue());
    // The slots stand where the save put them, and the first wave's drop and points are counted again.
    for (int slot = 0; slot < BattleSystemData::PL_NUM; ++slot) {
        // The save lists, for each join position, the slot standing there, while SlotIndexToJoin
        // answers the opposite question, so the list is searched for the slot. If it began 2, 0,
        // 1, slot 0 would be found at index 1 and would have to stand at join position 1.
        EXPECT_EQ(ToInt(resumed.PlayerParty()->SlotIndexToJoin(slot)), IndexOf(*expected->PLJoinIdxs, slot))
            << "slot " << slot;
    }
    EXPECT_EQ(game.Root().QuestMng()->GetResult()->m_DropItems.size(), 1u);
    EXPECT_EQ(resumed.TotalPoint(), expected->Enemies->CalcPoint(1));
    // The resumed wave's start is saved again, with the same wave.
    game.WaitUntil("the save of the resumed wave", [&] { return game.Server().CountOf(SAVE) == savesBefore + 1; });
    EXPECT_EQ(SavedBattleOf(game.Server().Requests().back())->WaveIdx, 1);
    game.WaitUntil(
        "the end of the battle", [&] { return resumed.IsBattleFinished(); }, BATTLE_FRAMES);
    EXPECT_EQ(resumed.QuestResult()->m_Status, BattleResult::eStatus::Clear);
}

} // namespace

namespace {

// The order draws enemies for one wave although the quest has two. The first wave is fought as
// usual, and the gap shows only when the battle prepares wave index 1; answering the message then
// leads back to the title.
TEST(BattleWavesJourney, AWaveThatTheOrderLeftWithoutEnemiesStopsTheBattleWithTheCommunicationError) {
    GameJourney game;
    Serve(game.Server());
    // Set after Serve so that it takes the place of the default order.
    game.Server().Answer(ORDER, ORDERED_ONE_WAVE);
    game.StartToMenu();
    GiveParty(true);
    OrderAndEnterBattle(game);
    BattleSystem& system = SystemOf(game);
    // The battle data may not exist yet when the wait begins, so the pointer is tested before the
    // index is read.
    game.WaitUntil(
        "the second wave's preparation", [&] { return system.BSD() && system.BSD()->WaveIdx == 1; }, BATTLE_FRAMES);
    EXPECT_THAT(game.AnswerMessage(), testing::HasSubstr("通信エラー"));
    game.WaitForTitle();
}

// Each case takes a sound save, spoils one thing and returns the text that the quest manager will
// hold. A case passes when the battle comes up at wave 0 with the enemies of the order, as if
// there had been no save.
TEST(BattleWavesJourney, ASaveThatDoesNotFitItsQuestStartsTheBattleAfresh) {
    const struct {
        const char* what;
        std::function<std::string(BattleSystemData&)> damage;
    } cases[] = {
        {"a wave that the quest does not have",
         [](BattleSystemData& bsd) {
             // The quest has two waves, so the valid indices are 0 and 1.
             bsd.WaveIdx = 7;
             return BattleUtility::BSDToSaveResponse(bsd);
         }},
        {"a join map of four",
         [](BattleSystemData& bsd) {
             // A whole map has six entries, as put in below. These four are valid in themselves,
             // so only the length is wrong.
             bsd.PLJoinIdxs = std::vector{0, 1, 2, 3};
             return BattleUtility::BSDToSaveResponse(bsd);
         }},
        {"more waves of enemies than the quest has",
         [](BattleSystemData& bsd) {
             // Repeats the last wave, which makes three against the quest's two. Appending a
             // vector's own element is allowed by the standard, even when the vector has to grow.
             bsd.Enemies->m_Waves.push_back(bsd.Enemies->m_Waves.back());
             return BattleUtility::BSDToSaveResponse(bsd);
         }},
        {"a text that is not Base64", [](BattleSystemData&) { return std::string("not base64!"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case, so no save, order or request count carries over from the one
        // before.
        GameJourney game;
        Serve(game.Server());
        game.StartToMenu();
        GiveParty(true);
        QuestManager& quests = *game.Root().QuestMng();
        struct Waiter : Tracked {
        } waiter;
        bool isListed = false;
        quests.Request_QuestGetAll(Bind(&waiter, [&] { isListed = true; }));
        game.WaitUntil("the quests to be listed", [&] { return isListed; });
        bool isOrdered = false;
        // The order is sent by hand and not through OrderAndEnterBattle, because the save has to
        // be changed after the order is answered and before the battle scene is entered.
        quests.Request_QuestLogAdd(
            false, QUEST_ID, -1, PARTY_ID, -1, -1, 5,
            Bind(&waiter, [&](QuestDefine::eReturnLogAdd, const std::string&) { isOrdered = true; }));
        game.WaitUntil("the quest to be ordered", [&] { return isOrdered; });
        const Ref<BattleSystemData> faulty = BattleUtility::SaveResponseToBSD(quests.SaveResponse);
        ASSERT_TRUE(faulty);
        // The order's own save holds no battle yet: the enemies the server drew and the join map are put in.
        ASSERT_TRUE(quests.WorkEnemies);
        // This has to be a copy. The case that adds a wave changes these enemies, and sharing the
        // object would add that wave to the manager's own enemies too, so the fresh battle could
        // no longer be told from the damaged one.
        faulty->Enemies = MakeRef<CommonLogic::BattleOccurEnemy>(*quests.WorkEnemies);
        faulty->PLJoinIdxs = std::vector{0, 1, 2, 3, 4, 5};
        quests.SaveResponse = c.damage(*faulty);
        GameStateMain& menu = *World::FindComponent<GameStateMain>();
        menu.SetNextTransitSceneID(eSceneID::Battle);
        menu.SetNextState(GameStateMain::COMMON_STATE_FINAL);

        BattleSystem& system = SystemOf(game);
        game.WaitUntil("the first turn",
                       [&] { return system.MainStep() == BattleSystem::eMainStep::CommandInput_Wait; });
        // These values tell a fresh start from a partly accepted save: the index must be 0 and not
        // 7, and the wave count 2 and not 3.
        EXPECT_EQ(system.BSD()->WaveIdx, 0);
        EXPECT_EQ(system.BSD()->Enemies->GetWaveNum(), 2);
        EXPECT_EQ(system.EnemyParty()->GetJoinCharaNum(false), 2);
        // The battle that started afresh has saved its own beginning. The last request has to be
        // that save, since it is decoded as one.
        EXPECT_EQ(SavedBattleOf(game.Server().Requests().back())->WaveIdx, 0);
    }
}

} // namespace

namespace {

TEST(BattleWavesJourney, ALostBattleContinuesAtItsWaveForGemsAndEndsLostWhenTheContinueIsDeclined) {
    GameJourney game;
    Serve(game.Server());
    game.Server().Answer(ORDER, ORDERED_TOO_STRONG);
    game.Server().Answer(RETRY, R"({"orderReceiveId": 78})");
    game.StartToMenu();
    GiveParty(true);
    OrderAndEnterBattle(game);
    BattleSystem& system = SystemOf(game);

    const auto waitForTheOffer = [&] {
        game.WaitUntil(
            "the continue offer", [&] { return system.MainStep() == BattleSystem::eMainStep::RetrySelect_Wait; },
            BATTLE_FRAMES);
    };
    // The first continue is refused for want of gems: the player does not buy any and is asked again.
    game.Server().RefuseOnce(RETRY, WWWTypes::ResultCode::GEM_IS_SHORT);
    // From here the offer is answered three times: Yes, which the server refuses; then, after the
    // message about the missing gems, the offer comes back and Yes goes through. RefuseOnce covers
    // a single request, so the second one gets the normal answer.
    waitForTheOffer();
    EXPECT_TRUE(system.GetBattleUI()->GetAutoButton()->IsDecided()) << "the party fought on auto";
    // The support was called and a master skill used before the defeat; the gauge stood at a bar and a half.
    BattleSystemData& saved = *system.BSD();
    // This is the live battle data and not a copy. The values are planted before the continue and
    // read back through the same reference after it.
    saved.FrdUsed = true;
    saved.FrdUseCount = 1;
    saved.MstSkillFlg = 1;
    saved.MstSkillCount = 2;
    saved.Gauge->Val = 1.5f;
    const std::string offer = game.AnswerMessage("Yes");
    EXPECT_THAT(offer, testing::HasSubstr("300"));
    EXPECT_THAT(game.AnswerMessage("No"), testing::HasSubstr("灯石が足りません"));
    EXPECT_THAT(game.AnswerMessage("Yes"), testing::HasSubstr("300"));
    game.WaitUntil("the party back on its feet",
                   [&] { return system.MainStep() == BattleSystem::eMainStep::OrderCheck; });
    // The refused request and the accepted one make two, while the battle counts only the accepted
    // one as a continue.
    EXPECT_EQ(game.Server().CountOf(RETRY), 2);
    EXPECT_EQ(system.BSD()->ContCount, 1);
    EXPECT_EQ(system.BSD()->WaveIdx, 0);
    EXPECT_FALSE(system.CheckGameOver());
    // The support and the master skills may be called again; the counts of their uses and the gauge stay.
    EXPECT_FALSE(saved.FrdUsed);
    EXPECT_FALSE(saved.WasMasterSkillUsed());
    EXPECT_EQ(saved.FrdUseCount, 1);
    EXPECT_EQ(saved.MstSkillCount, 2);
    EXPECT_FLOAT_EQ(saved.Gauge->GetValue(), 1.5f);
    // A continue turns auto off, and its button says so; the party's next turn waits for the player, who turns auto
    // on again with that button.
    EXPECT_FALSE(system.Option().GetIsAuto());
    EXPECT_FALSE(system.GetBattleUI()->GetAutoButton()->IsDecided());
    game.WaitUntil(
        "the party's turn", [&] { return system.MainStep() == BattleSystem::eMainStep::CommandInput_Wait; },
        BATTLE_FRAMES);
    EXPECT_FALSE(system.GetBattleUI()->GetAutoButton()->IsDecided());
    game.WaitUntilTouchable("AutoButton");
    game.Tap("AutoButton");
    EXPECT_TRUE(system.Option().GetIsAuto());
    EXPECT_TRUE(system.GetBattleUI()->GetAutoButton()->IsDecided());

    // With auto on again the party fights by itself until its next defeat. Without the tap above,
    // the battle would stand at the command input and this wait would run out.
    waitForTheOffer();
    game.AnswerMessage("No");
    game.WaitUntil("the completion", [&] { return game.Server().CountOf(COMPLETE) == 1; });
    EXPECT_EQ(game.Root().QuestMng()->GetResult()->m_Status, BattleResult::eStatus::GameOver);
    EXPECT_EQ(game.Server().Last(COMPLETE)["state"], 1);
    // Declining sends no request, so the count is still the two from the first offer.
    EXPECT_EQ(game.Server().CountOf(RETRY), 2);

    // A lost battle shows the next advice on losing, then the quests.
    game.WaitUntilTouchable("TipsWindow/Viewport");
    // The number of pages is not assumed: Next is tapped until Close can be touched. The pause
    // lets the page turn before the next look.
    while (!game.CanTouch("TipsWindow/Close")) {
        game.Tap("TipsWindow/Next");
        game.RunSeconds(0.5f);
    }
    game.Tap("TipsWindow/Close");
    game.WaitUntil("the quest scene", [] { return static_cast<bool>(Node::FindInWorld("QuestMain")); });
}

TEST(BattleWavesJourney, AMemberWhoseModelCouldNotLoadDoesNotHoldAContinue) {
    GameJourney game;
    Serve(game.Server());
    game.Server().Answer(ORDER, ORDERED_TOO_STRONG);
    game.Server().Answer(RETRY, R"({"orderReceiveId": 78})");
    game.StartToMenu();
    GiveParty(true);
    // The party's second member has lost its model's bundle from the device.
    const int resource = UserCharaUtil::GetCharaParam(3).m_ResourceID;
    // The model's resource path is put in lower case, hashed into a bundle name and then turned
    // into a path on the device. All the steps are needed to reach the file the loader will look
    // for.
    const std::string bundle = AssetBundles::Utility::GetFilePath(CorvelAssetBundlesUtilityExt::ToBundleHashName(
        Strings::ToLower(CharacterUtility::GetModelResourcePath(eCharaResourceType::Player, resource))));
    // If the path were wrong, removing it would do nothing and the test would pass with a healthy
    // model, so the file must be there first.
    ASSERT_TRUE(Files::Exists(bundle));
    Files::Remove(bundle);
    OrderAndEnterBattle(game);
    BattleSystem& system = SystemOf(game);
    game.WaitUntil(
        "the continue offer", [&] { return system.MainStep() == BattleSystem::eMainStep::RetrySelect_Wait; },
        BATTLE_FRAMES);
    Handle<CharacterHandler> faulty;
    for (int slot = 0; slot < BattlePartyData::MEMBER_NUM; ++slot) {
        const Handle<CharacterHandler> member = system.PlayerParty()->GetMemberAt(slot);
        // The member is found by its managed id, the same 3 that chose the bundle, and not by a
        // fixed slot. Slots may be empty, hence the check before it.
        if (member && member->CharaParam()->MngID() == 3) {
            faulty = member;
        }
    }
    ASSERT_TRUE(faulty);
    EXPECT_TRUE(faulty->IsErroPrepare());

    game.AnswerMessage("Yes");
    // This wait is the heart of the test: a continue that held out for every member to load would
    // never reach this step and would time out here.
    game.WaitUntil("the party back on its feet",
                   [&] { return system.MainStep() == BattleSystem::eMainStep::OrderCheck; });
    EXPECT_TRUE(faulty->IsErroPrepare()) << "its load was tried again and failed again";
    EXPECT_EQ(system.BSD()->ContCount, 1);
}

} // namespace

namespace {

/// Plays the part of the result screen, which is not in the game yet: as the battle hands over to its result, the scene
/// goes on to its final state.
void LeaveAsTheResultDoes(GameJourney& game, BattleSystem& system, bool isReorder) {
    game.WaitUntil(
        "the hand-over to the result", [&] { return system.MainStep() == BattleSystem::eMainStep::ToResult_Wait; },
        BATTLE_FRAMES);
    BattleMain& scene = *Node::FindInWorld("BattleMain")->GetComponent<BattleMain>();
    // Chosen before the final state is requested, since it decides what follows: false leads to
    // the quest scene and true to the battle scene again, as the next two tests check.
    scene.SetIsReorder(isReorder);
    scene.SetNextState(BattleMain::STATE_FINAL);
}

TEST(BattleWavesJourney, AfterTheBattleTheSceneIsTakenDownAndTheQuestsComeNext) {
    GameJourney game;
    Serve(game.Server());
    game.StartToMenu();
    GiveParty(true);
    OrderAndEnterBattle(game);
    LeaveAsTheResultDoes(game, SystemOf(game), false);
    game.WaitUntil("the quest scene", [] { return static_cast<bool>(Node::FindInWorld("QuestMain")); });
    const GameGlobalParameter& global = *game.Root().GlobalParam();
    EXPECT_TRUE(global.IsRequestAPIWhenEnterQuestScene());
    EXPECT_EQ(global.QuestStartMode(), GameGlobalParameter::eQuestStartMode::NotTop);
    // The time scale is global, so a value left over from the battle would go on to change the
    // speed of the scenes after it.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(BattleWavesJourney, PlayingAgainLoadsTheBattleSceneAgain) {
    GameJourney game;
    Serve(game.Server());
    game.StartToMenu();
    GiveParty(true);
    OrderAndEnterBattle(game);
    BattleSystem& first = SystemOf(game);
    const Handle<Node> firstScene = Node::FindInWorld("BattleMain");
    LeaveAsTheResultDoes(game, first, true);
    // Both scenes have the same node name, so finding the name is not enough. The handle kept from
    // the first scene turns empty when its node is destroyed; only then is the node found by name
    // the new one.
    game.WaitUntil("the battle scene again", [&] {
        const Handle<Node> scene = Node::FindInWorld("BattleMain");
        return !firstScene && scene;
    });
    EXPECT_FALSE(Node::FindInWorld("QuestMain"));
}

// The forest quest as a battle meant to be lost, with a story after it and another after its loss.
constexpr int STORY_AFTER = 9900001;
constexpr int STORY_AFTER_LOSS = 9900003;
// The story ids stand here as plain text and must be changed together with the two constants
// above. advId2 is the story after the battle, advId3 the one after its loss, and loserBattle
// makes a defeat count as a clear.
constexpr const char* QUESTS_MEANT_TO_BE_LOST = R"({
  "serverTime": "2024-04-10T12:00:00",
  "quests": [
    {"quest": {"id": 1100020, "category": 0, "name": "はじめての依頼", "stamina": 5, "typeIconId": -1, "section": -1,
               "bgId": 1, "bgmCue": "bgm_battle_1", "waveId1": 11000101, "waveId2": 11000102, "waveId3": -1,
               "waveId4": -1, "waveId5": -1, "advId1": -1, "advId2": 9900001, "advId3": 9900003, "exId2": -1,
               "loserBattle": 1}, "clearRank": 0}
  ]
})";

TEST(BattleWavesJourney, ABattleMeantToBeLostGoesOnToTheStoryOfItsLossUnlessThatWasSeenAndIsSkipped) {
    GameJourney game;
    Serve(game.Server());
    game.Server().Answer(QUEST_LIST, QUESTS_MEANT_TO_BE_LOST);
    game.Server().Answer(ORDER, ORDERED_TOO_STRONG);
    game.StartToMenu();
    GiveParty(true);
    OrderAndEnterBattle(game);
    BattleSystem& system = SystemOf(game);
    // No continue offer is answered on the way. If the defeat led to one, the battle would stay
    // there and this wait would run out.
    game.WaitUntil(
        "the hand-over to the result", [&] { return system.MainStep() == BattleSystem::eMainStep::ToResult_Wait; },
        BATTLE_FRAMES);
    BattleResult& result = *system.QuestResult();
    ASSERT_EQ(result.m_Status, BattleResult::eStatus::Clear);
    ASSERT_TRUE(result.m_IsLoserClear);

    // The story chosen, as the quest and the player's choices stand.
    BattleMain& scene = *Node::FindInWorld("BattleMain")->GetComponent<BattleMain>();
    // These are the live quest, settings and list of seen stories that the choice reads, not
    // copies. The loop below overwrites them, so the values needed for the real hand-over are set
    // again after it.
    QuestListDB_Param& quest = *system.QuestParam();
    LocalSaveData& settings = *LocalSaveData::Inst();
    UserAdvData& seen = *UserDataManager::Current().GetUserAdvData();
    struct Case {
        bool isLoss;
        int afterLoss;
        bool skipsSeen;
        std::vector<int> seen;
        int expected;
    };
    // The story of the loss is the candidate if the battle was a loser's clear and the quest has
    // such a story; otherwise it is the story after the battle. If seen stories are skipped and
    // the candidate was seen, the answer is -1. The fourth case shows that there is no falling
    // back: the loss story was seen, and the unseen other story is not played instead.
    const Case cases[] = {
        {true, STORY_AFTER_LOSS, true, {STORY_AFTER}, STORY_AFTER_LOSS},
        {true, -1, true, {}, STORY_AFTER},
        {false, STORY_AFTER_LOSS, true, {}, STORY_AFTER},
        {true, STORY_AFTER_LOSS, true, {STORY_AFTER_LOSS}, -1},
        {true, STORY_AFTER_LOSS, false, {STORY_AFTER_LOSS}, STORY_AFTER_LOSS},
        {false, STORY_AFTER_LOSS, true, {STORY_AFTER}, -1},
    };
    for (const Case& c : cases) {
        result.m_IsLoserClear = c.isLoss;
        quest.m_AdvID_AfterBranch = c.afterLoss;
        settings.SetADVSkipOnBattle(c.skipsSeen);
        seen.SetAdvIDs(c.seen);
        EXPECT_EQ(BattleState(&scene).GetAfterADV(), c.expected)
            << c.isLoss << " " << c.afterLoss << " " << c.skipsSeen << " " << Count(c.seen);
    }

    // As it was: the story of the loss is played next, and the quests after it.
    result.m_IsLoserClear = true;
    quest.m_AdvID_AfterBranch = STORY_AFTER_LOSS;
    // The last case leaves skipping switched on, so the list of seen stories has to be emptied or
    // the story might be passed over.
    seen.SetAdvIDs({});
    scene.SetNextState(BattleMain::STATE_FINAL);
    game.WaitForScene("ADV");
    EXPECT_EQ(game.Root().GlobalParam()->AdvID(), STORY_AFTER_LOSS);
    EXPECT_EQ(game.Root().GlobalParam()->AdvToNextSceneID(), eSceneID::Quest);
}

} // namespace

namespace {

TEST(BattleWavesJourney, AGivenUpBattleIsSentAsLostAndGoesBackToTheQuests) {
    GameJourney game;
    Serve(game.Server());
    game.StartToMenu();
    // With false the party is not on auto, so the battle stops at the player's command input and
    // can be given up there.
    GiveParty(false);
    OrderAndEnterBattle(game);
    BattleSystem& system = SystemOf(game);
    game.WaitUntil(
        "the player's turn",
        [&] {
            // The step does not tell whose turn it is, so the owner of the turn is checked as
            // well.
            return system.MainStep() == BattleSystem::eMainStep::CommandInput_Wait &&
                   system.Order()->GetTurnOwner()->CharaBattle()->MyParty()->IsPlayerParty();
        },
        BATTLE_FRAMES);
    // As the retire button of the battle's menu does.
    system.OnClickRetireButton();
    EXPECT_THAT(game.AnswerMessage("Yes"), testing::HasSubstr("あきらめますか"));
    game.WaitUntil("the completion", [&] { return game.Server().CountOf(COMPLETE) == 1; });
    EXPECT_EQ(game.Root().QuestMng()->GetResult()->m_Status, BattleResult::eStatus::Retire);
    // Giving up is sent with the same state as a defeat; only the local result tells Retire from
    // GameOver.
    EXPECT_EQ(game.Server().Last(COMPLETE)["state"], 1);
    game.WaitUntilTouchable("TipsWindow/Viewport");
    while (!game.CanTouch("TipsWindow/Close")) {
        game.Tap("TipsWindow/Next");
        game.RunSeconds(0.5f);
    }
    game.Tap("TipsWindow/Close");
    game.WaitUntil("the quest scene", [] { return static_cast<bool>(Node::FindInWorld("QuestMain")); });
}

} // namespace

namespace {

using namespace BattleWorld;

// Three enemies of the first wave, each with a box of another grade: a Star2 bookmark, a Star3 notebook and the Star5
// wick.
constexpr const char* ORDERED_THREE_BOXES = R"({
  "orderReceiveId": 77,
  "occurEnemy": {"m_Waves": [
    {"m_Enemies": [{"m_EnemyID": 100, "m_EnemyLv": 1, "m_DropID": 1, "m_Scale": 1, "point": 0},
                   {"m_EnemyID": 101, "m_EnemyLv": 1, "m_DropID": 1, "m_Scale": 1, "point": 0},
                   {"m_EnemyID": 102, "m_EnemyLv": 1, "m_DropID": 1, "m_Scale": 1, "point": 0}]},
    {"m_Enemies": [{"m_EnemyID": 102, "m_EnemyLv": 1, "m_DropID": -1, "m_Scale": 1, "point": 0}]}
  ]},
  "dropItem": [
    {"Items": [{"Datas": [{"ID": 1040, "Num": 1, "ExtNum": 0}]}, {"Datas": [{"ID": 1041, "Num": 1, "ExtNum": 0}]},
               {"Datas": [{"ID": 3100, "Num": 1, "ExtNum": 0}]}]},
    {"Items": [{"Datas": []}]}
  ]
})";

TEST(BattleWavesJourney, ThreeBoxesFlyToTheCounterWhichCountsThemAndKeepsTheBestGrade) {
    GameJourney game;
    Serve(game.Server());
    game.Server().Answer(ORDER, ORDERED_THREE_BOXES);
    game.StartToMenu();
    GiveParty(true);
    OrderAndEnterBattle(game);
    BattleSystem& system = SystemOf(game);
    game.WaitUntil("the first turn", [&] { return system.MainStep() == BattleSystem::eMainStep::CommandInput_Wait; });
    const Handle<BattleReward> counter = system.GetBattleUI()->GetReward();
    ASSERT_TRUE(counter);
    const Handle<Text> number = counter->GetNode()->Find("Num")->GetComponent<Text>();
    EXPECT_EQ(number->GetText(), "0");
    EXPECT_EQ(counter->Rank(), 0);

    // The grade never goes down as the boxes land, whatever the order the enemies fall in.
    int landed = 0;
    int grade = 0;
    // The condition doubles as a watcher: it is evaluated again as the game advances, and its
    // checks run only when the number of drops has changed. If the best box lands first, the later
    // ones must leave the rank where it is, which the comparison with the last grade catches.
    game.WaitUntil(
        "the three boxes",
        [&] {
            const int now = Count(game.Root().QuestMng()->GetResult()->m_DropItems);
            if (now != landed) {
                EXPECT_GE(counter->Rank(), grade);
                grade = counter->Rank();
                landed = now;
                EXPECT_EQ(number->GetText(), std::to_string(now));
            }
            return now == 3;
        },
        BATTLE_FRAMES);
    // The best of the three boxes gives rank 2, and the counter's picture must match it, which is
    // the sprite box_2 compared below.
    EXPECT_EQ(counter->Rank(), 2) << "the wick's box";
    EXPECT_EQ(counter->GetNode()->GetComponent<Image>()->GetSprite(), Resources::Load<Sprite>("ui/battleresult/box_2"));
    game.RunSeconds(0.1f);
    game.Screenshot("battle/treasure_counter");
    game.WaitUntil(
        "the second wave", [&] { return system.BSD()->WaveIdx == 1 && !system.IsPrepareing(); }, BATTLE_FRAMES);
    EXPECT_EQ(number->GetText(), "3") << "kept over the wave's start";
    EXPECT_EQ(counter->Rank(), 2);
}

} // namespace
