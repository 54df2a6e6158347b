/*
 * Looks up a card's picture offsets by card id and hands back the row itself, without copying the
 * list of pivots in it.
 */
#include "character/tables/CharacterIllustOffsetDB.h"

FIELDS(CharacterIllustOffsetDB_Param, m_CharaID, m_BustEyeOffsetY, m_BustSupportX, m_BustSupportY, m_BustSupportScl,
       m_GachaCutInPivotYs, m_SelectionX, m_SelectionY);
FIELDS(CharacterIllustOffsetDB, m_Params);

namespace CharacterIllustOffsetDB_Ext {

const CharacterIllustOffsetDB_Param& GetParam(const CharacterIllustOffsetDB& db, int charaID) {
    return db.Get(charaID);
}

} // namespace CharacterIllustOffsetDB_Ext
