#pragma once

#include "character/CharacterEnums.h"
#include "contentroom/RoomObjChangeEffect.h"
#include "contentroom/builder/UnitRoomBuilder.h"
#include "contentroom/controller/IUnitRoomController.h"
#include "contentroom/event/RoomEventCmd.h"
#include "engine/core/IVector.h"
#include "platform/scene/Layers.h"
#include "room/RoomEditObject.h"
#include "room/object/IRoomObjectControll.h"

class ContentRoomPresetDB;
struct ContentRoomPresetDB_Param;
struct RoomObjectListDB_Param;

/// Drives the content room through its builder: the time of day, the room's music, its five character slots on
/// free floor cells, and the screen's hiding while a character is carried.
class ContentRoomController : public IUnitRoomController {
    COMPONENT(ContentRoomController, IUnitRoomController);

public:
    enum class eTimeZone { Morning, AfterNoon, Evening, Max };

    /// A time of day; every write is clamped to 00:00..23:59.
    class ScheduleTime {
    public:
        static constexpr int MaxHour = 24;
        static constexpr int MaxMinute = 60;
        static constexpr int MaxHourValue = 23;
        static constexpr int MaxMinuteValue = 59;

        ScheduleTime(int hour = 0, int minute = 0) {
            SetHour(hour);
            SetMinute(minute);
        }
        int hour() const { return m_Hour; }
        int minute() const { return m_Minute; }
        void SetHour(int hour) { m_Hour = std::clamp(hour, 0, MaxHourValue); }
        void SetMinute(int minute) { m_Minute = std::clamp(minute, 0, MaxMinuteValue); }
        int GetTotalMinute() const { return GetTotalMinute(m_Hour, m_Minute); }
        static int GetTotalMinute(int hour, int minute) { return hour * MaxMinute + minute; }
        static int GetTotalMinuteMin() { return 0; }
        static int GetTotalMinuteMax() { return GetTotalMinute(MaxHourValue, MaxMinuteValue); }
        void SetTotalMinute(int total) {
            SetHour(total / MaxMinute);
            SetMinute(total % MaxMinute);
        }

    private:
        int m_Hour = 0;
        int m_Minute = 0;
    };

    /// A camera target and zoom.
    struct FocusPoint {
        float tgtPosX = 0;
        float tgtPosY = 0;
        float tgtSize = 0;
    };

    /// One row of the work's preset table that stands in the room.
    struct ControlledRoomObj {
        eTitleType titleType{};
        int roomParamIdx = 0;
        /// One for a real piece; one per covered cell for placeholder boxes.
        std::vector<BuilderManagedId> builderManagedIds;
        bool isDummy = false;
    };

    /// A character for a slot; a negative id empties the slot.
    struct RoomChara {
        int64_t managedId = -1;
        int slotId = 0;
    };

    static constexpr int roomCharaSlotMax = 5;

    const ScheduleTime& wakeupTime() const { return m_WakeupTime; }
    const ScheduleTime& sleepTime() const { return m_SleepTime; }
    int dummyObjResId() const { return m_DummyObjResId; }
    int dummyWallObjId() const { return m_DummyWallObjId; }
    int dummyFloorObjId() const { return m_DummyFloorObjId; }
    const std::vector<RoomObjChangeEffect>& changeEffects() const { return m_ChangeEffects; }
    eTimeZone timeZoneHistory() const { return m_TimeZoneHistory; }
    bool charaEventSealed() const { return m_CharaEventSealedFlg; }
    void callback_HideUI(Callback<> callback) { m_Callback_HideUI = std::move(callback); }
    void callback_ShowUI(Callback<> callback) { m_Callback_ShowUI = std::move(callback); }

    /// By the server's clock.
    eTimeZone GetNowTimeZone() const;
    /// From the wake-up time up to, not including, the sleep time.
    bool IsNowWakeupTime() const;
    /// Starts the room's music unless it is already playing.
    void CheckBGM();

    bool SetRoomChara(std::span<const RoomChara> roomCharas, Callback<int> endCallback, int callbackId);
    bool SetRoomChara(std::span<const RoomChara> roomCharas, bool randPosFlg, Callback<int> endCallback,
                      int callbackId);
    /// Above 0 seals the characters' own events.
    void SetEventSealed(int eventSealed);

