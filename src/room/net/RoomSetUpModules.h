#pragma once

// The modules that set a room up before it is built:
//   RoomComObjSetUp          fetches the owned furniture and adds every default piece the server lacks
//   RoomComSetUp             fetches the player's rooms, and stores a first room when the server has none
//   RoomComListSetUp         fetches which room is active
//   RoomComPlayerPlaceObj    fetches a friend's rooms
//   RoomComPlayerFieldParty  fetches the characters who live in a friend's rooms
//   RoomComUnlockDefault     gives a newly opened room its default furniture and stores the room

#include "platform/core/Handle.h"
#include "town/field/net/IFldNetComModule.h"

class INetComHandle;
class RoomFriendFieldCharaIO;
class UserRoomData;
struct DefaultObjectListDB_Param;

/// The kinds of the default object list's rows and the keys that choose which of them apply.
enum class eDefListCategoryType { Town, Room, FldParty };
enum class eDefObjectListType { Build, Room, BG, Wall, Floor, Bedding, System, FldChara };
/// Which rows a room's defaults are drawn from: those of a new player, or those of the sub room's opening.
enum class eDefCheckUpType { Non, RoomLevel };

class RoomComObjSetUp : public IFldNetComModule {
public:
    enum class eStep { GetState, WaitCheck, DefaultObjUp, SetUpCheck, End };

    /// One default piece to add.
    struct DefaultSetUpQue {
        /// Access key.
        int m_ObjResID = 0;
        /// The row's count; a single piece is added whatever it says.
        int m_Num = 0;
        /// Its add has been answered.
        bool m_ListUp = false;
    };

    RoomComObjSetUp();
    bool UpFunc() override;
    eStep Step() const { return m_Step; }

    /// The access key of a row of the background, wall, floor or bedding; -1 for any other kind.
    static int MakeSetUpToDBAccessKey(const DefaultObjectListDB_Param& row);

private:
    void CallbackSetUp(const Ref<INetComHandle>& handle);
    void CallbackDefaultAdd(const Ref<INetComHandle>& handle);
    void SendNext();

    eStep m_Step = eStep::GetState;
    std::vector<DefaultSetUpQue> m_SendQue;
};

class RoomComSetUp : public IFldNetComModule {
public:
    enum class eStep { GetState, WaitCheck, DefaultRoomPlace, DefaultRoomActive, SetUpCheck, DefStepChk, End };

    RoomComSetUp();
    bool UpFunc() override;
    eStep Step() const { return m_Step; }

    /// A room not yet on the server (management id -1), laid out from the default rows of that check kind, each
    /// piece taken from the player's owned furniture.
    static Ref<UserRoomData> SetUpDefaultRoomKey(const std::vector<DefaultObjectListDB_Param>& rows,
                                                 eDefCheckUpType checkKind);

private:
    void CallbackSetUp(const Ref<INetComHandle>& handle);
    void CallbackDefaultPlace(const Ref<INetComHandle>& handle);
    void TakeNextStep();

    eStep m_Step = eStep::GetState;
    std::vector<eStep> m_DefaultStep;
};

class RoomComListSetUp : public IFldNetComModule {
public:
    enum class eStep { GetState, WaitCheck, End };

    RoomComListSetUp();
    bool UpFunc() override;

private:
    eStep m_Step = eStep::GetState;
};

class RoomComPlayerPlaceObj : public IFldNetComModule {
public:
    enum class eStep { GetState, WaitCheck, End };

    explicit RoomComPlayerPlaceObj(int64_t playerId);
    bool UpFunc() override;

private:
    eStep m_Step = eStep::GetState;
    int64_t m_PlayerId = -1;
};

class RoomComPlayerFieldParty : public IFldNetComModule {
public:
    enum class eStep { GetState, WaitCheck, End };

    RoomComPlayerFieldParty(int64_t playerId, Handle<RoomFriendFieldCharaIO> io);
    bool UpFunc() override;

private:
    eStep m_Step = eStep::GetState;
    int64_t m_PlayerId = -1;
    Handle<RoomFriendFieldCharaIO> m_IO;
};

class RoomComUnlockDefault : public IFldNetComModule {
public:
    enum class eStep {
        GetDatabase,
        WaitResourceUp,
        SetUpSettingObject,
        SettingUpCheck,
        SetUpRoomFloor,
        RoomFloorUpCheck,
        End
    };
    /// One access key of the add, with the rows merged into it.
    struct SetUpKey {
        int m_ObjNo = 0;
        int m_Num = 0;
        std::vector<int> m_TableID;
    };

    explicit RoomComUnlockDefault(eDefCheckUpType checkKind);
    bool UpFunc() override;
    /// Adds the module to the live runner.
    void PlaySend();
    eStep Step() const { return m_Step; }

    /// Whoever opens a room calls this: the town gives its runner the module.
    static void RegisterWithField();

private:
    void SetUpSettingObject();
    void SetUpRoomFloor();
    void CallbackAdd(const Ref<INetComHandle>& handle);
    void CallbackSet(const Ref<INetComHandle>& handle);

    eStep m_Step = eStep::GetDatabase;
    std::vector<SetUpKey> m_SetObjNo;
    std::vector<int64_t> m_SettingObj;
    bool m_ComUp = false;
    eDefCheckUpType m_SetUp = eDefCheckUpType::Non;
};
