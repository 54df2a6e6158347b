#pragma once

#include "town/UserFieldCharaData.h"
#include "town/field/map/FieldSceneLinks.h"
#include "town/field/net/IFldNetComModule.h"
#include "town/field/schedule/ScheduleUIData.h"
#include "town/logic/LogicSchedule.h"

class FieldBuildMap;
class FieldBuildMapReq;

/// Where a field character stays.
enum class eCharaStay { Room, Sleep, Content, Buf, Menu };

/// One character of the player's rooms as the field sees it: the part of its day that it plays, where that sends it,
/// and what it says and brings back. Its field-character record must exist while it does.
class FieldObjHandleChara : public Tracked, public Shareable {
public:
    static constexpr int POP_STACK_MAX = 6;

    FieldObjHandleChara(int64_t manageID, int roomID) : m_ManageID(manageID), m_RoomID(roomID) {}

    /// `accessKey` is not read. `time` is in seconds.
    void SetUpChara(int accessKey, int64_t manageID, int64_t time);
    /// Whether the day needs asking for: a day never read or read on another day, or a stretch that has ended since
    /// the day last changed or was last asked for.
    CommonLogic::LogicSchedule::eType CheckSchedule(int64_t nowSec) const;
    /// The day was asked for at that time, in seconds.
    void MarkScheduleAsked(int64_t nowSec) { m_ScheduleAskedSec = nowSec; }

    void ScheduleEventFunc(UserScheduleData::eType type, const UserScheduleData::Seg& segment);
    /// Turns a newly played stretch into a move request: for the simulation, and for live play.
    void UpdateHandle(FieldBuildMapReq& requests) { MakeMoveRequest(requests, false); }
    void UpdateHandle2(FieldBuildMapReq& requests) { MakeMoveRequest(requests, true); }
    void PlaySceheduleTag(int index, FieldBuildMapReq& requests);
    /// The caller sets the play index first.
    void PlaySceheduleTag2(FieldBuildMapReq& requests, const UserScheduleData::Seg& segment);

    // The moves' callbacks.
    bool CallbackRoomMove(FieldBuildMap& map, TownSearchResult& result) const;
    bool CalcBackContentSearch(FieldBuildMap& map, TownSearchResult& result) const;
    bool CalcBackTownSearch(FieldBuildMap& map, TownSearchResult& result) const;
    bool CalcBackMenuSearch(FieldBuildMap& map, TownSearchResult& result) const;
    void CallBackTownMove(eTownMoveState state, int64_t nextBuild, int64_t timeKey) {
        MoveDone(state, nextBuild, timeKey, false);
    }
    void CallBackTownMove2(eTownMoveState state, int64_t nextBuild, int64_t timeKey) {
        MoveDone(state, nextBuild, timeKey, true);
    }

    /// Its building was taken away: home it goes.
    void BackRoomMove(FieldBuildMapReq& requests);
    /// True when a part of the rest of its day lost its building and is spent at home now.
    bool IsBuildToScheduleChange();

    void UpScheduleParamerter();
    int GetScheduleToPopMessageID() const;
    /// On a tap: collects a new item when it holds one. False when it holds none.
    bool CalcScheduleChangeTagDrop(IFldNetComModule::CallBack callback, const TownBuilderLink* townBuilder);
    int GetTagDropMessageID() const { return m_SpPopUpMessageID; }
    bool IsPopUpKeySpMode() const { return m_SpPopMode; }
    void ClearDropItemState();

    ScheduleUIDataPack CreateScheduleUIData() const;

    void ForceChangePlayIdx(int index);
    void FitScheduleTime(int64_t time);
    void SetScheduleTime(int64_t time);
    bool UpdateTimeChk(int64_t time);
    bool IsMatchIdealSchedule() const;
    void RefleshSchedule(int64_t time);
    void SetStateChangeTime(int64_t timeSec);
    int64_t GetLastScheduleSettingDay() const;
    int64_t GetLastPlayScheduleTagTime() const { return m_Schedule ? m_LastChangePlayTagTime : 0; }
    void SetLastPlayScheduleTagTime(int64_t time) {
        if (m_Schedule) {
            m_LastChangePlayTagTime = time;
        }
    }
    void SetScheduleList(const UserScheduleData::Play& play) { m_Schedule = play.m_DayListUp[0]; }
    const Ref<UserScheduleData::ListPack>& GetScheduleList() const { return m_Schedule; }

    int64_t GetStayBuildMngID() const { return m_LinkBuildMngID; }
    eCharaStay GetStayScene() const { return m_StayType; }
    int GetStayToTownObjectID() const;
    bool IsScheduleChangeTag() const;
    int GetScheduleTagItemLevel() const;
    bool IsTouchItemNew() const;
    int GetTouchItemNewLevel() const;
    void SetScheduleChangeTagUp();
    void LinkFeedBackCall(FeedBackCharaCallBack callback) { m_Callback = std::move(callback); }
    void Destroy() {}
    void ReleaseParam() {}

    int64_t m_ManageID;
    int m_RoomID;
    int m_CharaID = 0;
    /// The room building's id when at home.
    int64_t m_LinkBuildMngID = -1;
    eCharaStay m_StayType = eCharaStay::Room;
    eCharaStay m_NextStay = eCharaStay::Room;
    /// A new stretch waits to become a move.
    bool m_ChangeCheckPoint = false;
    std::array<int, POP_STACK_MAX> m_PopUpMessageID{};
    uint8_t m_PopUpMsgMax = 1;
    int m_SpPopUpMessageID = 0;
    /// The tag of the stretch played.
    int m_ScheduleTagID = 0;
    /// The tag really played, after the buildings had their say.
    int m_PlayScheduleTag = 0;
    /// Milliseconds.
    int m_ScheduleTagTime = 0;
    /// Found by the last look at the records.
    bool m_SearchActive = false;
    /// When the day was last asked for, in seconds; 0 before the first ask.
    int64_t m_ScheduleAskedSec = 0;
    bool m_IsSimulateMode = false;
    bool m_SpPopMode = false;
    /// Today: the record's first day itself, not a copy.
    Ref<UserScheduleData::ListPack> m_Schedule;
    int m_PlayIndex = 0;
    /// Seconds.
    int64_t m_PlayTimeSec = 0;
    /// Where the current stretch began, in seconds of the day.
    int64_t m_PlayTagTime = 0;
    /// Seconds.
    int64_t m_LastChangePlayTagTime = 0;

private:
    Ref<UserFieldCharaData::RoomInCharaData> Record() const;
    void InitEventTime(int64_t time);
    void InitBuildUpParam();
    void MakeMoveRequest(FieldBuildMapReq& requests, bool isLive);
    void MoveDone(eTownMoveState state, int64_t nextBuild, int64_t timeKey, bool isLive);
    /// The last stretch that has begun by that second of the day, else the first.
    int CurrentIndex(int dayTime) const;
    void Report(eCallBackType type) { m_Callback(type, *this); }

    FeedBackCharaCallBack m_Callback;
};
