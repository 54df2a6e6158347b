/*
 * Describes the kinds of town object, indexed by object id. A row holds its own texts, sizes and
 * limits, and ids that lead to its buffs and levels in other tables.
 */
#pragma once

#include "character/CharacterEnums.h"
#include "data/master/Table.h"
#include "town/TownEnums.h"

struct TownObjectListDB_Param {
    RECORD(TownObjectListDB_Param);

    int m_ID = 0;
    int m_sortID = 0;
    eTownObjectCategory m_Category{};
    /// Bit 1: the building plays no model change.
    int m_Arg = 0;
    int m_ResourceID = 0;
    eTitleType m_TitleType{};
    eElementType m_ElementID{};
    eClassType m_ClassID{};
    std::string m_ObjName;
    float m_MarkerPos = 0;
    float m_BaseSize = 0;
    float m_OffsetX = 0;
    float m_OffsetY = 0;
    /// Seconds, when no level row gives any.
    float m_BuildTime = 0;
    // The key into TownObjectBuffDB, not an object id.
    int m_BuffParamID = 0;
    int m_AccessID = 0;
    int m_ResultID = 0;
    // The build list stops offering the object once this many are placed.
    int16_t m_MaxNum = 0;
    int16_t m_MaxLevel = 0;
    int16_t m_EntryCharaNum = 0;
    // Matches m_ID in TownObjectLevelUpDB, where it is searched together with a level.
    int m_LevelUpListID = 0;
    std::string m_DetailText;
    std::string m_FlavorText;
    int m_ScheduleTagLink = 0;
    int8_t m_Tutorial = 0;
};

class TownObjectListDB : public IndexedTable<TownObjectListDB_Param, &TownObjectListDB_Param::m_ID> {
    RECORD(TownObjectListDB, Asset);
};

namespace TownObjectListDB_Ext {

const TownObjectListDB_Param& GetParam(const TownObjectListDB& db, int objID);

} // namespace TownObjectListDB_Ext
