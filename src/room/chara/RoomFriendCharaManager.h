#pragma once

// The RoomFriendCharaManager family: RoomFriendCharaManager, the characters of a friend's room, RoomCharaModels,
// one of them, and RoomFriendFieldCharaIO, the friend's field records that the room's set-up leaves beside them.

#include "room/chara/IRoomCharaManager.h"

class CharacterHandler;
class RoomGridState;
class RoomObjectCtrlChara;
class UserFieldCharaData;

/// The friend's field records, as the friend room's set-up received them.
class RoomFriendFieldCharaIO : public Component {
    COMPONENT(RoomFriendFieldCharaIO, Component);

public:
    Ref<UserFieldCharaData> m_ListUp;
};

/// One character of a friend's room: built once, put on a free cell and left to its acts.
class RoomCharaModels {
public:
    enum class eState { Non, SetUp, SetUpWait, Update, End };
    enum class eDestroyState { state_None, state_WaitDestroy, state_FinishedDestroy };

    RoomCharaModels(int fcharaid, int froomid, IRoomCharaManager& pmanager)
        : RoomCharaModels(fcharaid, froomid, 0, pmanager) {}
    RoomCharaModels(int fcharaid, int froomid, int arousalLv, IRoomCharaManager& pmanager);

    void UpdatePakage(RoomBuilderBase& pbuilder);
    void SetUpRoomCharaObject(const Handle<Node>& parent);
    void AttachObjectHandle(const Handle<CharacterHandler>& fhandle, const Handle<RoomObjectCtrlChara>& proomobj);
    void BuildLink(RoomBuilderBase& pbuilder);
    void AttachCharaHud(const Handle<Node>& phudobj);
    void SetFreePosition(RoomGridState& pgrid, RoomBuilderBase& pbuilder);
    void Clear(RoomBuilderBase* pbuilder);
    void DestroyProc();
    bool IsPreparing() const;
    bool IsRoomIn() const { return m_State != eState::Non; }
    bool IsDestroyProc() const { return m_DestoryState != eDestroyState::state_None; }
    bool IsCompleteDestory() const { return m_DestoryState == eDestroyState::state_FinishedDestroy; }

    int m_CharaID = 0;
    int m_RoomID = 0;
    int m_AccessKey = 0;
    int m_ArousalLv = 0;
    int m_FloorID = 0;
    Handle<CharacterHandler> m_Handle;
    Handle<RoomObjectCtrlChara> m_RoomObj;
    Handle<IRoomCharaManager> m_Manager;
    eState m_State = eState::Non;
    eDestroyState m_DestoryState = eDestroyState::state_None;
};

/// The characters of a friend's room: those of the friend's records that live in the room shown. They have no
/// schedules, visitors, beds or greetings, cannot be picked up, and stay until the room goes.
class RoomFriendCharaManager : public IRoomCharaManager {
    COMPONENT(RoomFriendCharaManager, IRoomCharaManager);

public:
    /// A record's character id of 0 stands for this character.
    static constexpr int DEFAULT_CHARA_ID = 15000000;

    void SetLinkManager(RoomBuilderBase& builder) override;
    bool IsBuild() const override;
    void ResetState() override;
    void AbortAllCharaObjEventMode(Vector2 fsetpos, Vector2 frect) override;
    void SetUpRoomCharacter() override;
    void DeleteChara() override;
    bool IsCompleteDestory() const override;

    RoomCharaModels& CheckEntryCharaManager(int fcharaid, int froomid, int arousalLv);
    void AddRoomCharaModels(std::unique_ptr<RoomCharaModels> pakage);
    void CheckRoomInManageChara(int fcharaid, int froomid, bool fcutout);
    void DeleteCharacterS(int fcharaid, bool fcutout);

    int EntryNum() const { return m_EntryNum; }
    RoomCharaModels* At(int slot) const { return HasIndex(m_CharaTable, slot) ? m_CharaTable[slot].get() : nullptr; }

private:
    static constexpr int TABLE_STEP = 5;

    void Update() override;
    void CloseGaps();
    RoomCharaModels* FindChara(int fcharaid) const;

    std::vector<std::unique_ptr<RoomCharaModels>> m_CharaTable;
    int m_EntryNum = 0;
    int m_EntryMax = 0;
    int m_PlayFloorID = 0;
};
