#pragma once

#include "data/master/Table.h"

struct CharacterEvolutionListDB_Param {
    RECORD(CharacterEvolutionListDB_Param);

    int m_RecipeID = 0;
    /// 0 normal materials, 1 specified ones.
    int m_RecipeType = 0;
    int m_SrcCharaID = 0;
    int m_DestCharaID = 0;
    /// Gold.
    int m_Amount = 0;
    /// -1 marks an empty slot.
    std::vector<int> m_ItemIDs;
    std::vector<int> m_ItemNums;
};

class CharacterEvolutionListDB
    : public IndexedTable<CharacterEvolutionListDB_Param, &CharacterEvolutionListDB_Param::m_SrcCharaID> {
    RECORD(CharacterEvolutionListDB, Asset);
};

namespace CharacterEvolutionListDB_Ext {

const CharacterEvolutionListDB_Param* GetParamBySrcCharaID(const CharacterEvolutionListDB& db, int srcCharaID);
const CharacterEvolutionListDB_Param* GetParamByDestCharaID(const CharacterEvolutionListDB& db, int destCharaID);
const CharacterEvolutionListDB_Param* GetNormalMaterialParamBySrcCharaID(const CharacterEvolutionListDB& db,
                                                                         int srcCharaID);
const CharacterEvolutionListDB_Param* GetSpecifyMaterialParamBySrcCharaID(const CharacterEvolutionListDB& db,
                                                                          int srcCharaID);
bool IsExistParam(const CharacterEvolutionListDB& db, int srcCharaID);
/// The other side of the first recipe that holds the card; the card itself when none does.
int FindPairCharaID(const CharacterEvolutionListDB& db, int charaID);
/// Every card that evolves into this one, each once; false when there is none.
bool GetBeforeEvolutionCharacterIDs(const CharacterEvolutionListDB& db, int afterEvolutionCharaID,
                                    std::vector<int>& ids);
/// The first of those, or -1; true only when it is the only one.
bool GetBeforeEvolutionCharacterID(const CharacterEvolutionListDB& db, int afterEvolutionCharaID, int& id);
/// The card, then its earlier forms, then its later ones, nearest first; empty for an id below 1.
std::vector<int> GetFamilyCharaIDs(const CharacterEvolutionListDB& db, int charaID);

} // namespace CharacterEvolutionListDB_Ext
