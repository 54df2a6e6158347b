#pragma once

#include "data/master/Table.h"
#include "room/RoomEnums.h"

struct RoomEnvEffectDB_Param {
    RECORD(RoomEnvEffectDB_Param);

    int m_EffectID = 0;
    /// The rule holds when any of them does.
    std::vector<std::string> m_Conditions;
    eRoomEnvEffectConnectCond m_ConnectCondition{};
    /// A joint, or access keys joined by commas.
    std::string m_ConnectTarget;
    float m_OffsetPosX = 0;
    float m_OffsetPosY = 0;
    float m_OffsetPosZ = 0;
    float m_OffsetRotX = 0;
    float m_OffsetRotY = 0;
    float m_OffsetRotZ = 0;
    float m_ScaleX = 0;
    float m_ScaleY = 0;
    float m_ScaleZ = 0;
    eRoomEnvEffectLayer m_RenderLayer{};
};

/// The rules by which small effects appear in a room; a rule is known by its position.
class RoomEnvEffectDB : public Table<RoomEnvEffectDB_Param> {
    RECORD(RoomEnvEffectDB, Asset);
};
