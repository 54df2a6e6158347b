/*
 * Numbers each footprint built here from one shared counter, and turns fractional positions and
 * sizes into whole cells.
 */
#include "room/grid/RoomBlockData.h"

uint32_t RoomBlockData::m_UniqeIDGenerator = 0;

RoomBlockData::RoomBlockData() : m_UniqueID(m_UniqeIDGenerator++) {}

RoomBlockData::RoomBlockData(float posX, float posY, int sizeX, int sizeY)
    : m_PosX(posX), m_PosY(posY), m_SizeX(sizeX), m_SizeY(sizeY), m_UniqueID(m_UniqeIDGenerator++) {}

int RoomBlockData::PosX() const {
    // A stored 2.999995 gives cell 3, where a plain cut would give 2.
    return TruncToInt(m_PosX + 0.00001f);
}

int RoomBlockData::PosY() const {
    return TruncToInt(m_PosY + 0.00001f);
}

void RoomBlockData::SetSize(Vector2 size) {
    m_SizeX = TruncToInt(size.x);
    m_SizeY = TruncToInt(size.y);
}
