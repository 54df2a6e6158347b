/*
 * Names the members of the nested enemy wave and drop records, in declaration order.
 */
#include "net/wire/Battle.h"

namespace WWWTypes {

FIELDS(OneEnemy, m_EnemyID, m_EnemyLv, m_DropID, m_Scale, point);
FIELDS(OneWave, m_Enemies);
FIELDS(BattleOccurEnemy, m_Waves);
FIELDS(DropData, ID, Num, ExtNum);
FIELDS(BattleDropItem, Datas);
FIELDS(BattleDropItems, Items);

} // namespace WWWTypes
