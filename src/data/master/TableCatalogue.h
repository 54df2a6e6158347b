#pragma once

#include <cstddef>
#include <span>
#include <string_view>

class TypeInfo;

struct TableEntry {
    std::string_view assetName;
    std::string_view className;
};

/// The hub's tables, in the order of DatabaseManager::eDatabase.
std::span<const TableEntry> MasterTables();

/// The class of the hub's table in this slot of DatabaseManager::eDatabase.
const TypeInfo& MasterTableType(size_t slot);

/// The class of the table, or of the member of a table family, that has this name. Null for any other name.
const TypeInfo* MasterTypeOf(std::string_view assetName);
