/*
 * Keeps the shared logic's tables in one bank and answers lookups from it. Setup stores the tables
 * first and then builds the drop tools and the schedule packs, which both read them back through
 * the getters here. The lookups at the end chain several tables, from a card to its person's drop
 * key or from a building to its drop tool. The drop tools live outside the bank and have a release
 * of their own.
 */
#include "town/logic/ScheduleDatabaseBank.h"

namespace CommonLogic {
namespace {

struct Bank {
    ScheduleDatabaseBank::Tables tables;
    ScheduleSetUpDataBase m_ScheduleSetupDatabase;
    bool m_isInitialized = false;
};

PerRun<Bank> s_Bank;
// Held apart from the bank, so that replacing the bank in Release does not touch it.
PerRun<std::optional<DropItemList>> ms_DropItemDB;

} // namespace

namespace ScheduleDatabaseBank {

// The bank keeps whole rows by value, their arrays too, where keeping only the columns that the shared logic reads
// and sharing the client's arrays would do: the client's tables are never written once loaded, so nothing can tell
// the two apart, and the copy leaves the shared logic nothing that it shares with the client.
bool Setup(Tables tables) {
    // A second Setup must not replace rows that callers may still hold by reference.
    if (IsAvailable()) {
        return false;
    }
    // This has to come before the two builders below, which would otherwise read empty tables.
    s_Bank->tables = std::move(tables);
    TownItemDropDatabase::DatabaseSetUp();
    s_Bank->m_ScheduleSetupDatabase.SetUpResource();
    // Set last, so IsAvailable is true only once the derived data is built too.
    return s_Bank->m_isInitialized = true;
}

bool Release() {
    // Puts an empty bank in place and returns the old flag, so a Release without a Setup gives
    // false. References to rows taken earlier end here.
    return std::exchange(*s_Bank, {}).m_isInitialized;
}
bool IsAvailable() {
    return s_Bank->m_isInitialized;
}
const Tables& Get() {
    return s_Bank->tables;
}
// This getter and those after it refer into the current bank and copy nothing.
const ScheduleHolydayDB& scheduleHolydayDBs() {
    return Get().m_ScheduleHolydayDBs;
}
const ScheduleNameDB& scheduleNameDBs() {
    return Get().m_ScheduleNameDBs;
}
const ScheduleSetupDB& scheduleSetupDBs() {
    return Get().m_ScheduleSetupDBs;
}
const NamedListDB& namedListDBs() {
    return Get().m_NamedListDBs;
}
const CharacterListDB& characterListDBs() {
    return Get().m_CharacterListDBs;
}
const FieldItemDropListDB& fieldItemDropListDBs() {
    return Get().m_FieldItemDropListDBs;
}
const TownObjectListDB& townObjectListDBs() {
    return Get().m_TownObjectListDBs;
}
const TownObjectLevelUpDB& townObjectLevelUpDBs() {
    return Get().m_TownObjectLevelUpDBs;
}
const ScheduleSetUpDataBase& scheduleSetupDatabase() {
    return s_Bank->m_ScheduleSetupDatabase;
}
const ScheduleNameDB_Param& GetScheduleName(int id) {
    return scheduleNameDBs().Get(id);
}
const CharacterListDB_Param& GetChara(int charaID) {
    return characterListDBs().Get(charaID);
}
const NamedListDB_Param& GetNamed(eCharaNamedType namedType) {
    return NamedListDB_Ext::GetParam(namedListDBs(), namedType);
}
const TownObjectListDB_Param& GetTownObject(int townObjectID) {
    return townObjectListDBs().Get(townObjectID);
}

const TownObjectLevelUpDB_Param& GetTownObjectLevelUp(int levelUpListID, int level) {
    return TownObjectLevelUpDB_Ext::GetParam(townObjectLevelUpDBs(), levelUpListID, level);
}

} // namespace ScheduleDatabaseBank

void TownItemDropDatabase::DatabaseSetUp() {
    // Tools that already exist are kept: after a Release, a Setup with other level tables still
    // uses the old tools unless DatabaseRelease was called in between.
    if (!*ms_DropItemDB) {
        ms_DropItemDB->emplace(ScheduleDatabaseBank::townObjectLevelUpDBs());
    }
}

void TownItemDropDatabase::DatabaseRelease() {
    ms_DropItemDB->reset();
}

// Null both before the set-up and for a list that drops nothing, so callers cannot tell the two
// apart.
const DropItemTool* TownItemDropDatabase::GetKeyIDToDatabase(int keyID) {
    return *ms_DropItemDB ? (*ms_DropItemDB)->GetKeyIDToDatabase(keyID) : nullptr;
}

const DropItemTool* TownItemDropDatabase::CalcDropPeformsnce(DropItemInfo& info, int keyID, int level) {
    return LogicDropItem::CalcDropPeformsnce(info, GetKeyIDToDatabase(keyID), level);
}

const CharacterListDB_Param& UserCharaUtil::GetIDToCharaParam(int charaID) {
    return ScheduleDatabaseBank::GetChara(charaID);
}

// Goes from the card to its named type and on to that person's row. For an unknown card, the named
// type of the zero row is looked up.
const NamedListDB_Param& UserCharaUtil::GetCharaIDToNameParam(int charaID) {
    return ScheduleDatabaseBank::GetNamed(GetIDToCharaParam(charaID).m_NamedType);
}

std::optional<UserScheduleData::DropState> UserCharaUtil::GetScheduleDropState(int charaID) {
    return UserTownUtil::GetFieldDropItems(GetCharaIDToNameParam(charaID).m_DropItemKey);
}

// Empty when the key has no drop; DropKeyOf relies on this to test a key that it has put together.
std::optional<UserScheduleData::DropState> UserTownUtil::GetFieldDropItems(int keyID) {
    return FieldItemDropListDB_Ext::GetDrop(ScheduleDatabaseBank::fieldItemDropListDBs(), keyID);
}

// An unknown building id, such as the -1 of a failed search, ends here with false and leaves
// `info` alone. Otherwise the object gives the level-up list and the building its level, and the
// result is whether that list has a tool.
bool UserTownUtil::CalcTownBuildToDropItemState(DropItemInfo& info, int64_t buildingID, const UserTownData& town) {
    const UserTownData::BuildObjectData* building = town.GetBuildObjectDataAtBuildMngID(buildingID);
    return building &&
           TownItemDropDatabase::CalcDropPeformsnce(
               info, ScheduleDatabaseBank::GetTownObject(building->m_ObjID).m_LevelUpListID, building->m_Lv);
}

} // namespace CommonLogic
