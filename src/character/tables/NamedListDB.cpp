/*
 * Looks up persons so that `None` and unknown ones give defaults. IsExist makes that decision, and
 * the getters rely on it directly or through GetParam.
 */
#include "character/tables/NamedListDB.h"

FIELDS(NamedListDB_Param, m_NamedType, m_TitleType, m_ResouceBaseName, m_NickName, m_FullName, m_BattleWinID,
       m_FriendshipTableID, m_PersonalityType, m_ProfileText, m_CVText, m_DropItemKey);
FIELDS(NamedListDB, m_Params);

namespace NamedListDB_Ext {

const NamedListDB_Param& GetParam(const NamedListDB& db, eCharaNamedType namedType) {
    return IsExist(db, namedType) ? db.Get(namedType) : db.Zero();
}

bool IsExist(const NamedListDB& db, eCharaNamedType namedType) {
    // Ruling out `None` first means that a row stored under it is never used.
    return namedType != eCharaNamedType::None && db.Find(namedType);
}

eTitleType GetTitleType(const NamedListDB& db, eCharaNamedType namedType) {
    // Names `None` outright, so the result doesn't depend on which title has the value 0.
    return IsExist(db, namedType) ? db.Get(namedType).m_TitleType : eTitleType::None;
}

int GetTitleTypeInt(const NamedListDB& db, eCharaNamedType namedType) {
    return ToInt(GetTitleType(db, namedType));
}

int8_t GetFriendshipTableID(const NamedListDB& db, eCharaNamedType namedType) {
    return GetParam(db, namedType).m_FriendshipTableID;
}

const std::string& GetResourceBaseName(const NamedListDB& db, eCharaNamedType namedType) {
    return GetParam(db, namedType).m_ResouceBaseName;
}

} // namespace NamedListDB_Ext
