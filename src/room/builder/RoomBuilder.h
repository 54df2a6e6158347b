#pragma once

#include "room/RoomFloorCateory.h"
#include "room/builder/RoomBuilderBase.h"
#include "room/builder/RoomCacheObjectData.h"
#include "room/event/RoomEventQue.h"
#include "room/object/IRoomObjectControll.h"
#include "town/UserFieldCharaData.h"

class IRoomScene;
class IRoomUI;
class UserRoomData;
struct RoomObjectListDB_Param;

/// Builds the player's or a friend's room from its record, step by step, then lets the player select, move, turn,
/// place, put away and buy its furniture; swaps the day and night pieces; runs the room's event commands.
class RoomBuilder : public RoomBuilderBase {
    COMPONENT(RoomBuilder, RoomBuilderBase);

public:
    enum class eMode {
        None = -1,
        Prepare_First,
        Prepare_Bg,
        Prepare_Floor,
        Prepare_Floor_Wait,
        Prepare_Placements,
        Prepare_Placements_Wait,
        Prepare_Charas,
        Prepare_Charas_Wait,
        Main,
        Main_Edit,
        Main_EditRetry,
        Main_CharaMove,
        Num
    };
    struct SaveDataOnEditStart {
        int m_GridX = 0;
        int m_GridY = 0;
        CharacterDefine::eDir m_Dir = CharacterDefine::eDir::L;
    };

    static constexpr int SUNRISE_HOUR = 6;
    static constexpr int SUNSET_HOUR = 18;
    static constexpr int EVENT_SLOTS = 20;
    /// The most pieces that the room builds at a time: as many as its pool of furniture holds at first.
    static constexpr int PIECES_PER_FRAME = 50;

    RoomBuilder();
    ~RoomBuilder() override;

    void Initialize();
    void SetOwner(IRoomScene* owner) { m_Owner = owner; }
    IRoomScene* GetOwner() const { return m_Owner; }
    IRoomUI* GetRoomUI() const;
    bool Prepare(int64_t playerId, bool feditmode);
    bool IsPreparing() const override;
    bool IsBuilt() const { return m_IsBuilt; }
    /// The room is the player's own, and may be edited.
    bool IsPlayerRoom() const { return m_FieldPartyInSchedule; }
    int64_t GetManageID() const { return m_UserRoomManageID; }
    uint8_t GetTimeCategory() const { return m_TimeCategory; }
    int GetFloorNO() const override;
    Handle<IRoomCharaManager> GetCharaManager() const override { return m_CharaManager; }
    const Handle<IRoomObjectControll>& SelectingObj() const { return m_SelectingObj; }
    bool IsEditNew() const { return m_IsEditNew; }
    eMode Mode() const { return m_Mode; }
    const std::vector<Handle<IRoomObjectControll>>& ActiveObjects() const { return m_ActiveRoomObjHndls; }
    const RoomEventQue& EventQue() const { return m_EventQue; }
    const RoomCacheObjectData& ObjectCache() const { return m_ObjectCache; }
    /// The most pieces that a room shows on that floor of its layout: each of its cells, wall strip included, once for
    /// the furniture and once for what lies on the floor, since two pieces of one kind never share a cell. 0 before
    /// the floors are built.
    int MostPiecesOn(int floorNo) const;
    /// Whether a swap of a piece's model may start now, which it then does: at most PIECES_PER_FRAME of them wait for
    /// their new models at a time, and each that ends lets the next begin (`EndModelSwap`).
    bool StartModelSwap();
    void EndModelSwap();

    void RequestEvent(Ref<IRoomEventCommand> cmd) override;
    void DestroyObjectQue(const Handle<IRoomObjectControll>& obj) override;
    void SendActionToOwner(Ref<IMainComCommand> cmd) override;
    void SendActionToMain(Ref<IMainComCommand> cmd) { SendActionToOwner(std::move(cmd)); }
    /// Brings the room's characters in line with the chosen members: the schedule's party commands go out for
    /// those who came in, left or changed, then the characters are refreshed.
    void RefreshChara(const std::vector<UserFieldCharaData::UpFieldCharaData>& charaMngTable);
    void StopCharaManagerAction(bool fstop);
    void SortRoom() override;
    void Destroy() override;
    bool CheckWithProcDestory();

    // Editing.
    void ObjRequestToEditMode(const Handle<IRoomObjectControll>& obj) override;
    void RequestEditMode(bool isEditNew);
    void RequestFlip();
    void RequestPlacement();
    void SendBuyAndPlacementData(eRoomObjectCategory category, int objID, int amount);
    void RequestDummyPlacement(eRoomObjectCategory category, int objID);
    void RequestObjectToPlacement(eRoomObjectCategory category, int objID);
    void LinkPlaceObjectToManageID(int64_t manageID);
    void RequestCancelEditMode();
    void RequestCancelSelectObject();
    void RequestCancelSelectMode();
    void RequestPutAway();
    int RequestPutAll();
    void RequestSellObject(eRoomObjectCategory category, int objID, Callback<> callback);
    void RequestCharaMoveMode(bool modeOn) override;
    bool CheckFreeSpace(const RoomObjectListDB_Param& row, int floorNo) const;
    int GetFloorFreeSpaceNum(int floorNo) const;
    void ChangeBG(const Handle<IRoomObjectControll>& obj);
    bool IsEnableTouchControl() const { return !m_EventMode; }
    Handle<IRoomObjectControll> GetDummyObject() const;
    void RemoveObject(const Handle<IRoomObjectControll>& obj);
    /// A piece made and put in the room, by its access key; it loads on its own.
    Handle<IRoomObjectControll> InstantiateObject(int fobjresid, CharacterDefine::eDir fdir, int gridX, int gridY,
                                                  int floorID, int64_t fmanageid, int subkey);
    /// The test of a footprint at a cell of a floor, depth strip included: true when it may stand there.
    bool CanPlace(IRoomObjectControll& obj, int x, int y, int floor) const;
    /// Moves the edited piece toward that cell, kept inside its floor or wall.
    void MoveSelectingObj(IRoomObjectControll& obj, int x, int y, int floor, eEditObject kind);

