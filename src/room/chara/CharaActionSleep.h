#pragma once

#include "room/anim/RoomAnimAccessMap.h"
#include "room/chara/ICharaRoomAction.h"
#include "room/parts/RoomPartsActionPakage.h"

class CharacterHandler;
class Node;
class RoomBuilderBase;

/// Sleeping in a bed: walk in, lie down under the comforter, sleep until woken (or, for a short nap, until its
/// balloon has gone), get up and step out. It plays no script.
class CharaActionSleep : public ICharaRoomAction {
public:
    enum class eSleepStep { FloorUp, Init, HudAction, SleepIn, Sleep, SleepMoveOut, SleepOut, MainMove, Wake, End };

    /// Sleep numbers: how a sleep begins and ends.
    static constexpr int SLEEP_WALK_IN = 0;
    static constexpr int SLEEP_NAP = 1;
    /// Already in bed when the room opens.
    static constexpr int SLEEP_IN_BED = 2;

    void RequestObjEventMode(IRoomObjectControll& bed, RoomObjectCtrlChara& chara,
                             const RoomEventParameter& param) override;
    bool UpdateObjEventMode(RoomObjectCtrlChara& chara) override;
    bool EventCancel(RoomObjectCtrlChara& chara, bool force) override;
    void Release() override;

    void CalcTargetTrs();
    void ChangeSleepFloor();
    void SetBedComforterView(bool view);
    void SetUpHudPopUp();

    eSleepStep Step() const { return m_Step; }

private:
    void StepFloorUp();
    void StepInit();
    void StepHudAction();
    void StepSleepIn();
    void StepSleep();
    void StepSleepMoveOut();
    void StepSleepOut();
    void StepMainMove();
    /// Sleep clip `step` (0 lie down, 1 sleep, 2 get up) for the character's facing.
    std::string SleepClip(int step) const;
    void PlayBed(const char* motion);
    void MoveTo(Vector3 to, float seconds);
    /// Floor 0, on a free point or back on the cell where the sleep began.
    void PlaceOnMainFloor();
    void Unlink();

    eSleepStep m_Step = eSleepStep::Init;
    Handle<CharacterHandler> m_Owner;
    Handle<RoomObjectCtrlChara> m_Base;
    RoomAnimAccessMap m_AnimeMap;
    std::unique_ptr<RoomPartsActionPakage> m_PartsAction;
    Handle<RoomBuilderBase> m_Builder;
    Handle<Node> m_BindTrs;
    Handle<IRoomObjectControll> m_Target;
    Vector2 m_MainOwnerPos;
    Vector3 m_BackUpPos;
    bool m_EventQue = false;
    bool m_FloorChg = false;
    float m_TimeChk = 0;
    int m_SleepFloor = 0;
    int m_OverlapMessgeID = 0;
    /// The bed is locked and linked to the character, until it gets up or the sleep is cancelled.
    bool m_BedHeld = false;
};
