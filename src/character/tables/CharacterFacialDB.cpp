/*
 * Finds the face that an override set gives to a person by going through the set's entries in
 * turn.
 */
#include "character/tables/CharacterFacialDB.h"

FIELDS(CharacterFacialDB_Data, m_TargetNamed, m_FacialID);
FIELDS(CharacterFacialDB_Param, m_ID, m_Datas);
FIELDS(CharacterFacialDB, m_Params);

namespace CharacterFacialDB_Ext {

int GetOverrideFacialID(const CharacterFacialDB& db, int overrideSetID, eCharaNamedType namedType) {
    for (const auto& face : db.Get(overrideSetID).m_Datas) {
        // The first entry for the person wins, so a later duplicate has no effect.
        if (face.m_TargetNamed == namedType) {
            return face.m_FacialID;
        }
    }
    return 0;
}

} // namespace CharacterFacialDB_Ext
