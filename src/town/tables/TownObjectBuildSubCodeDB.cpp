/*
 * Declares the stored fields of the building sub-code table.
 */
#include "town/tables/TownObjectBuildSubCodeDB.h"

FIELDS(TownObjectBuildSubCodeDB_Param, m_ID, m_Category, m_ActionNo, m_ExtentionScriptID, m_ExtentionFunKey);
FIELDS(TownObjectBuildSubCodeDB, m_Params);
