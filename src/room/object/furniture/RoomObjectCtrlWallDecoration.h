#pragma once

#include "room/object/furniture/RoomObjectCtrlBase.h"

/// A piece hung on a wall. Its cell lies on the wall grid: below the floor's width on the wall along x (facing L),
/// beyond it on the wall along y (facing R); it may take a strip of floor in front of it.
class RoomObjectCtrlWallDecoration : public RoomObjectCtrlBase {
    COMPONENT(RoomObjectCtrlWallDecoration, RoomObjectCtrlBase);

public:
    CharacterDefine::eDir CalcObjDir(int posx, int posy) const;
    CharacterDefine::eDir CalcObjDir(int posx, int posy, const IRoomFloorManager& floor) const;
    void SetGridPosition(int fgridx, int fgridy, int floorID) override;
    void SetGridPosition(int fgridx, int fgridy, IRoomFloorManager& floorManager) override;
    IVector2 GetPosToSize(int fchkposx, int fchkposy) override;
    bool IsInRange(int gridX, int gridY, int fdir) override;
    void CreateHitAreaModel(bool fhitcolor) override;
    void DestroyHitAreaModel() override;
    void UpDirToScale() override;
    void UpDirToModelSwap() override;
    void SelectingEnableOn() override;
    void SelectingDisableOn() override;
    const Handle<Node>& DepthHitMark() const { return m_DepthHitMarkObj; }

private:
    IRoomFloorManager* OwnFloor() const;
    void PlaceOnWall(int fgridx, int fgridy, const IRoomFloorManager* floor);
    void TintDepthMark();

    Handle<Node> m_DepthHitMarkObj;
    Ref<Material> m_DepthHitMarkMtl;
};
