#pragma once

#include "data/master/Table.h"

struct CharacterExpDB_Param {
    RECORD(CharacterExpDB_Param);

    int m_NextExp = 0;
    /// Gold for each material used at this level.
    int m_UpgradeAmount = 0;
};

/// By position: the first row is level 1. Levels outside the table give 0.
class CharacterExpDB : public Table<CharacterExpDB_Param> {
    RECORD(CharacterExpDB, Asset);
};

namespace CharacterExpDB_Ext {

int GetNextExp(const CharacterExpDB& db, int lv);
/// Both levels included.
std::vector<int64_t> GetNextMaxExps(const CharacterExpDB& db, int lvA, int lvB);
int64_t GetTotalMaxExp(const CharacterExpDB& db, int lvA, int lvB);
int GetUpgradeAmount(const CharacterExpDB& db, int lv);

} // namespace CharacterExpDB_Ext
