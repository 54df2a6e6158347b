/*
 * Takes a running game into a battle with the server's answers written out here, and helps to
 * resume a battle that was cut off. EnterBattle shows the needed order: the answers first, then
 * the menu, the party, the quest's order and the change of scene. The list request and the order
 * are waited for one after the other. The remaining helpers plant a saved battle in the quest
 * manager and decode the one the game has sent.
 */
#include "journeys/battle/BattleJourney.h"

#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleUtility.h"
#include "battle/scene/BattleMain.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserPartyData.h"
#include "data/save/LocalSaveData.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "quest/model/QuestManager.h"
#include "system/scene/GameStateMain.h"

namespace BattleWorld {

namespace {

// Two wave ids are given and the others are -1, in keeping with the two waves of the order's
// answer below.
constexpr const char* QUESTS = R"({
  "serverTime": "2024-04-10T12:00:00",
  "quests": [
    {"quest": {"id": 1100020, "category": 0, "name": "はじめての依頼", "stamina": 5, "typeIconId": -1, "section": -1,
               "bgId": 1, "bgmCue": "bgm_battle_1", "waveId1": 11000101, "waveId2": 11000102, "waveId3": -1,
               "waveId4": -1, "waveId5": -1, "advId1": -1, "advId2": -1, "advId3": -1, "exId2": -1}, "clearRank": 0}
  ]
})";

// The drops run parallel to the waves and their enemies: in the first wave enemy 100 leaves one of
// item 1040 and enemy 101 nothing.
constexpr const char* ORDERED = R"({
  "orderReceiveId": 77,
  "occurEnemy": {"m_Waves": [
    {"m_Enemies": [{"m_EnemyID": 100, "m_EnemyLv": 1, "m_DropID": 1, "m_Scale": 1, "point": 0},
                   {"m_EnemyID": 101, "m_EnemyLv": 1, "m_DropID": -1, "m_Scale": 1, "point": 0}]},
    {"m_Enemies": [{"m_EnemyID": 102, "m_EnemyLv": 1, "m_DropID": -1, "m_Scale": 1, "point": 0}]}
  ]},
  "dropItem": [
    {"Items": [{"Datas": [{"ID": 1040, "Num": 1, "ExtNum": 0}]}, {"Datas": []}]},
    {"Items": [{"Datas": []}]}
  ]
})";

} // namespace

// The result comes from the loaded scene's BattleMain, so it must not be used once that battle has
// been left.
BattleSystem& EnterBattle(GameJourney& game, bool isAuto) {
    Serve(game.Server());
    game.StartToMenu();
    GiveParty(isAuto);
    OrderAndEnterBattle(game);
    game.WaitUntil("the battle scene", [] { return static_cast<bool>(Node::FindInWorld("BattleMain")); });
    return *Node::FindInWorld("BattleMain")->GetComponent<BattleMain>()->System();
}

// Must run before the first request to these paths.
void Serve(ScriptedServer& server) {
    server.Answer(QUEST_LIST, QUESTS);
    server.Answer(CHAPTER_LIST, R"({"chapters": []})");
    server.Answer(ORDER, ORDERED);
    server.Answer(SAVE);
    server.Answer(COMPLETE);
}

// Replaces the player's battle parties with this single one, which is why index 0 is the selected
// party.
void GiveParty(bool isAuto) {
    UserDataManager& player = UserDataManager::Current();
    const auto party = MakeRef<UserBattlePartyData>();
    party->SetMngID(PARTY_ID);
    party->SetPartyName("はじめの灯");
    std::vector<int64_t> members{1, 3, 5};
    // Pads the three members with -1 up to the number of slots; weapons and orb use -1 for nothing
    // as well.
    members.resize(UserBattlePartyData::SLOT_NUM, -1);
    party->SetCharaMngIDs(members);
    party->SetWeaponMngIDs(std::vector<int64_t>(UserBattlePartyData::SLOT_NUM, -1));
    party->SetOrbID(-1);
    player.SetUserBattlePartyDatas({party});
    LocalSaveData::Inst()->SetBattleAutoMode(isAuto);
    LocalSaveData::Inst()->SetSelectedPartyIndex(0);
}

void OrderAndEnterBattle(GameJourney& game) {
    struct Waiter : Tracked {
    } waiter;
    QuestManager& quests = *game.Root().QuestMng();
    bool isListed = false;
    quests.Request_QuestGetAll(Bind(&waiter, [&] { isListed = true; }));
    game.WaitUntil("the quests to be listed", [&] { return isListed; });
    bool isOrdered = false;
    // The 5 repeats the stamina of the listed quest. The callback notes only that an answer came.
    quests.Request_QuestLogAdd(
        false, QUEST_ID, -1, PARTY_ID, -1, -1, 5,
        Bind(&waiter, [&](QuestDefine::eReturnLogAdd, const std::string&) { isOrdered = true; }));
    game.WaitUntil("the quest to be ordered", [&] { return isOrdered; });
    // As the quest screen leaves for the battle: through the scene's final state, which closes the header.
    GameStateMain& scene = *World::FindComponent<GameStateMain>();
    // The target is set before the final state, which leaves for it.
    scene.SetNextTransitSceneID(eSceneID::Battle);
    scene.SetNextState(GameStateMain::COMMON_STATE_FINAL);
}

// The saved battle and its ids are planted before the list is asked for, so they are in place when
// the answer arrives. The server must already know the list's answer.
void HandBackTheCutOffBattle(GameJourney& game, const std::string& save) {
    QuestManager& quests = *game.Root().QuestMng();
    quests.SaveResponse = save;
    quests.WorkRecvID = ORDER_ID;
    quests.WorkQuestID = QUEST_ID;
    struct Waiter : Tracked {
    } waiter;
    bool isListed = false;
    quests.Request_QuestGetAll(Bind(&waiter, [&] { isListed = true; }));
    game.WaitUntil("the quests to be listed", [&] { return isListed; });
}

// Returns null when the text does not decode. The check is an EXPECT because ASSERT cannot be used
// in a function that returns a value.
Ref<BattleSystemData> SavedBattleOf(const ScriptedServer::Sent& sent) {
    const Ref<BattleSystemData> save = BattleUtility::SaveResponseToBSD(sent.parameters["questData"].AsString());
    EXPECT_TRUE(save) << sent.path << " carried a battle that does not decode";
    return save;
}

} // namespace BattleWorld
