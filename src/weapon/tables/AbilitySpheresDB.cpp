/*
 * Finds spheres by row id or item id, and reads their value as a stat bonus or a passive skill
 * depending on the type.
 */
#include "weapon/tables/AbilitySpheresDB.h"

FIELDS(AbilitySpheresDB_Param, m_ID, m_ItemID, m_Type, m_Value);
FIELDS(AbilitySpheresDB, m_Params);

namespace AbilitySpheresDB_Ext {

const AbilitySpheresDB_Param* GetParam(const AbilitySpheresDB& db, int id) {
    return db.FindBy(&AbilitySpheresDB_Param::m_ID, id);
}

const AbilitySpheresDB_Param* GetParamFromItemID(const AbilitySpheresDB& db, int itemID) {
    return db.Find(itemID);
}

void CalcStatus(const AbilitySpheresDB& db, const std::vector<int>& itemIDs, int& hp, int& atk, int& mgc, int& def,
                int& mdef) {
    // The outputs are overwritten, not added to; an empty list leaves all five at 0.
    hp = atk = mgc = def = mdef = 0;
    const std::array sums{&hp, &atk, &mgc, &def, &mdef};
    for (const int itemID : itemIDs) {
        const AbilitySpheresDB_Param& sphere = db.Get(itemID);
        // The type is the index into sums, so their order must match eAbilitySphereType; a type
        // that gets null here adds nothing.
        if (int* sum = ElementOrZero(sums, ToInt(sphere.m_Type))) {
            *sum += sphere.m_Value;
        }
    }
}

int GetPassiveSkillID(const AbilitySpheresDB_Param& param) {
    return param.m_Type == eAbilitySphereType::Passive ? param.m_Value : -1;
}

} // namespace AbilitySpheresDB_Ext
