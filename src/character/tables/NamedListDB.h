/*
 * Describes the persons behind the cards. Several cards can share one person through
 * eCharaNamedType, and each person names a title and a friendship curve, so this table leads from
 * cards to TitleListDB and NamedFriendshipExpDB.
 */
#pragma once

#include "character/CharacterEnums.h"
#include "data/master/Table.h"

struct NamedListDB_Param {
    RECORD(NamedListDB_Param);

    eCharaNamedType m_NamedType{};
    eTitleType m_TitleType{};
    std::string m_ResouceBaseName;
    std::string m_NickName;
    std::string m_FullName;
    int m_BattleWinID = 0;
    // The id that the NamedFriendshipExpDB lookups take as `tableID`.
    int8_t m_FriendshipTableID = 0;
    int8_t m_PersonalityType = 0;
    std::string m_ProfileText;
    std::string m_CVText;
    int m_DropItemKey = 0;
};

/// The persons.
class NamedListDB : public IndexedTable<NamedListDB_Param, &NamedListDB_Param::m_NamedType> {
    RECORD(NamedListDB, Asset);
};

namespace NamedListDB_Ext {

/// The zero row for `None` or an unknown person.
const NamedListDB_Param& GetParam(const NamedListDB& db, eCharaNamedType namedType);
// False for `None`, even if a row carries it.
bool IsExist(const NamedListDB& db, eCharaNamedType namedType);
/// `None` for an unknown person.
eTitleType GetTitleType(const NamedListDB& db, eCharaNamedType namedType);
int GetTitleTypeInt(const NamedListDB& db, eCharaNamedType namedType);
int8_t GetFriendshipTableID(const NamedListDB& db, eCharaNamedType namedType);
// Refers into a row, so copy the string if it must outlive the table.
const std::string& GetResourceBaseName(const NamedListDB& db, eCharaNamedType namedType);

} // namespace NamedListDB_Ext
