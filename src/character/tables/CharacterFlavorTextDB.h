/*
 * Defines a table of flavor texts, indexed by card id.
 */
#pragma once

#include "data/master/Table.h"

struct CharacterFlavorTextDB_Param {
    RECORD(CharacterFlavorTextDB_Param);

    int m_CharaID = 0;
    std::string m_FlavorText;
};

class CharacterFlavorTextDB
    : public IndexedTable<CharacterFlavorTextDB_Param, &CharacterFlavorTextDB_Param::m_CharaID> {
    RECORD(CharacterFlavorTextDB, Asset);
};

namespace CharacterFlavorTextDB_Ext {

// The reference points into a row, so copy the text if it must outlive the table.
const std::string& GetFlavorText(const CharacterFlavorTextDB& db, int charaID);

} // namespace CharacterFlavorTextDB_Ext
