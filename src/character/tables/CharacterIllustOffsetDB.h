/*
 * Holds the placement values of card pictures, keyed by card id, so that each card can be adjusted
 * on its own.
 */
#pragma once

#include "data/master/Table.h"

struct CharacterIllustOffsetDB_Param {
    RECORD(CharacterIllustOffsetDB_Param);

    int m_CharaID = 0;
    float m_BustEyeOffsetY = 0;
    float m_BustSupportX = 0;
    float m_BustSupportY = 0;
    float m_BustSupportScl = 0;
    std::vector<float> m_GachaCutInPivotYs;
    float m_SelectionX = 0;
    float m_SelectionY = 0;
};

/// Where a card's bust, cut-in and selection pictures stand.
class CharacterIllustOffsetDB
    : public IndexedTable<CharacterIllustOffsetDB_Param, &CharacterIllustOffsetDB_Param::m_CharaID> {
    RECORD(CharacterIllustOffsetDB, Asset);
};

namespace CharacterIllustOffsetDB_Ext {

// The row comes back by reference; copy it, with its vector, only if it must outlive the table.
const CharacterIllustOffsetDB_Param& GetParam(const CharacterIllustOffsetDB& db, int charaID);

} // namespace CharacterIllustOffsetDB_Ext