    /// Builds the interior of a room level: the pieces it has reached, boxes where later ones will stand, the
    /// background, wall and floor, and the beds. `isReady`: the offer leading to the next level is running, so its
    /// wall and floor show as placeholders. `isSkip`: no fades. The callback gets the id once all of it is done.
    bool SetRoomLevel(eTitleType titleType, const ContentRoomPresetDB& db, int roomLevel, bool isReady, bool isSkip,
                      Callback<int> endCallback, int callbackId);
    /// For the pieces the controller placed.
    void CallbackEventEndTime(BuilderManagedId builderManagedId, UnitRoomBuilder::eCallbackType type, int value);
    const std::vector<ControlledRoomObj>& controlledRoomObjList() const { return m_ControlledRoomObjList; }

    /// The free cells of the main floor reachable from the start, in the order a depth-first walk meets them.
    std::vector<IVector2> GetEmptyGridList(int startX, int startY) const;
    /// The first free cell within nine steps that is not used yet; the start itself when there is none.
    IVector2 SearchEmptyGrid(int startX, int startY, const std::vector<IVector2>& usedGrid) const;

    void OnEventSend(const Ref<IMainComCommand>& cmd) override;
    /// Touch slot 0 on the room's characters: a touch selects one, a drag carries it, a release ends it.
    void Update_ObjectTouch();
    const Handle<IRoomObjectControll>& selectingObj() const { return m_SelectingObj; }

    static constexpr IVector2 gridOffsets[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

protected:
    void OnStart() override;
    void OnStartPreparation() override;
    void OnDonePreparation() override;
    void OnUpdate() override;

private:
    void DeleteRoomObjAnotherTitle(eTitleType titleType);
    bool IsChangeSleepRoom(const ContentRoomPresetDB& db, int roomLevel) const;
    void PlacementStdObj(eTitleType titleType, const ContentRoomPresetDB& db, int roomLevel, bool isReady, bool isSkip,
                         std::vector<ControlledRoomObj>& newList);
    bool PlacementExChangeObj(eTitleType titleType, const ContentRoomPresetDB& db, int roomLevel, bool isReady,
                              bool isSkip, std::vector<ControlledRoomObj>& newList);
    const ControlledRoomObj* SearchControlledRoomObjFromParamIdx(int idx) const;
    static bool SearchRoomObjFromAccessKey(int accessKey, RoomObjectListDB_Param& row);
    std::vector<int> ChooseBeds(const ContentRoomPresetDB& db, int roomLevel) const;
    /// Entries of the old list for other beds at the row's cell and floor.
    std::vector<const ControlledRoomObj*> OtherBedsAt(const ContentRoomPresetDB& db, int idx) const;
    UnitRoomBuilder::CallbackEventEndTime EndTimeCallback();

    void DropSelection();
    eTimeZone TimeZoneAt(int now) const;
    int NowTotalMinute() const;
    bool IsBlocked(int x, int y) const;
    void GetEmptyGridListSub(int x, int y, std::vector<std::vector<bool>>& visited, std::vector<IVector2>& list) const;
    bool CheckGridFromDistance(int x, int y, int distance, const std::vector<IVector2>& used, IVector2& found) const;

    ScheduleTime m_MorningTime{6, 0};
    ScheduleTime m_AfterNoonTime{13, 0};
    ScheduleTime m_EveningTime{18, 0};
    ScheduleTime m_WakeupTime{6, 0};
    ScheduleTime m_SleepTime{22, 0};
    eTimeZone m_TimeZoneHistory = eTimeZone::Morning;
    std::vector<RoomObjChangeEffect> m_ChangeEffects;
    /// Set by the scene: the smoke that every size of m_ChangeEffects is swapped under. Without it, none is.
    Handle<EffectComponentBase> m_SmokeEffectTemplate;
    bool m_isDummyBoxFillGrid = true;
    bool m_CharaEventSealedFlg = false;
    int m_DummyObjResId = 0;
    int m_DummyWallObjId = 0;
    int m_DummyFloorObjId = 0;
    FocusPoint m_MainRoomFocusPoint{0, -0.3f, 3.2f};
    FocusPoint m_SleepRoomFocusPoint{8, 0.1f, 3.2f};
    Callback<> m_Callback_HideUI;
    Callback<> m_Callback_ShowUI;
    std::optional<RoomEventCmd_ChangeObj::ChangeEffect> m_SmokeEffectData;
    std::vector<ControlledRoomObj> m_ControlledRoomObjList;
    Handle<IRoomObjectControll> m_SelectingObj;
    EditObjectState m_EditObjState;
    LayerMask m_MainRayLayerMask;
    std::unique_ptr<IRoomObjectControll::ObjTouchState> m_ObjTouch;

public:
    ContentRoomController();
};
