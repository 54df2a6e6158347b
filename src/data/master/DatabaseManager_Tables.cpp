#include "data/master/DatabaseManager.h"

#include "data/master/TableCatalogue.h"

namespace {

constexpr size_t TABLE_COUNT = static_cast<size_t>(DatabaseManager::eDatabase::Num);

DatabaseManager::eDatabase SlotAfter(DatabaseManager::eDatabase first, int slot, int slotCount) {
    if (slot < 0 || slot >= slotCount) {
        throw std::out_of_range(Format("there is no skill table {0}", slot));
    }
    return static_cast<DatabaseManager::eDatabase>(ToInt(first) + slot);
}

/// One empty table of each slot's class, made on first need and shared by every hub.
const void* EmptyTable(size_t slot) {
    static const auto empties = [] {
        std::array<std::shared_ptr<void>, TABLE_COUNT> made;
        for (size_t i = 0; i < TABLE_COUNT; ++i) {
            made[i] = MasterTableType(i).CreateShared();
        }
        return made;
    }();
    return empties[slot].get();
}

// The slot getters count from the first of each run of slots.
using Slot = DatabaseManager::eDatabase;
static_assert(ToInt(Slot::SkillListDB_CARD) - ToInt(Slot::SkillListDB_PL) == DatabaseManager::IDX_SKILL_CARD);
static_assert(ToInt(Slot::SkillContentListDB_CARD) - ToInt(Slot::SkillContentListDB_PL) ==
              DatabaseManager::IDX_SKILL_CARD);
static_assert(ToInt(Slot::PassiveSkillListDB_ABL) - ToInt(Slot::PassiveSkillListDB_PL) ==
              DatabaseManager::IDX_PASSIVE_SKILL_ABL);

} // namespace

const void* DatabaseManager::TableRecord(eDatabase table) const {
    const size_t slot = static_cast<size_t>(table);
    const void* record = m_TableRecords[slot];
    return record ? record : EmptyTable(slot);
}

const SkillListDB& DatabaseManager::GetSkillListDB(int slot) const {
    return *static_cast<const SkillListDB*>(TableRecord(SlotAfter(eDatabase::SkillListDB_PL, slot, IDX_SKILL_NUM)));
}

const SkillContentListDB& DatabaseManager::GetSkillContentListDB(int slot) const {
    return *static_cast<const SkillContentListDB*>(
        TableRecord(SlotAfter(eDatabase::SkillContentListDB_PL, slot, IDX_SKILL_NUM)));
}

const PassiveSkillListDB& DatabaseManager::GetPassiveSkillListDB(int slot) const {
    return *static_cast<const PassiveSkillListDB*>(
        TableRecord(SlotAfter(eDatabase::PassiveSkillListDB_PL, slot, IDX_PASSIVE_SKILL_NUM)));
}

// A slot holds nothing but a record of the class that the list gives it (see Preparing), so the record may be seen as
// that class without its header.
#define MASTER_TABLE(slot, asset, Class, Getter)                                                                       \
    const Class& DatabaseManager::Getter() const {                                                                     \
        return *static_cast<const Class*>(TableRecord(eDatabase::slot));                                               \
    }
#include "data/master/MasterTableList.inc"
#undef MASTER_TABLE
