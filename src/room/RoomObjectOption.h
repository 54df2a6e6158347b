#pragma once

#include "assets/IDataBaseResource.h"

/// The points at which furniture models carry their attachments. The table is held while a room is built.
namespace RoomObjectOption {

struct RoomObjOptionKey {
    /// The attach type.
    uint8_t m_Key = 0;
    uint8_t m_MakeID = 0;
    float m_PosX = 0;
    float m_PosY = 0;

    bool operator==(const RoomObjOptionKey&) const = default;
};

/// The points of one option group.
struct RoomOptionTool {
    uint32_t m_ID = 0;
    std::vector<RoomObjOptionKey> m_Table;
};

class RoomObjecOptiontDataList : public IDataBaseResource {
public:
    void SetUpResource(const Ref<Asset>& pres) override;

    /// In the order of each group's first row.
    std::vector<Ref<RoomOptionTool>> m_DataID;
};

/// Starts loading the table, unless it is held already.
void DatabaseSetUp();
bool IsSetUp();
void RoomObjectDatabaseRelease();
/// Empty for an unknown group, and while no table is held.
Ref<RoomOptionTool> GetRoomObjectOption(uint32_t fkeyid);

} // namespace RoomObjectOption
