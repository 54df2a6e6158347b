/*
 * Adds a floor and its grid together: AddFloor appends one entry to each list, so the same index
 * in both belongs to the same floor.
 */
#include "room/TestBuilder.h"

#include "room/floor/IRoomFloorManager.h"
#include "room/grid/RoomGridState.h"

FIELDS(TestBuilder);

IRoomFloorManager& TestBuilder::AddFloor(int sizeX, int sizeY, int sizeZ) {
    RoomFloorCateory layout;
    layout.m_SizeX = sizeX;
    layout.m_SizeY = sizeY;
    layout.m_SizeZ = sizeZ;
    m_FloorObject.push_back(IRoomFloorManager::CreateFloorManager(layout));
    m_FloorObject.back()->CreateObject(GetNode(), true);
    m_GridStatus.push_back(std::make_unique<RoomGridState>());
    m_GridStatus.back()->SetUp(sizeX, sizeY, sizeZ);
    return *m_FloorObject.back();
}
