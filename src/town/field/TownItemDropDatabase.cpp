/*
 * Builds the drop list once from the level-up table and answers look-ups by key from it. The hub's
 * table must be loaded before DatabaseSetUp, as the list is built from it at once and then kept
 * until DatabaseRelease.
 */
#include "town/field/TownItemDropDatabase.h"

#include "data/master/DatabaseManager.h"

static PerRun<std::optional<CommonLogic::DropItemList>> ms_DropItemDB;

void TownItemDropDatabase::DatabaseSetUp() {
    if (!*ms_DropItemDB) {
        ms_DropItemDB->emplace(DatabaseManager::Current().TownObjLvUpDB());
    }
}

void TownItemDropDatabase::DatabaseRelease() {
    ms_DropItemDB->reset();
}

const CommonLogic::DropItemTool* TownItemDropDatabase::GetKeyIDToDatabase(int keyID) {
    return *ms_DropItemDB ? (*ms_DropItemDB)->GetKeyIDToDatabase(keyID) : nullptr;
}

const CommonLogic::DropItemTool* TownItemDropDatabase::CalcDropPeformsnce(CommonLogic::DropItemInfo& info, int keyID,
                                                                          int level) {
    // Before DatabaseSetUp the table handed on here is null.
    return CommonLogic::LogicDropItem::CalcDropPeformsnce(info, GetKeyIDToDatabase(keyID), level);
}
