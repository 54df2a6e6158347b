/*
 * Lists the reflected fields of a voice row and its table.
 */
#include "data/master/tables/ProfileVoiceListDB.h"

FIELDS(ProfileVoiceListDB_Param, m_CueName, m_Category, m_Title, m_Friendship, m_SPCategory, m_SPParam);
FIELDS(ProfileVoiceListDB, m_Params);
