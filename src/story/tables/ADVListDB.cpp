/*
 * Names the fields of the story rows and their table, and finds a story's row through the table's
 * index on m_AdvID.
 */
#include "story/tables/ADVListDB.h"

FIELDS(ADVListDB_Param, m_AdvID, m_Category, m_ScriptName, m_ScriptTextName, m_CueSheet, m_MediaVersion,
       m_MovieFileName, m_ComicGroupName, m_ComicName, m_Title, m_LibraryID, m_NamedType, m_CharaID, m_LimitNamedType,
       m_LimitFriendShipLv, m_PresentGemNum, m_PresentMessageID);
FIELDS(ADVListDB, m_Params);

namespace ADVListDB_Ext {

const ADVListDB_Param& GetParam(const ADVListDB& db, int advID) {
    return db.Get(advID);
}

} // namespace ADVListDB_Ext
