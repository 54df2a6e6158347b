/*
 * Names the fields of tag words and of their table.
 */
#include "story/tables/ADVTextTagArgDB.h"

FIELDS(ADVTextTagArgDB_Param, m_ReferenceName, m_EnumID);
FIELDS(ADVTextTagArgDB, m_Params);
