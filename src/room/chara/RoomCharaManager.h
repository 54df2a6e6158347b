/*
 * Keeps the characters of the player's own room in a table of owned slots and tracks for each one
 * how far it is built up or torn down. The manager holds each character through a unique_ptr,
 * while a character has only a plain pointer back. Two states stand side by side in a character:
 * m_State for its presence in the room and m_DestoryState for its removal, and the short inline
 * queries read just these. Characters are told apart by a 64-bit manage id, apart from the room
 * id.
 */
#pragma once

// The RoomCharaManager family: RoomCharaManager, the residents and visitors of the player's own room, and
// RoomCharaPakage, one of them.

#include "room/chara/IRoomCharaManager.h"
#include "room/chara/RoomCharaActStack.h"

// An enum class declared without its enumerators already has int as its underlying type, so
// m_Named can be held by value here without the full definition.
enum class eCharaNamedType;
enum class eCallBackType;
enum class eCharaBuildUp;
class CharacterHandler;
class CharacterParam;
class FieldObjHandleChara;
class RoomCharaManager;
class RoomGridState;
class RoomObjectCtrlChara;

/// One character of the player's own room: a resident that follows its day schedule, or a visitor that fills the
/// place of an absent one.
class RoomCharaPakage : public RoomCharaActStack {
public:
    // The removal runs in this order. IsDestroyProc is true for both the waiting and the finished
    // state, IsCompleteDestory for the last one alone.
    enum class eDestroyState { state_None, state_WaitDestroy, state_FinishedDestroy };

    RoomCharaPakage(int64_t fmngid, int froomid, RoomCharaManager& pmanager);

    void UpdatePakage(RoomBuilderBase& pbuilder);
    void SetUpInRoom(const Handle<Node>& parent, bool faction);
    void SetUpRoomCharaObject(const Ref<CharacterParam>& fsetup, int fresid, const Handle<Node>& parent);
    void AttachObjectHandle(const Handle<CharacterHandler>& fhandle, const Handle<RoomObjectCtrlChara>& proomobj);
    void BuildLink(RoomBuilderBase& pbuilder);
    void AttachCharaHud(const Handle<Node>& phudobj);
    void SetFreePosition(RoomGridState& pgrid, RoomBuilderBase& pbuilder);
    void CheckStateChange(eState fstate, const StackActCommand* pque);
    void FeedBackCharaCallBack(eCallBackType ftype, FieldObjHandleChara& punit);
    void Clear();
    void Delete();
    void DestroyProc();

    bool IsPreparing() const;
    bool IsScheduleOfRoom() const;
    bool IsScheduleOfRoomNotSleep() const;
    bool IsScheduleOfSleep() const;
    bool IsScheduleChara() const { return m_IsSchedule; }
    // Drops only the schedule flag; m_State and m_RoomID stay as they are, so this alone does not
    // take the character out of the room.
    void RemoveScheduleMenber() { m_IsSchedule = false; }
    // True from the first state after Non, so a character whose model is still being set up
    // already counts as being in the room.
    bool IsRoomIn() const { return m_State != eState::Non; }
    bool IsStackSetUpQue() const;
    bool IsDestroyProc() const { return m_DestoryState != eDestroyState::state_None; }
    bool IsCompleteDestory() const { return m_DestoryState == eDestroyState::state_FinishedDestroy; }
    void DropOutRoom();
    bool SetSleep();
    void SetWakeUp();

    int64_t m_ManageID = -1;
    int m_RoomID = -1;
    int m_AccessKey = 0;
    // Unlike the fields around it, this one has no default value, so it must be assigned before
    // anything reads it.
    eCharaNamedType m_Named;
    bool m_IsSchedule = false;
    int m_FloorID = 0;
    Handle<CharacterHandler> m_Handle;
    Handle<RoomObjectCtrlChara> m_RoomObj;
    // A plain pointer without ownership; it is valid only as long as the manager lives.
    RoomCharaManager* m_Manager = nullptr;
    eState m_State = eState::Non;
    eDestroyState m_DestoryState = eDestroyState::state_None;

private:
    void GiveUpBed();
    void ReleaseModel();
    /// The model of the card's character, with its parameters.
    void SetUpFromCard(const Handle<Node>& parent);
};

/// The characters of the player's own room: its residents by their schedules, visitors in the places of absent
/// ones, the beds of the sleepers and the greetings to the owner.
class RoomCharaManager : public IRoomCharaManager {
    COMPONENT(RoomCharaManager, IRoomCharaManager);

public:
    void SetLinkManager(RoomBuilderBase& builder) override;
    void BackLinkManager() override;
    bool IsBuild() const override;
    void ResetState() override;
    void AbortAllCharaObjEventMode(Vector2 fsetpos, Vector2 frect) override;
    void SetUpRoomCharacter() override;
    void DeleteChara() override;
    bool IsCompleteDestory() const override;
    void DeleteCharacter(int64_t fmanageid, bool fcutout) override;
    void RefreshCharaCall() override;
    // Counts the slots of the table and not m_EntryNum. A slot can hold an empty pointer, so a
    // loop up to this number has to check each character it gets.
    int GetCharaPakageMax() const override { return Count(m_CharaTable); }
    bool IsCharaExist(int64_t managedID) const override;

    RoomCharaPakage* GetCharaPakage(int findex) const;
    RoomCharaPakage* GetCharaSetUp(int fhandle) const;
    bool IsRoomMateNamed(eCharaNamedType fnametype) const;
    bool SetSleepFloor(int64_t fmanageid, bool finit);
    void ClrSleepFloor(int64_t fmanageid, bool fsleep);
    void CheckHourEventAction(RoomGreet::eCategory fevent);
    void AddRoomCharacter(int64_t fmngid, int froomid);
    RoomCharaPakage& CheckEntryCharaManager(int64_t fmanageid, int froomid);
    // Takes the unique_ptr by value, so the caller gives up ownership and its own pointer is empty
    // after the call.
    void AddRoomCharaPakage(std::unique_ptr<RoomCharaPakage> pakage);
    void CheckSubMemberListUp();
    void CheckSubMemberDropOut();
    void CheckMemberLimitForMenberChange();
    void CheckMemberLimitForGoOut();
    void CheckRoomInManageChara(int64_t fmanageid, int froomid, bool fcutout);
    void CallbackCharaState(eCharaBuildUp ftype, int64_t fmanageid, int froomid);

    /// The slot of a character, or -1.
    int FindSlot(int64_t fmanageid) const;
    int EntryNum() const { return m_EntryNum; }
    int SleepCharaNum() const { return m_SleepCharaNum; }
    int WaitUpChara() const { return m_WaitUpChara; }
    int WaitDropChara() const { return m_WaitDropChara; }

private:
    static constexpr int TABLE_STEP = 5;

    void Update() override;
    void CloseGaps();

    // Sole owner of the characters: emptying a slot destroys its character, and raw pointers or
    // references to it dangle from then on. Growing the vector moves only the unique_ptrs, so the
    // characters keep their addresses.
    std::vector<std::unique_ptr<RoomCharaPakage>> m_CharaTable;
    int m_EntryNum = 0;
    int m_EntryMax = 0;
    int m_InSubMemberRothe = 0;
    int m_OutSubMemberRothe = 0;
    int16_t m_WaitUpChara = 0;
    int16_t m_WaitDropChara = 0;
    std::vector<int64_t> m_SleepManagerID;
    int m_SleepCharaNum = 0;
    int m_SleepFloorBedNum = 0;
    int m_PlayFloorID = 0;
    bool m_BuildUp = false;
    bool m_IsDestroy = false;
};
