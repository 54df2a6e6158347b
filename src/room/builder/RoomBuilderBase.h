#pragma once

#include "engine/core/IVector.h"
#include "platform/scene/Component.h"
#include "room/PlayScriptSoundId.h"
#include "room/RoomEditObject.h"

class Camera;
class Collider;
class IMainComCommand;
class IRoomCharaManager;
class IRoomEventCommand;
class IRoomFloorManager;
class IRoomObjectControll;
class RoomGameCamera;
class RoomGridState;

/// The base of every room builder, through which room objects and characters reach the room's floors, grids,
/// cameras, background and drawing order.
class RoomBuilderBase : public Component {
    COMPONENT(RoomBuilderBase, Component);

public:
    using eEditObject = ::eEditObject;

    RoomBuilderBase();
    ~RoomBuilderBase() override;

    virtual bool IsPreparing() const { return false; }
    virtual void ObjRequestToEditMode(const Handle<IRoomObjectControll>& obj) {}
    virtual Handle<IRoomCharaManager> GetCharaManager() const = 0;
    virtual void RequestEvent(Ref<IRoomEventCommand> cmd) = 0;
    virtual void DestroyObjectQue(const Handle<IRoomObjectControll>& obj) = 0;
    virtual void RequestCharaMoveMode(bool on) = 0;
    virtual void SendActionToOwner(Ref<IMainComCommand> cmd) = 0;
    virtual int GetFloorNO() const = 0;
    /// Rebuilds the drawing order.
    virtual void SortRoom() {}
    virtual void Destroy() {}

    void SetFlgPlayScriptSound(int id, bool flg);
    void SetFlgPlayScriptSoundForUI(bool flg) { SetFlgPlayScriptSound(ToInt(ePlayScriptSoundId::UI), flg); }
    /// The action scripts play sounds only while nobody silenced them.
    bool flgPlayScriptSound() const { return m_flgPlayScriptSounds[0] && m_flgPlayScriptSounds[1]; }

    RoomGridState* GetGridStatus(int floorNo) const;
    IRoomFloorManager* GetFloorManager(int findex) const;
    int GetFloorNum() const { return int(m_FloorObject.size()); }
    const Handle<IRoomObjectControll>& GetBG() const { return m_Bg; }
    const Handle<Camera>& GetCamera() const { return m_Camera; }
    const Handle<RoomGameCamera>& GetRoomCamera() const { return m_RoomCamera; }
    const Handle<Node>& GetHUDObject() const { return m_CharaHudObject; }
    const Handle<Node>& RoomPickMatchTemplate() const { return m_RoomPickMatchTemplate; }
    const Handle<Node>& GetBuilderNode() const { return m_Node; }

    int GetActiveObjectNum(int floorId) const;
    Handle<IRoomObjectControll> GetActiveObjectAt(int floorId, int index) const;
    void AttachSortObject(const Handle<IRoomObjectControll>& obj, int compkey, bool isChara);
    void DetachSortObject(const IRoomObjectControll& obj);
    /// True when the cell is off the floor or taken.
    bool CheckObjectOnGrid(int gridX, int gridY, int floorID) const;
    /// x, y and floor kind of a hit tile; (-1, -1, -1) for any other collider.
    static IVector3 GetHitGridInfo(const Handle<Collider>& col);
    bool GetSelectObjToFloorCrossPoint(IVector3& out, Vector3 objpos, Vector3 pos, eEditObject objtype) const;
    /// The cell under a screen point, for a character being carried.
    bool GetFloorPoint(IVector3& out, Vector2 ftouchpos, Vector3 fobjpos, int floorid, eEditObject fobjtype) const;
    void SetCameraToDebugMode(bool fmode);

    Handle<RoomGameCamera> m_RoomCamera;
    Handle<Node> m_RoomPickMatchTemplate;
    Handle<Node> m_CharaHudObject;

protected:
    void OnCreate() override;
    void LateUpdate() override;

    /// By floor number.
    std::vector<std::unique_ptr<RoomGridState>> m_GridStatus;
    std::vector<std::unique_ptr<IRoomFloorManager>> m_FloorObject;
    Handle<IRoomObjectControll> m_Bg;
    Handle<Camera> m_Camera;
    Handle<Node> m_Node;
    /// By ePlayScriptSoundId.
    bool m_flgPlayScriptSounds[2] = {false, false};
};
