#pragma once

// The UnitRoomCharaManager family: UnitRoomCharaManager, the characters of a content room, and UnitRoomChara, one of
// them.

#include "room/chara/IRoomCharaManager.h"
#include "room/chara/RoomCharaActStack.h"

enum class eCharaNamedType;
class CharacterHandler;
class RoomGridState;
class RoomObjectCtrlChara;
class UnitRoomBuilder;
class UnitRoomCharaManager;

/// One character of a content room: the controller chose it for a slot. It makes the character's model in room mode,
/// hands it to the room's character controller for walking and furniture, and follows up to four queued entries
/// (enter, sleep, wake up, leave).
class UnitRoomChara : public RoomCharaActStack {
public:
    enum class eCharaState { Active, Sleep };
    enum class eDestroyState { state_None, state_WaitDestroy, state_FinishedDestroy };

    UnitRoomChara(int charaId, int roomId, UnitRoomCharaManager& pmanager)
        : UnitRoomChara(charaId, roomId, -1, -1, pmanager) {}
    UnitRoomChara(int charaId, int roomId, int initGridX, int initGridY, UnitRoomCharaManager& pmanager);

    eCharaState charaState() const { return m_CharaState; }
    /// Stacks what the change calls for before it takes the value.
    void SetCharaState(eCharaState value);
    int slotId() const { return m_SlotId; }
    void SetSlotId(int slot);
    int charaId() const { return m_CharaId; }
    int roomID() const { return m_RoomId; }
    int accessKey() const { return m_AccessKey; }
    eCharaNamedType named() const { return m_Named; }
    int floorId() const { return m_FloorId; }
    const Handle<CharacterHandler>& handle() const { return m_Handle; }
    const Handle<RoomObjectCtrlChara>& roomObj() const { return m_RoomObj; }
    eState State() const { return m_State; }

    /// While the model prepares, and for a sleeper while its sleeping clips load.
    bool IsPreparing() const;
    bool IsRoomIn() const { return m_State != eState::Non; }
    bool IsScheduleOfSleep() const { return m_CharaState == eCharaState::Sleep; }
    bool IsScheduleOfRoomNotSleep() const { return !IsScheduleOfSleep(); }

    void UpdatePakage(UnitRoomBuilder& builder);
    void SetUpRoomCharaObject(const Handle<Node>& parent);
    void AttachObjectHandle(const Handle<CharacterHandler>& handle, const Handle<RoomObjectCtrlChara>& roomObj);
    void BuildLink(UnitRoomBuilder& builder);
    void AttachCharaHud(const Handle<Node>& hudTemplate);
    void SetFreePosition(RoomGridState& grid);
    void SetPosition(int x, int y);
    void CheckStateChange(eState fstate, const StackActCommand* pque);
    bool SetSleep();
    void SetWakeUp();
    void SetUpInRoom(const Handle<Node>& parent, bool /*faction*/) { SetUpRoomCharaObject(parent); }
    void DropOutRoom();

    void Delete();
    void Clear();
    void DestroyProc();
    bool IsDestroyProc() const { return m_DestoryState != eDestroyState::state_None; }
    bool IsCompleteDestory() const { return m_DestoryState == eDestroyState::state_FinishedDestroy; }
    /// The manager has let go of it: replaced by a namesake, gone, or its model could not be made.
    bool IsDropped() const { return m_Dropped; }

private:
    friend class UnitRoomCharaManager;

    void FeedBackCharaCallBack(eCharaState charaState);
    void GiveUpBed();
    void ReleaseController();

    eCharaState m_CharaState = eCharaState::Active;
    int m_CharaId = 0;
    int m_RoomId = 0;
    int m_AccessKey = 0;
    eCharaNamedType m_Named;
    int m_FloorId = 0;
    int m_SlotId = 0;
    Handle<CharacterHandler> m_Handle;
    Handle<RoomObjectCtrlChara> m_RoomObj;
    int m_InitGridPosX = -1;
    int m_InitGridPosY = -1;
    UnitRoomCharaManager* m_Manager = nullptr;
    eState m_State = eState::Non;
    eDestroyState m_DestoryState = eDestroyState::state_None;
    bool m_Dropped = false;
};

/// The characters of a content room, as its builder enters and removes them: a table that grows by five, the beds
/// of the sleepers, and the morning and night greetings.
class UnitRoomCharaManager : public IRoomCharaManager {
    COMPONENT(UnitRoomCharaManager, IRoomCharaManager);

public:
    void SetLinkManager(RoomBuilderBase& builder) override;
    void BackLinkManager() override;
    bool IsBuild() const override;
    void ResetState() override;
    void AbortAllCharaObjEventMode(Vector2 fsetpos, Vector2 frect) override;
    void SetUpRoomCharacter() override;
    void DeleteChara() override;
    bool IsCompleteDestory() const override;
    void DeleteCharacter(int64_t charaId, bool cutout) override;
    void RefreshCharaCall() override {}
    int GetCharaPakageMax() const override { return Count(m_CharaTable); }

    /// The character with that id, made when it is not in the room. One that is leaving is not given back: a new
    /// one takes its place.
    Ref<UnitRoomChara> CheckEntryCharaManager(int charaId, int roomId) {
        return CheckEntryCharaManager(charaId, roomId, -1, -1);
    }
    Ref<UnitRoomChara> CheckEntryCharaManager(int charaId, int roomId, int initGridX, int initGridY);
    void AddRoomChara(Ref<UnitRoomChara> pakage);
    void AddRoomCharacter(int charaId, int roomId);
    void CheckRoomInManageChara(int charaId, int roomId, bool cutout);
    /// True while the bed count is not passed; a listed sleeper gives false.
    bool SetSleepFloor(int charaId, bool init);
    void ClrSleepFloor(int charaId, bool fsleep);
    void CheckHourEventAction(RoomGreet::eCategory fevent);
    /// The link cache's key under which the content rooms record an hour greeting: apart from the player's room's.
    static int ActionKeyOf(RoomGreet::eCategory fevent);
    bool IsRoomMateNamed(eCharaNamedType named) const;
    UnitRoomChara* GetCharaSetUp(int fhandle) const;
    UnitRoomChara* GetCharaPakage(int findex) const;

    int EntryNum() const { return m_EntryNum; }
    int EntryMax() const { return m_EntryMax; }
    int SleepCharaNum() const { return Count(m_SleepCharaID); }
    const std::vector<int>& SleepCharaIDs() const { return m_SleepCharaID; }
    int WaitUpChara() const { return m_WaitUpChara; }
    UnitRoomBuilder* Builder() const;

private:
    static constexpr int TABLE_STEP = 5;

    void Update() override;
    void Drop(size_t slot);
    void CloseGaps();
    int FindSlot(int charaId) const;

    std::vector<Ref<UnitRoomChara>> m_CharaTable;
    int m_EntryNum = 0;
    int m_EntryMax = 0;
    int m_InSubMemberRothe = 0;
    int m_OutSubMemberRothe = 0;
    int16_t m_WaitUpChara = 0;
    std::vector<int> m_SleepCharaID;
    int m_SleepFloorBedNum = 5;
    int m_PlayFloorID = 0;
    mutable bool m_BuildUp = false;
};
