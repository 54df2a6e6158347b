#pragma once

#include "character/CharacterEnums.h"
#include "data/master/Table.h"

struct CharacterFacialDB_Data {
    RECORD(CharacterFacialDB_Data);

    eCharaNamedType m_TargetNamed{};
    int m_FacialID = 0;
};

struct CharacterFacialDB_Param {
    RECORD(CharacterFacialDB_Param);

    int m_ID = 0;
    std::vector<CharacterFacialDB_Data> m_Datas;
};

/// Sets of faces that particular persons show in place of the usual one.
class CharacterFacialDB : public IndexedTable<CharacterFacialDB_Param, &CharacterFacialDB_Param::m_ID> {
    RECORD(CharacterFacialDB, Asset);
};

namespace CharacterFacialDB_Ext {

/// 0 when the face is not overridden.
int GetOverrideFacialID(const CharacterFacialDB& db, int overrideSetID, eCharaNamedType namedType);

} // namespace CharacterFacialDB_Ext
