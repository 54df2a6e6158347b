#pragma once

#include "battle/BattleEnums.h"
#include "character/CharacterEnums.h"

class BattleDefineDB;
class CharacterHandler;
class QuestWaveDropsDB;
class QuestWaveListDB;
class QuestWaveRandomListDB;
class TogetherChargeDefineDB;
struct BattleSystemData;
enum class eBattleDefineDB;
namespace CommonLogic {
struct BattleDropItem;
struct QuestWaveDropItemData;
struct QuestWaveListData;
struct QuestWaveRandomListData;
} // namespace CommonLogic

namespace BattleUtility {

const BattleDefineDB& CacheBtlDefDB();
const TogetherChargeDefineDB& CacheTogeChgDefDB();

/// A tuning constant. Throws for a key that the table lacks.
float DefVal(eBattleDefineDB key);
/// What a skill content of this kind adds to the together gauge.
float TogetherChargeDefVal(eSkillContentType kind);

/// The skill levels at which the three bands of recast and load factor begin.
std::vector<int> GetBorderFromSkillLvs();

// The tables as LogicBattle takes them.
std::vector<CommonLogic::QuestWaveListData> Convert(const QuestWaveListDB& db);
std::vector<CommonLogic::QuestWaveRandomListData> Convert(const QuestWaveRandomListDB& db);
std::vector<CommonLogic::QuestWaveDropItemData> Convert(const QuestWaveDropsDB& db);

/// Each battler's name in battle messages: a card's from the character table, an enemy's from the quest's enemies.
void SetupCharaNameOnBattle(const std::vector<Handle<CharacterHandler>>* charas);
std::string GetBattleBgResourcePath(int bgID);
/// The treasure box that a drop shows, 0 to 2; -1 for none.
int GetTreasureBoxIndex(const CommonLogic::BattleDropItem* dropItem);
int ConvertItemIdToTreasureBoxIndex(int itemID);
int ConvertRareToTreasureBoxIndex(eRare rare);
/// The texts of a counter status change; setParam holds the six status changes from index 2.
std::string TurnEndPreProcess_StatusChangeBuffString(const std::vector<float>& setParam);
std::string TurnEndPreProcess_StatusChangeStatusString(const std::vector<float>& setParam);
std::string TurnEndPreProcess_StatusChangeTargetString(eSkillTargetType targetType);
std::string TurnEndPreProcess_GetCounterStatusMessage(const Handle<CharacterHandler>& executor,
                                                      eSkillTargetType targetType, const std::vector<float>& setParam);
/// A position on the field, not on the bench.
bool IsJoinSlot(BattleDefine::eJoinMember join);

/// The saved battle as the server keeps it.
std::string BSDToSaveResponse(const BattleSystemData& bsd);
/// Empty when the text is damaged.
Ref<BattleSystemData> SaveResponseToBSD(std::string_view save);
/// -1 when the text is damaged.
int GetQuestIDFromSaveResponse(std::string_view save);

} // namespace BattleUtility
