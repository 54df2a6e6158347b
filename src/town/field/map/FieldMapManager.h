#pragma once

#include "town/FoundLast.h"
#include "town/field/map/FieldBuildMap.h"
#include "town/field/map/FieldObjHandleChara.h"
#include "town/field/map/FieldSceneLinks.h"

/// The one field model of the town and the room: the facilities on the build map, the characters of the rooms, and
/// the queue of edits. Each frame it asks the server for the schedules that are out of date.
class FieldMapManager : public Component {
    COMPONENT(FieldMapManager, Component);

public:
    /// The changes of a member list, carried to the server as one party script.
    class MemberComCheck : public Tracked {
    public:
        MemberComCheck();
        void CallbackEvent(UserFieldCharaData::eUpState state, const Ref<UserFieldCharaData::RoomInCharaData>& entry);
        /// Sends what was stacked; a check serves one refresh.
        void SendComCheck();

    private:
        bool m_Send = false;
        Ref<FldComPartyScript> m_ComScript;
    };

    static FieldMapManager* Inst();
    /// Makes the manager once, disabled until the tables have loaded; `townBuilder` is none in the room.
    static void CheckWakeUpObject(const Handle<Node>& node, std::optional<TownBuilderLink> townBuilder);
    /// Builds the model from the player's records once the tables have loaded.
    static bool IsSetUp();
    static void StoreRelease();

    static void EntryBuildCallback(BuildUpCallback buildUp, BuildUpCallback change);
    static void EntryBuildState(int64_t manageID, FeedBackResultCallback callback);
    static Ref<FieldObjHandleBuild> GetBuildState(int64_t manageID);
    /// The same for a caller who asks each frame, tried first where `hint` says it found it last.
    static Ref<FieldObjHandleBuild> GetBuildState(int64_t manageID, FoundLast& hint);
    static Ref<FieldObjHandleChara> GetCharaState(int64_t manageID);
    static void RefreshManageChara(CharaBuildState callback);
    static void AddTownBuildObject(int point, int objID, int64_t manageID);
    static bool IsPointToBuilding(int point);
    static void ChangeTownBuildObject(int point, int objID, int64_t manageID);
    static void ChangeTownBuildLevelWait(int point, int64_t manageID, bool open, IFldNetComModule::CallBack callback);
    static void RemoveTownBuildObject(int64_t manageID, int point, Callback<bool> completion);
    static void AreaSwapBuild(int point1, int point2, IFldNetComModule::CallBack callback);
    static void AreaMoveBuild(int point1, int point2);
    static void BuildSwapPoint(int point1, int point2, IFldNetComModule::CallBack callback);
    static void BuildMovePoint(int nowPoint, int nextPoint, IFldNetComModule::CallBack callback);
    /// A facility's building time ends, paid for with gems or not. `completion` may be none.
    static void ActiveBuildObject(int64_t manageID, bool isGem, Callback<bool> completion);
    static void BuildUpOptionCode(int objID, int level);
    static void SetEnableInputTownUI(bool isEnabled);
    static std::optional<ScheduleUIDataPack> GetCharaManageIDToScheduleUIData(int64_t manageID);
    /// Until the members may change again: 3600 right after a change.
    static int GetFieldCharaChangeRemainTimeSec();

    FieldBuildMap* GetBuildMap() const { return m_BuildMap.get(); }
    int GetCharaNum() const { return Count(m_CharaTable); }
    Ref<FieldObjHandleChara> GetCharaAt(int slot) const;
    void SetInitBuildPoint(int64_t charaMngID, int64_t buildMngID);
    FieldBuildCmdQue& CommandQueue() { return m_ComQue; }
    const Ref<FldComPartyScript>& ReserveComScript() const { return m_ReserveComScript; }

private:
    static constexpr int CHARA_TABLE_STEP = 4;

    void Update() override;
    void OnDestroy() override;

    void SetResToBuildData();
    void ChkRoomInCharaManage(const CharaBuildState& callback);
    void AddFldCharacter(const UserFieldCharaData::RoomInCharaData& entry);
    void InitRoomInCharaToBuild();
    void KeepRoomCapacity();
    void UpdateSchedule();
    static bool IsPossibleGetSchedule();
    void CheckBuildToCharaSchedule();
    void SendReserve();
    void CallbackLevelUpCom(const Ref<IFldNetComModule>& module);
    Ref<FieldObjHandleChara> GetFieldCharaState(int64_t manageID) const;

    std::vector<Ref<FieldObjHandleChara>> m_CharaTable;
    std::unique_ptr<FieldBuildMap> m_BuildMap;
    FieldBuildCmdQue m_ComQue;
    bool m_InitSetUp = false;
    /// Seconds of the server's clock at set-up.
    int64_t m_UpdateTime = 0;
    std::optional<TownBuilderLink> m_TownBuilder;
    Ref<FldComPartyScript> m_ReserveComScript;
};
