/*
 * Ties the names of master assets to the classes that hold them. The hub's tables come from the
 * same list as DatabaseManager::eDatabase, so a slot number is also an index into TABLES. Asset
 * families are known by the start of their names instead and have no slot.
 */
#include "data/master/TableCatalogue.h"

#include "platform/core/Format.h"
#include "platform/core/TypeInfo.h"

#include <array>
#include <stdexcept>

namespace {

constexpr TableEntry TABLES[] = {
#define MASTER_TABLE(slot, asset, Class, Getter) {#asset, #Class},
#include "data/master/MasterTableList.inc"
#undef MASTER_TABLE
};

/// The asset's name is the start of the names of a whole family.
constexpr TableEntry FAMILIES[] = {
    {"TweetList_", "TweetListDB"},
    {"BattleAIData_", "BattleAIData"},
    {"SAG_", "SkillActionGraphics"},
    {"SAP_", "SkillActionPlan"},
    {"ContentRoomPreset_", "ContentRoomPresetDB"},
};

} // namespace

std::span<const TableEntry> MasterTables() {
    return TABLES;
}

const TypeInfo& MasterTableType(size_t slot) {
    // Resolved once, on the first call. If a class is missing the throw leaves the array unset,
    // and the next call tries again.
    static const auto types = [] {
        std::array<const TypeInfo*, std::size(TABLES)> found{};
        for (size_t i = 0; i < found.size(); ++i) {
            found[i] = TypeInfo::Find(TABLES[i].className);
            if (!found[i]) {
                throw std::logic_error(Format("the table {0} names the class {1}, which has no FIELDS",
                                              TABLES[i].assetName, TABLES[i].className));
            }
        }
        return found;
    }();
    // A slot past the last table throws std::out_of_range.
    return *types.at(slot);
}

const TypeInfo* MasterTypeOf(std::string_view assetName) {
    for (const TableEntry& table : TABLES) {
        if (assetName == table.assetName) {
            return TypeInfo::Find(table.className);
        }
    }
    // Reached when no table has exactly this name; "SAG_x", for instance, gives
    // SkillActionGraphics.
    for (const TableEntry& family : FAMILIES) {
        if (assetName.starts_with(family.assetName)) {
            return TypeInfo::Find(family.className);
        }
    }
    return nullptr;
}
