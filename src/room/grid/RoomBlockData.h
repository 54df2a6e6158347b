#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Vector.h"

class IRoomObjectControll;

/// The footprint of one room object or character. The object, its sort entry and a character that holds it share
/// it; the owner is held back weakly.
class RoomBlockData {
public:
    struct BlockBounds {
        float xmin = 0, xmax = 0, ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    };

    RoomBlockData();
    RoomBlockData(float posX, float posY, int sizeX, int sizeY);

    Vector2 Pos() const { return {m_PosX, m_PosY}; }
    void SetPos(Vector2 pos) { SetPos(pos.x, pos.y); }
    void SetPos(float valuex, float valuey) {
        m_PosX = valuex;
        m_PosY = valuey;
    }
    Vector3 PosW() const { return {m_PosX, m_PosY, 0}; }
    void SetPosW(Vector3 pos) { SetPos(pos.x, pos.y); }
    /// The cell: the position nudged up by 0.00001, then cut toward zero.
    int PosX() const;
    int PosY() const;
    float PosSpaceX() const { return m_PosX; }
    float PosSpaceY() const { return m_PosY; }

    Vector2 Size() const { return {float(m_SizeX), float(m_SizeY)}; }
    void SetSize(Vector2 size);
    Vector3 SizeW() const { return {float(m_SizeX), float(m_SizeY), 1}; }
    void SetSizeW(Vector3 size) { SetSize({size.x, size.y}); }
    int SizeX() const { return m_SizeX; }
    int SizeY() const { return m_SizeY; }
    void SetSizeX(int size) { m_SizeX = size; }
    void SetSizeY(int size) { m_SizeY = size; }

    uint32_t UniqueID() const { return m_UniqueID; }
    const Handle<IRoomObjectControll>& RoomObject() const { return m_RoomObjHndl; }
    void SetLinkObject(Handle<IRoomObjectControll> pobj) { m_RoomObjHndl = std::move(pobj); }

    void SetAttachObject(bool fattach) { m_AttachLink = fattach; }
    void ActivateLinkObject(bool flg) { m_isActiveLinkObject = flg; }
    bool IsActiveLinkObject() const { return m_isActiveLinkObject; }
    /// Attached to another object, and the link is active.
    bool IsLinkObject() const { return m_AttachLink && m_isActiveLinkObject; }
    /// One unit high.
    BlockBounds Bounds() const { return {m_PosX, m_PosX + float(m_SizeX), m_PosY, m_PosY + float(m_SizeY), 0, 1}; }

private:
    /// Cells; fractional while a character walks.
    float m_PosX = 0;
    float m_PosY = 0;
    /// Cells.
    int m_SizeX = 1;
    int m_SizeY = 1;
    uint32_t m_UniqueID = 0;
    bool m_AttachLink = false;
    bool m_isActiveLinkObject = false;
    Handle<IRoomObjectControll> m_RoomObjHndl;

    /// Never reset while the game runs.
    static uint32_t m_UniqeIDGenerator;
};
