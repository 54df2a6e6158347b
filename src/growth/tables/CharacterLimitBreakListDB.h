#pragma once

#include "character/CharacterEnums.h"
#include "data/master/Table.h"

struct CharacterLimitBreakListDB_Param {
    RECORD(CharacterLimitBreakListDB_Param);

    int m_RecipeID = 0;
    eRare m_Rare{};
    eClassType m_Class{};
    /// Gold.
    int m_Amount = 0;
    /// -1 for none, like the item for all classes.
    int m_ItemID = 0;
    int m_ItemNum = 0;
    int m_AllClassItemID = 0;
    int m_AllClassItemNum = 0;
    int m_TitleItemNum = 0;
    /// One entry for each limit break that the recipe allows.
    std::vector<int> m_CharaMaxLvUps;
    std::vector<int> m_SkillMaxLvUps;
};

class CharacterLimitBreakListDB
    : public IndexedTable<CharacterLimitBreakListDB_Param, &CharacterLimitBreakListDB_Param::m_RecipeID> {
    RECORD(CharacterLimitBreakListDB, Asset);
};

namespace CharacterLimitBreakListDB_Ext {

const CharacterLimitBreakListDB_Param& GetParam(const CharacterLimitBreakListDB& db, int recipeID);

} // namespace CharacterLimitBreakListDB_Ext
