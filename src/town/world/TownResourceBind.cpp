/*
 * Registers the resource table and its placement offset as component fields.
 */
#include "town/world/TownResourceBind.h"

FIELDS(TownResourceBind::Resource, m_Res);
FIELDS(TownResourceBind, m_Table, m_PosOffset);
