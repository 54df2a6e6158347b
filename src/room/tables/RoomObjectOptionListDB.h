#pragma once

#include "data/master/Table.h"

struct RoomObjectOptionListDB_Param {
    RECORD(RoomObjectOptionListDB_Param);

    uint32_t m_Group = 0;
    /// 0 disables the row; 1 is a locator, 2 a node with its children.
    uint16_t m_AttachType = 0;
    /// A bit for each slot in use.
    uint16_t m_ActiveNum = 0;
    uint8_t m_MakeID0 = 0;
    uint8_t m_MakeID1 = 0;
    uint8_t m_MakeID2 = 0;
    uint8_t m_MakeID3 = 0;
    float m_ObjOffsetX0 = 0;
    float m_ObjOffsetY0 = 0;
    float m_ObjOffsetX1 = 0;
    float m_ObjOffsetY1 = 0;
    float m_ObjOffsetX2 = 0;
    float m_ObjOffsetY2 = 0;
    float m_ObjOffsetX3 = 0;
    float m_ObjOffsetY3 = 0;
};

/// Up to four attach points of furniture in each row. RoomObjectOption loads it, not the hub.
class RoomObjectOptionListDB : public Table<RoomObjectOptionListDB_Param> {
    RECORD(RoomObjectOptionListDB, Asset);
};
