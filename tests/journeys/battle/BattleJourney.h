#pragma once

#include "support/GameJourney.h"

class BattleSystem;
struct BattleSystemData;

// A quest of the forest for the battle's journeys, as the server lists and orders it: two waves, the first of two
// enemies and the second of one, with a drop on the first wave's first enemy. The player fights with the starter
// save's characters 1, 3 and 5 in party 101, without a master orb or a support character.
namespace BattleWorld {

inline constexpr int QUEST_ID = 1100020;
inline constexpr int64_t PARTY_ID = 101;
inline constexpr int64_t ORDER_ID = 77;
inline constexpr const char* QUEST_LIST = "player/quest/get_all";
inline constexpr const char* CHAPTER_LIST = "quest_chapter/get_all";
inline constexpr const char* ORDER = "player/quest_log/order";
inline constexpr const char* SAVE = "player/quest_log/save";
inline constexpr const char* COMPLETE = "player/quest_log/complete";

inline constexpr const char* RETRY = "player/quest_log/retry";
/// An order whose only enemy is far too strong for the party.
inline constexpr const char* ORDERED_TOO_STRONG = R"({
  "orderReceiveId": 77,
  "occurEnemy": {"m_Waves": [{"m_Enemies": [{"m_EnemyID": 103, "m_EnemyLv": 60, "m_DropID": -1, "m_Scale": 1}]},
                             {"m_Enemies": [{"m_EnemyID": 102, "m_EnemyLv": 1, "m_DropID": -1, "m_Scale": 1}]}]},
  "dropItem": [{"Items": [{"Datas": []}]}, {"Items": [{"Datas": []}]}]
})";

/// Serves the quest list, the chapters and the order of the forest quest.
void Serve(ScriptedServer& server);
/// An order that brings the enemies of the first wave only, as a faulty answer might.
inline constexpr const char* ORDERED_ONE_WAVE = R"({
  "orderReceiveId": 77,
  "occurEnemy": {"m_Waves": [{"m_Enemies": [{"m_EnemyID": 101, "m_EnemyLv": 1, "m_DropID": -1, "m_Scale": 1}]}]},
  "dropItem": [{"Items": [{"Datas": []}]}]
})";
/// The battle party of the journeys, auto on or off.
void GiveParty(bool isAuto);
/// Orders the quest as the quest screen does and, as the one step that is not a tap, enters the battle scene.
void OrderAndEnterBattle(GameJourney& game);
/// Serves the quest, gives the party with auto on or off, orders the quest and waits for the battle scene: its
/// battle system.
BattleSystem& EnterBattle(GameJourney& game, bool isAuto);
/// As the login after a battle cut off leaves the quest manager: the forest quest's order and `save` handed back, and
/// the quests listed.
void HandBackTheCutOffBattle(GameJourney& game, const std::string& save);
/// The saved battle that a request to the path carried, decoded; fails the test when it does not decode.
Ref<BattleSystemData> SavedBattleOf(const ScriptedServer::Sent& sent);

} // namespace BattleWorld
