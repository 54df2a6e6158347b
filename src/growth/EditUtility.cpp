#include "growth/EditUtility.h"

#include "character/tables/ArousalLevelsDB.h"
#include "character/tables/CharacterExpDB.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/CharacterOverrideDB.h"
#include "character/tables/ClassListDB.h"
#include "data/master/DatabaseManager.h"
#include "growth/tables/CharacterLimitBreakListDB.h"

namespace EditUtility {

int64_t GetCharaNowExp(int currentLv, int64_t exp) {
    const CharacterExpDB& table = DatabaseManager::Current().CharaExpDB();
    const int lastPassedLv = std::min(currentLv - 1, Count(table.m_Params));
    int spent = 0;
    for (int lv = 1; lv <= lastPassedLv; ++lv)
        spent += CharacterExpDB_Ext::GetNextExp(table, lv);
    return std::max<int64_t>(exp - spent, 0);
}

int64_t GetCharaNextMaxExp(int lv) {
    return CharacterExpDB_Ext::GetNextExp(DatabaseManager::Current().CharaExpDB(), lv);
}

int CalcCharaCost(int charaID, int arousalLv) {
    const DatabaseManager& db = DatabaseManager::Current();
    const CharacterListDB_Param& card = CharacterListDB_Ext::GetParam(db.CharaListDB(), charaID);
    const ArousalLevelsDB_Param* arousal =
        ArousalLevelsDB_Ext::GetParam(db.GetArousalLevelsDB(), card.m_Rare, arousalLv);
    if (!arousal)
        return card.m_Cost;
    return static_cast<int>(std::max<int64_t>(int64_t{card.m_Cost} - arousal->m_MinusCost, 0));
}

int CalcMaxLvFromLimitBreak(int charaID, int limitBreak) {
    const DatabaseManager& db = DatabaseManager::Current();
    const CharacterListDB_Param& card = CharacterListDB_Ext::GetParam(db.CharaListDB(), charaID);
    const auto& recipe = CharacterLimitBreakListDB_Ext::GetParam(db.CharaLimitBreakListDB(), card.m_LimitBreakRecipeID);
    int maxLv = card.m_InitLimitLv;
    for (int step = 0; step < std::min(limitBreak, Count(recipe.m_CharaMaxLvUps)); ++step)
        maxLv += recipe.m_CharaMaxLvUps[step];
    return maxLv;
}

bool CheckDefaultWeapon(int weaponID) {
    const DatabaseManager& db = DatabaseManager::Current();
    const auto hasIt = [&](const auto& row) { return row.m_DefaultWeaponID == weaponID; };
    return std::ranges::any_of(db.GetClassListDB().m_Params, hasIt) ||
           std::ranges::any_of(db.CharaOverrideDB().m_Params, hasIt);
}

int CalcDefaultWeaponIDFromCharaID(int charaID) {
    const DatabaseManager& db = DatabaseManager::Current();
    const CharacterListDB_Param& card = CharacterListDB_Ext::GetParam(db.CharaListDB(), charaID);
    const CharacterOverrideDB_Param* own = CharacterOverrideDB_Ext::GetParam(db.CharaOverrideDB(), charaID);
    if (CharacterListDB_Ext::IsDedicatedAnimType_ForChara(card) && own && own->m_DefaultWeaponID != -1)
        return own->m_DefaultWeaponID;
    return ClassListDB_Ext::GetParam(db.GetClassListDB(), card.m_Class).m_DefaultWeaponID;
}

} // namespace EditUtility
