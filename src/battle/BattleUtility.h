#pragma once

#include "battle/BattleEnums.h"

class BattleDefineDB;
class TogetherChargeDefineDB;
enum class eBattleDefineDB;

namespace BattleUtility {

const BattleDefineDB& CacheBtlDefDB();
const TogetherChargeDefineDB& CacheTogeChgDefDB();

/// A tuning constant. Throws for a key that the table lacks.
float DefVal(eBattleDefineDB key);
/// What a skill content of this kind adds to the together gauge.
float TogetherChargeDefVal(eSkillContentType kind);

} // namespace BattleUtility
