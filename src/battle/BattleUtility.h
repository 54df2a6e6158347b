#pragma once

#include "battle/BattleEnums.h"

class BattleDefineDB;
class QuestWaveDropsDB;
class QuestWaveListDB;
class QuestWaveRandomListDB;
class TogetherChargeDefineDB;
struct BattleSystemData;
enum class eBattleDefineDB;
namespace CommonLogic {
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

/// The saved battle as the server keeps it.
std::string BSDToSaveResponse(const BattleSystemData& bsd);
/// Empty when the text is damaged.
Ref<BattleSystemData> SaveResponseToBSD(std::string_view save);
/// -1 when the text is damaged.
int GetQuestIDFromSaveResponse(std::string_view save);

} // namespace BattleUtility
