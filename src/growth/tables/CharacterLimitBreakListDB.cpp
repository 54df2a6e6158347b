/*
 * Registers the recipe fields and looks a recipe up by its id; the result is a reference, so
 * callers have no null to test.
 */
#include "growth/tables/CharacterLimitBreakListDB.h"

FIELDS(CharacterLimitBreakListDB_Param, m_RecipeID, m_Rare, m_Class, m_Amount, m_ItemID, m_ItemNum, m_AllClassItemID,
       m_AllClassItemNum, m_TitleItemNum, m_CharaMaxLvUps, m_SkillMaxLvUps);
FIELDS(CharacterLimitBreakListDB, m_Params);

namespace CharacterLimitBreakListDB_Ext {

const CharacterLimitBreakListDB_Param& GetParam(const CharacterLimitBreakListDB& db, int recipeID) {
    return db.Get(recipeID);
}

} // namespace CharacterLimitBreakListDB_Ext
