/*
 * Holds the table of attachment points for furniture and answers lookups by option group.
 * DatabaseSetUp starts the load, IsSetUp tells when it is done, and only then are lookups
 * complete. When the asset arrives, SetUpResource gathers its flat rows into groups, each with a
 * list of points. RoomObjectDatabaseRelease lets go of the table, after which it can be set up
 * again.
 */
#include "room/RoomObjectOption.h"

#include "room/tables/RoomObjectOptionListDB.h"

namespace RoomObjectOption {
namespace {

PerRun<Ref<RoomObjecOptiontDataList>> ms_RoomObjectOptionListDB;

Ref<RoomOptionTool> FindGroup(const std::vector<Ref<RoomOptionTool>>& groups, uint32_t id) {
    return FindFirst(groups, [&](const Ref<RoomOptionTool>& group) { return group->m_ID == id; });
}

// Adds up to four points from one row. m_ActiveNum is a bit mask and not a count: 5 is binary
// 0101, so slots 0 and 2 are added.
void AddPoints(const RoomObjectOptionListDB_Param& row, RoomOptionTool& group) {
    const auto type = static_cast<uint8_t>(row.m_AttachType);
    const RoomObjOptionKey slots[] = {
        {type, row.m_MakeID0, row.m_ObjOffsetX0, row.m_ObjOffsetY0},
        {type, row.m_MakeID1, row.m_ObjOffsetX1, row.m_ObjOffsetY1},
        {type, row.m_MakeID2, row.m_ObjOffsetX2, row.m_ObjOffsetY2},
        {type, row.m_MakeID3, row.m_ObjOffsetX3, row.m_ObjOffsetY3},
    };
    for (int slot = 0; slot < Count(slots); ++slot) {
        if (row.m_ActiveNum & (1 << slot)) {
            group.m_Table.push_back(slots[slot]);
        }
    }
}

} // namespace

void RoomObjecOptiontDataList::SetUpResource(const Ref<Asset>& pres) {
    const auto table = pres.As<RoomObjectOptionListDB>();
    if (!table) {
        return;
    }
    // Without this, setting up a second time would add the same points to the groups again.
    m_DataID.clear();
    for (const auto& row : table->m_Params) {
        Ref<RoomOptionTool> group = FindGroup(m_DataID, row.m_Group);
        if (!group) {
            group = m_DataID.emplace_back(MakeRef<RoomOptionTool>());
            group->m_ID = row.m_Group;
        }
        // A row with attach type 0 still creates its group. A lookup then finds a group, possibly
        // without points, and not null.
        if (row.m_AttachType != 0) {
            AddPoints(row, *group);
        }
    }
}

void DatabaseSetUp() {
    auto& held = *ms_RoomObjectOptionListDB;
    if (held) {
        return;
    }
    // Stored before the load has finished, so a second call meanwhile does not start another one.
    held = MakeRef<RoomObjecOptiontDataList>();
    held->LoadResInManager("Template/Room/Action/RoomObjectOptionList", ".asset");
}

bool IsSetUp() {
    const auto& held = *ms_RoomObjectOptionListDB;
    return held && held->IsDone();
}

void RoomObjectDatabaseRelease() {
    // The holder is emptied before the release, so lookups find no table from here on and a
    // repeated call does nothing.
    if (const auto held = std::exchange(*ms_RoomObjectOptionListDB, nullptr)) {
        held->Release();
    }
}

Ref<RoomOptionTool> GetRoomObjectOption(uint32_t fkeyid) {
    const auto& held = *ms_RoomObjectOptionListDB;
    return held ? FindGroup(held->m_DataID, fkeyid) : nullptr;
}

} // namespace RoomObjectOption
