/*
 * Fetches a card's flavor text by card id, as a reference into the row instead of a copy.
 */
#include "character/tables/CharacterFlavorTextDB.h"

FIELDS(CharacterFlavorTextDB_Param, m_CharaID, m_FlavorText);
FIELDS(CharacterFlavorTextDB, m_Params);

namespace CharacterFlavorTextDB_Ext {

const std::string& GetFlavorText(const CharacterFlavorTextDB& db, int charaID) {
    return db.Get(charaID).m_FlavorText;
}

} // namespace CharacterFlavorTextDB_Ext
