/*
 * Lists the fields of the motion table and its entries.
 */
#include "assets/CcatFileHelper.h"

FIELDS(CcatFileHelper::CabFileState, m_CabFile, m_AccessKey, m_AnimeName);
FIELDS(CcatFileHelper, m_Table);
