#include "battle/BattleResult.h"
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/scene/BattleMain.h"
#include "journeys/battle/BattleJourney.h"
#include "platform/scene/Node.h"
#include "quest/model/QuestManager.h"

namespace {

using namespace BattleWorld;

constexpr int BATTLE_FRAMES = 30 * 60 * 4;

BattleSystem& SystemOf(GameJourney& game) {
    game.WaitUntil("the battle scene", [] { return static_cast<bool>(Node::FindInWorld("BattleMain")); });
    return *Node::FindInWorld("BattleMain")->GetComponent<BattleMain>()->System();
}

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
    // The first wave's save does not reach the server; the next turn start sends it again.
    game.Server().FailOnce(SAVE);
    game.StartToMenu();
    GiveParty(true);
    OrderAndEnterBattle(game);
    BattleSystem& system = SystemOf(game);

    game.WaitUntil("the first turn", [&] { return system.MainStep() == BattleSystem::eMainStep::CommandInput_Wait; });
    game.WaitUntil(
        "the second save of the first wave", [&] { return game.Server().CountOf(SAVE) == 2; }, BATTLE_FRAMES);
    for (const Ref<BattleSystemData>& save : SavesSent(game.Server())) {
        EXPECT_EQ(save->WaveIdx, 0);
        EXPECT_EQ(save->Phase, 0);
        EXPECT_EQ(save->QuestID, QUEST_ID);
    }

    game.WaitUntil(
        "the second wave", [&] { return system.BSD()->WaveIdx == 1 && !system.IsPrepareing(); }, BATTLE_FRAMES);
    game.WaitUntil("the turn of the second wave",
                   [&] { return system.MainStep() == BattleSystem::eMainStep::CommandInput_Wait; });
    const std::vector<Ref<BattleSystemData>> saves = SavesSent(game.Server());
    ASSERT_EQ(saves.size(), 3u);
    EXPECT_EQ(saves.back()->WaveIdx, 1);
    // The drop of the first wave's first enemy was taken.
    EXPECT_EQ(game.Root().QuestMng()->GetResult()->m_DropItems.size(), 1u);

    game.WaitUntil(
        "the end of the battle", [&] { return system.IsBattleFinished(); }, BATTLE_FRAMES);
    EXPECT_EQ(system.QuestResult()->m_Status, BattleResult::eStatus::Clear);
    // A save that was answered is not sent again.
    EXPECT_EQ(game.Server().CountOf(SAVE), 3);
}

} // namespace
