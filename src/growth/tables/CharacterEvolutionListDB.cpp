/*
 * Answers questions about which card evolves into which, by searching the rows of the evolution
 * recipe table. Each row leads from a source card to a destination card, and a card can be the
 * source in one row and the destination in another, which is how longer chains arise. The
 * functions keep no state; those returning a pointer give null when no row fits.
 */
#include "growth/tables/CharacterEvolutionListDB.h"

FIELDS(CharacterEvolutionListDB_Param, m_RecipeID, m_RecipeType, m_SrcCharaID, m_DestCharaID, m_Amount, m_ItemIDs,
       m_ItemNums);
FIELDS(CharacterEvolutionListDB, m_Params);

namespace CharacterEvolutionListDB_Ext {
namespace {

// These values are compared with the table's m_RecipeType column, so their order must follow the
// data.
enum RecipeType { NORMAL_MATERIALS, SPECIFIED_MATERIALS };

const CharacterEvolutionListDB_Param* FindRecipe(const CharacterEvolutionListDB& db, int srcCharaID, RecipeType type) {
    return db.FindIf([&](const CharacterEvolutionListDB_Param& row) {
        return row.m_SrcCharaID == srcCharaID && row.m_RecipeType == type;
    });
}

} // namespace

// Looks only at the source card and ignores the recipe type. Callers that need a certain type use
// the two functions below.
const CharacterEvolutionListDB_Param* GetParamBySrcCharaID(const CharacterEvolutionListDB& db, int srcCharaID) {
    return db.Find(srcCharaID);
}

const CharacterEvolutionListDB_Param* GetParamByDestCharaID(const CharacterEvolutionListDB& db, int destCharaID) {
    return db.FindBy(&CharacterEvolutionListDB_Param::m_DestCharaID, destCharaID);
}

const CharacterEvolutionListDB_Param* GetNormalMaterialParamBySrcCharaID(const CharacterEvolutionListDB& db,
                                                                         int srcCharaID) {
    return FindRecipe(db, srcCharaID, NORMAL_MATERIALS);
}

const CharacterEvolutionListDB_Param* GetSpecifyMaterialParamBySrcCharaID(const CharacterEvolutionListDB& db,
                                                                          int srcCharaID) {
    return FindRecipe(db, srcCharaID, SPECIFIED_MATERIALS);
}

bool IsExistParam(const CharacterEvolutionListDB& db, int srcCharaID) {
    return db.Find(srcCharaID) != nullptr;
}

// Row order decides for a card in the middle of a chain. With 1 to 2 listed before 2 to 3, card 2
// gives 1; with the rows swapped it gives 3.
int FindPairCharaID(const CharacterEvolutionListDB& db, int charaID) {
    for (const CharacterEvolutionListDB_Param& row : db.m_Params) {
        if (row.m_DestCharaID == charaID) {
            return row.m_SrcCharaID;
        }
        if (row.m_SrcCharaID == charaID) {
            return row.m_DestCharaID;
        }
    }
    return charaID;
}

bool GetBeforeEvolutionCharacterIDs(const CharacterEvolutionListDB& db, int afterEvolutionCharaID,
                                    std::vector<int>& ids) {
    ids.clear();
    for (const CharacterEvolutionListDB_Param& row : db.m_Params) {
        // A normal and a specified recipe may join the same two cards, so a source already
        // collected is skipped.
        if (row.m_DestCharaID == afterEvolutionCharaID && !Contains(ids, row.m_SrcCharaID)) {
            ids.push_back(row.m_SrcCharaID);
        }
    }
    return !ids.empty();
}

// id is set even when the result is false: with two sources it holds the first one, and with none
// it is -1.
bool GetBeforeEvolutionCharacterID(const CharacterEvolutionListDB& db, int afterEvolutionCharaID, int& id) {
    std::vector<int> ids;
    id = GetBeforeEvolutionCharacterIDs(db, afterEvolutionCharaID, ids) ? ids.front() : -1;
    return ids.size() == 1;
}

std::vector<int> GetFamilyCharaIDs(const CharacterEvolutionListDB& db, int charaID) {
    if (charaID <= 0) {
        return {};
    }
    std::vector<int> family{charaID};
    // The two member pointers set the direction, so one loop serves both walks. Each step follows
    // a single row, so where several cards lead into one, only one branch is taken.
    const auto follow = [&](int CharacterEvolutionListDB_Param::*from, int CharacterEvolutionListDB_Param::*to) {
        // A form that is already known ends the walk, should the recipes ever run in a circle.
        for (const CharacterEvolutionListDB_Param* step = db.FindBy(from, charaID);
             step && !Contains(family, step->*to); step = db.FindBy(from, step->*to)) {
            family.push_back(step->*to);
        }
    };
    // Both walks start from charaID and add to the same list. In a chain 1, 2, 3, 4, card 3 gives
    // 3, 2, 1, 4.
    follow(&CharacterEvolutionListDB_Param::m_DestCharaID, &CharacterEvolutionListDB_Param::m_SrcCharaID);
    follow(&CharacterEvolutionListDB_Param::m_SrcCharaID, &CharacterEvolutionListDB_Param::m_DestCharaID);
    return family;
}

} // namespace CharacterEvolutionListDB_Ext
