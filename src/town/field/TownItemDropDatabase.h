#pragma once

#include "town/logic/DropItem.h"

/// The buildings' drop tables, from the hub's level-up table. They find nothing before DatabaseSetUp.
namespace TownItemDropDatabase {

void DatabaseSetUp();
void DatabaseRelease();
constexpr bool IsSetUp() {
    return true;
}
const CommonLogic::DropItemTool* GetKeyIDToDatabase(int keyID);
const CommonLogic::DropItemTool* CalcDropPeformsnce(CommonLogic::DropItemInfo& info, int keyID, int level);

} // namespace TownItemDropDatabase
