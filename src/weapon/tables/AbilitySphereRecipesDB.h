#pragma once

#include "data/master/Table.h"

struct AbilitySphereRecipesDB_Param {
    RECORD(AbilitySphereRecipesDB_Param);

    int m_ID = 0;
    int m_DstItemID = 0;
    /// The same for every step of one line.
    int m_BaseItemID = 0;
    int m_SrcItemID = 0;
    /// Further copies used up.
    int m_SrcItemAmount = 0;
    /// Gold.
    int m_Amount = 0;
};

/// One row for each grade step of a sphere. Found by `m_SrcItemID` through an index, like the other master tables,
/// rather than by walking the rows; when a sphere has two steps, the first in table order still answers, as a walk
/// would.
class AbilitySphereRecipesDB
    : public IndexedTable<AbilitySphereRecipesDB_Param, &AbilitySphereRecipesDB_Param::m_SrcItemID> {
    RECORD(AbilitySphereRecipesDB, Asset);
};

namespace AbilitySphereRecipesDB_Ext {

const AbilitySphereRecipesDB_Param* GetParamFromSrcItemID(const AbilitySphereRecipesDB& db, int srcItemID);
/// The steps that lead up to the sphere, oldest first; none when it has no step of its own.
std::optional<std::vector<AbilitySphereRecipesDB_Param>> GetRecipeHistory(const AbilitySphereRecipesDB& db,
                                                                          int srcItemID);

} // namespace AbilitySphereRecipesDB_Ext
