/*
 * Finds the grade step that starts from a sphere, and rebuilds the steps that led up to that
 * sphere.
 */
#include "weapon/tables/AbilitySphereRecipesDB.h"

FIELDS(AbilitySphereRecipesDB_Param, m_ID, m_DstItemID, m_BaseItemID, m_SrcItemID, m_SrcItemAmount, m_Amount);
FIELDS(AbilitySphereRecipesDB, m_Params);

namespace AbilitySphereRecipesDB_Ext {

const AbilitySphereRecipesDB_Param* GetParamFromSrcItemID(const AbilitySphereRecipesDB& db, int srcItemID) {
    return db.Find(srcItemID);
}

std::optional<std::vector<AbilitySphereRecipesDB_Param>> GetRecipeHistory(const AbilitySphereRecipesDB& db,
                                                                          int srcItemID) {
    const AbilitySphereRecipesDB_Param* own = db.Find(srcItemID);
    if (!own) {
        return std::nullopt;
    }
    auto line = db.SelectBy(&AbilitySphereRecipesDB_Param::m_BaseItemID, own->m_BaseItemID);
    // Reversed so that the last row in table order wins when two steps of the line produce the
    // same sphere.
    std::ranges::reverse(line);
    std::vector<AbilitySphereRecipesDB_Param> history;
    // Walks backwards from the sphere. With steps 1 to 2, 2 to 3 and 3 to 4, asking for 3 finds 2
    // to 3, then 1 to 2, and stops at 1.
    for (int current = srcItemID;;) {
        const auto step = std::ranges::find(line, current, &AbilitySphereRecipesDB_Param::m_DstItemID);
        // The first sphere of a line ends here at once with an empty history, which is not the
        // same as nullopt.
        if (step == line.end()) {
            return history;
        }
        current = step->m_SrcItemID;
        history.insert(history.begin(), *step);
        // A step can be used once, so the walk ends even if the rows form a loop.
        line.erase(step);
    }
}

} // namespace AbilitySphereRecipesDB_Ext