    /// Touches reach the room through here; the room scene feeds it, a test may too.
    void UpdateSelect();

    /// Floor layouts of every kind of room, by floor id.
    std::vector<RoomFloorCateory> m_FloorCategory;
    bool isBuyAndPlacementDataSending = false;

    Event<const Handle<IRoomObjectControll>&, bool> OnSelectObject;
    Event<> OnUnSelectObject;
    Event<> OnSelectingObjectCanPlacement;
    Event<> OnSelectingObjectCanNotPlacement;
    Event<> OnObjectDragStart;
    Event<> OnObjectDragEnd;
    Callback<const Ref<IMainComCommand>&> OnEventSend;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

private:
    // One method a step.
    void UpdatePrepareFirst();
    void UpdatePrepareBg();
    void UpdatePrepareFloorWait();
    void UpdatePreparePlacements();
    /// Builds the room's next pieces; true once every piece of the record was built or left out.
    bool PlaceNextPieces(const UserRoomData& room);
    /// Whether every piece built so far has its model.
    bool AreObjectsAvailable() const;
    void UpdatePreparePlacementsWait();
    void UpdatePrepareCharas();
    void UpdatePrepareCharasWait();
    void UpdateMain();
    void UpdateEdit();
    void UpdateEditRetry();
    void ChangeStep(eMode mode) { m_Mode = mode; }

    void BuildFloors(const UserRoomData& room);
    bool CheckTimeBuilding();
    void SwapDayAndNight();
    static uint8_t TimeCategoryOf(int hour);
    Ref<UserRoomData> Room() const;
    bool UpdatePendingObject();
    void DropSelection();
    void SelectStart(const Handle<IRoomObjectControll>& obj);
    void StampObject(IRoomObjectControll& obj, int state);
    eEditObject EditClassOf(const IRoomObjectControll& obj, int floor, bool* menu = nullptr) const;
    void ShowGrid(eEditObject kind, bool view);
    void EndEditMarks(IRoomObjectControll& obj);
    void RestoreEditStart(IRoomObjectControll& obj);
    Handle<IRoomObjectControll> CreateNewObject(eRoomObjectCategory category, int objID, int64_t manageID);
    void SendPlacementList(int64_t key, bool deleting);
    void OnPlacementData();
    void OnBuyAndPlacementData(const std::optional<std::vector<int64_t>>& mngIDs);
    void ReportMission(int action) const;
    void UpdateEditDrag();
    void UpdateEditTouchBegan();
    void UpdateEditTap();

    RoomEventQue m_EventQue{EVENT_SLOTS};
    RoomCacheObjectData m_ObjectCache;
    std::vector<Handle<IRoomObjectControll>> m_ActiveRoomObjHndls;
    int64_t m_UserRoomManageID = -1;
    Handle<IRoomObjectControll> m_SelectingObj;
    EditObjectState m_SelectCategory;
    Handle<IRoomObjectControll> m_NewPlacementRoomObj;
    bool m_IsEditNew = false;
    SaveDataOnEditStart m_SaveDataOnEditStart;
    Handle<IRoomCharaManager> m_CharaManager;
    bool m_IsDragging = false;
    bool m_IsBuilt = false;
    /// How far the building of the record's pieces has come, while it spans frames.
    struct Placing {
        size_t next = 0;
        /// The pieces shown on each floor, and those left out past what it has room for.
        std::vector<int> shown;
        std::vector<int> left;
    };
    std::optional<Placing> m_Placing;
    /// The swaps of a piece's model that have started and wait for their new models.
    int m_ModelSwapsUnderWay = 0;
    /// Touches are ignored while the characters are stopped.
    bool m_EventMode = false;
    /// 0 day, 1 night.
    uint8_t m_TimeCategory = 0;
    int m_TimeCheckHour = -1;
    bool m_ActivePlay = false;
    IRoomScene* m_Owner = nullptr;
    int64_t m_SelectPlayerId = -1;
    /// The room is the player's own, and may be edited.
    bool m_FieldPartyInSchedule = false;
    eMode m_Mode = eMode::None;
    LayerMask m_MainRayLayerMask;
    std::unique_ptr<IRoomObjectControll::ObjTouchState> m_ObjTouch;
    int m_EditingTouchGridX = 0;
    int m_EditingTouchGridY = 0;
    int m_EditingTouchFloor = 0;
    bool m_IsEditingTouchGrid = false;
    LayerMask m_EditMaskLayer;
    EditObjectState m_EditObjState;
};
