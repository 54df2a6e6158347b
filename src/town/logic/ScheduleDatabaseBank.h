#pragma once

#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedListDB.h"
#include "town/logic/DropItem.h"
#include "town/logic/ScheduleSetUpDataBase.h"
#include "town/tables/FieldItemDropListDB.h"
#include "town/tables/ScheduleTables.h"
#include "town/tables/TownObjectListDB.h"

namespace CommonLogic {

/// The shared logic's own copies of the master tables. A lookup that finds nothing gives the zero row.
namespace ScheduleDatabaseBank {

struct Tables {
    ScheduleHolydayDB m_ScheduleHolydayDBs;
    ScheduleNameDB m_ScheduleNameDBs;
    ScheduleSetupDB m_ScheduleSetupDBs;
    NamedListDB m_NamedListDBs;
    CharacterListDB m_CharacterListDBs;
    FieldItemDropListDB m_FieldItemDropListDBs;
    TownObjectListDB m_TownObjectListDBs;
    TownObjectLevelUpDB m_TownObjectLevelUpDBs;
};

/// The first call wins: false, and nothing changes, until Release.
bool Setup(Tables tables);
bool Release();
bool IsAvailable();
/// Empty before Setup.
const Tables& Get();
const ScheduleHolydayDB& scheduleHolydayDBs();
const ScheduleNameDB& scheduleNameDBs();
const ScheduleSetupDB& scheduleSetupDBs();
const NamedListDB& namedListDBs();
const CharacterListDB& characterListDBs();
const FieldItemDropListDB& fieldItemDropListDBs();
const TownObjectListDB& townObjectListDBs();
const TownObjectLevelUpDB& townObjectLevelUpDBs();
const ScheduleSetUpDataBase& scheduleSetupDatabase();

const ScheduleNameDB_Param& GetScheduleName(int id);
const CharacterListDB_Param& GetChara(int charaID);
const NamedListDB_Param& GetNamed(eCharaNamedType namedType);
const TownObjectListDB_Param& GetTownObject(int townObjectID);
const TownObjectLevelUpDB_Param& GetTownObjectLevelUp(int levelUpListID, int level);

} // namespace ScheduleDatabaseBank

/// The drop tables of the bank's levels. They outlast its Release.
namespace TownItemDropDatabase {

void DatabaseSetUp();
void DatabaseRelease();
constexpr bool IsSetUp() {
    return true;
}
const DropItemTool* GetKeyIDToDatabase(int keyID);
const DropItemTool* CalcDropPeformsnce(DropItemInfo& info, int keyID, int level);

} // namespace TownItemDropDatabase

namespace UserCharaUtil {

const CharacterListDB_Param& GetIDToCharaParam(int charaID);
const NamedListDB_Param& GetCharaIDToNameParam(int charaID);
/// What the drop key of the card's person gives.
std::optional<UserScheduleData::DropState> GetScheduleDropState(int charaID);

} // namespace UserCharaUtil

namespace UserTownUtil {

std::optional<UserScheduleData::DropState> GetFieldDropItems(int keyID);
/// Whether the building's object drops anything at some level; `info` is filled for its own.
bool CalcTownBuildToDropItemState(DropItemInfo& info, int64_t buildingID, const UserTownData& town);

} // namespace UserTownUtil

} // namespace CommonLogic
