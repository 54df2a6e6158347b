/*
 * Implements the acts a room character can be in: a Request method starts an act, and UpdateMode
 * then advances it and tells whether it goes on. The base act runs down the time of the speech
 * balloon and follows its voice; several acts call it for that effect and decide their own end.
 * Acts that can be interrupted watch IsIrqRequest for a waiting order. The object and sleep acts
 * pass the work to an ICharaRoomAction in m_EventAction, which is started before it is stored and
 * released when it ends or is replaced.
 */
#include "room/chara/RoomCharaActs.h"

#include "assets/sound/VoiceController.h"
#include "character/CharacterParam.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterResource.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/TweetListDB.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/Random.h"
#include "room/RoomUtility.h"
#include "room/builder/RoomBuilderBase.h"
#include "room/chara/ICharaRoomAction.h"
#include "room/chara/RoomCharaHud.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/object/furniture/RoomObjectCtrlBedding.h"
#include "room/parts/RoomObjectPickMatch.h"
#include "room/path/AStar.h"
#include "system/GameSystem.h"
#include "town/ScheduleTimeUtil.h"
#include "town/field/ScheduleDataBase.h"

using RoomDefine::eAnim;
using eMode = RoomCharaActMode::eMode;

namespace {

VoiceController* Voices() {
    const auto system = GameSystem::Inst();
    return system && system->VoiceCtrl() ? system->VoiceCtrl().Get() : nullptr;
}

bool IsVoicePlaying(int requestID) {
    const auto* voices = Voices();
    return voices && voices->IsPlaying(requestID);
}

/// A cell is free for walking when its cost is exactly that of an empty cell.
bool IsFree(const RoomObjectCtrlChara& chara, Vector2 cell) {
    // Without a path finder no cell counts as free, so IsMoveCost then reports true.
    const AStar* finder = chara.GetAStar();
    return finder && finder->GetCost(cell) == RoomDefine::GRID_STATUS_EMPTY;
}

} // namespace

// True while the balloon has time left or its voice is playing. When the voice ends, a longer
// remaining time is cut down to ADDING_TWEET_TIME and a shorter one is left alone; if the time ran
// out during the voice, the balloon closes in the update that finds the voice over.
bool IRoomCharaAct::UpdateMode(RoomObjectCtrlChara& chara) {
    m_tweetTimer -= Time::Delta();
    if (m_VoiceReqID != -1 && !IsVoicePlaying(m_VoiceReqID)) {
        m_VoiceReqID = -1;
        // The bubble stays a moment after the voice, unless its own time is nearly over.
        if (m_tweetTimer > RoomDefine::ADDING_TWEET_TIME) {
            m_tweetTimer = RoomDefine::ADDING_TWEET_TIME;
            return true;
        }
    }
    if (m_tweetTimer > 0 || m_VoiceReqID != -1) {
        return true;
    }
    if (const auto& hud = chara.GetUIHud(); hud && hud->GetCharaTweet() && hud->GetCharaTweet()->IsOpen()) {
        hud->GetCharaTweet()->Close();
    }
    return false;
}

bool IRoomCharaAct::IsMoveCost(RoomObjectCtrlChara& chara) {
    return !IsFree(chara, chara.GetGridPos());
}

bool IRoomCharaAct::IsMoveCost(RoomObjectCtrlChara& chara, Vector2 cell) {
    return !IsFree(chara, cell);
}

// Leaves the balloon open: with the timer at 0 and no voice, the next base UpdateMode closes it.
void IRoomCharaAct::TweetForceOff() {
    if (m_VoiceReqID != -1 && IsVoicePlaying(m_VoiceReqID)) {
        Voices()->StopRequest(m_VoiceReqID);
    }
    m_tweetTimer = 0;
    m_VoiceReqID = -1;
}

bool RoomCharaActNone::UpdateMode(RoomObjectCtrlChara& chara) {
    IRoomCharaAct::UpdateMode(chara);
    const auto& handle = chara.GetHandle();
    return handle && handle->IsPreparing();
}

void RoomCharaActIdle::RequestIdleMode(RoomObjectCtrlChara& chara, bool restartMotion, float scale) {
    m_waitTimer =
        Random::Range(RoomDefine::CHARA_IDLE_PROCESS_TIME[0] * scale, RoomDefine::CHARA_IDLE_PROCESS_TIME[1] * scale);
    if (restartMotion) {
        chara.PlayMotion(eAnim::Idle, WrapMode::Loop);
    }
}

bool RoomCharaActIdle::UpdateMode(RoomObjectCtrlChara& chara) {
    IRoomCharaAct::UpdateMode(chara);
    m_waitTimer -= Time::Delta();
    // A waiting order cuts the idle time short, but a running balloon or voice is still heard out
    // first.
    return m_tweetTimer > 0 || m_VoiceReqID != -1 || (m_waitTimer > 0 && !chara.IsIrqRequest());
}

// A failed search returns before anything is stored, so a path already held stays as it was. A
// path of a single cell is accepted with start and target alike, and the walk ends at the first
// update.
bool RoomCharaActMove::RequestMoveMode(RoomObjectCtrlChara& chara, Vector2 target) {
    AStar* finder = chara.GetAStar();
    const auto path = finder ? finder->Find(chara.GetGridPos(), target) : std::nullopt;
    if (!path || path->empty()) {
        return false;
    }
    m_Paths = *path;
    m_PathIndex = 0;
    m_MoveTime = RoomDefine::CHARA_MOVE_TIME;
    m_MoveBase = m_Paths[0];
    m_MoveTarget = m_Paths.size() > 1 ? m_Paths[1] : m_Paths[0];
    chara.PlayMotion(eAnim::Walk, WrapMode::Loop);
    return true;
}

bool RoomCharaActMove::UpdateMode(RoomObjectCtrlChara& chara) {
    IRoomCharaAct::UpdateMode(chara);
    m_MoveTime -= Time::Delta();
    // A long frame may finish several cells, up to MAX_STEPS_A_FRAME. Adding the step time keeps
    // the overshoot: with a quarter of a step left, a frame of half a step gives -0.25, then 0.75,
    // so the next pass places the character a quarter of the way to the next cell.
    for (int pass = 0; pass < MAX_STEPS_A_FRAME; ++pass) {
        if (m_Paths.empty() || m_PathIndex >= Count(m_Paths) - 1) {
            return false;
        }
        if (m_MoveTime > 0) {
            const float t = (RoomDefine::CHARA_MOVE_TIME - m_MoveTime) / RoomDefine::CHARA_MOVE_TIME;
            chara.SetPosition(m_MoveBase + (m_MoveTarget - m_MoveBase) * t);
            return true;
        }
        m_MoveTime += RoomDefine::CHARA_MOVE_TIME;
        chara.SetPosition(m_MoveTarget);
        ++m_PathIndex;
        // The walk looks at orders only here, with the character exactly on a cell, so an
        // interrupted walk does not stop between two.
        if (chara.IsIrqRequest()) {
            return false;
        }
        if (m_PathIndex + 1 < Count(m_Paths)) {
            m_MoveBase = m_MoveTarget;
            m_MoveTarget = m_Paths[m_PathIndex + 1];
            // The path was searched when the walk began and the cell may have been filled since;
            // the walk then ends on the cell just reached.
            if (!IsFree(chara, m_MoveTarget)) {
                return false;
            }
        }
        FaceTheStep(chara);
    }
    return true;
}

void RoomCharaActMove::FaceTheStep(RoomObjectCtrlChara& chara) {
    using CharacterDefine::eDir;
    // From (2, 3), steps to (3, 3) and (2, 2) face right, steps to (1, 3) and (2, 4) face left.
    // The walk motion restarts on a change of facing alone, so a straight walk is not reset at
    // each cell.
    const bool right = m_MoveTarget.x > m_MoveBase.x || m_MoveTarget.y < m_MoveBase.y;
    const eDir dir = right ? eDir::R : eDir::L;
    if (chara.GetDir() != dir) {
        chara.SetDir(dir);
        chara.PlayMotion(eAnim::Walk, WrapMode::Loop);
    }
}

// A walker is between two cells, so both have to be free.
bool RoomCharaActMove::IsMoveCost(RoomObjectCtrlChara& chara) {
    return !IsFree(chara, m_MoveBase) || !IsFree(chara, m_MoveTarget);
}

void RoomCharaActTweet::RequestTweetMode(RoomObjectCtrlChara& chara) {
    m_tweetTimer = RoomDefine::CHARA_TWEET_PROCESS_TIME;
    m_VoiceReqID = -1;
    chara.PlayMotion(eAnim::Idle, WrapMode::Loop);
    chara.SetFace(TWEET_FACE);
    const auto& hud = chara.GetUIHud();
    if (!hud) {
        return;
    }
    const TweetListDB_Param row = GetTweetParam(chara);
    // A cue name of a single letter is a placeholder of the table's, not a voice.
    if (row.m_VoiceCueName.size() >= 2) {
        if (auto* voices = Voices()) {
            const auto& person =
                CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), chara.CharaID());
            m_VoiceReqID = voices->Request(person.m_NamedType, row.m_VoiceCueName, {}, {}, false);
        }
    }
    if (const auto& tweet = hud->GetCharaTweet()) {
        tweet->Open(row.m_Text);
    }
}

TweetListDB_Param RoomCharaActTweet::GetTweetParam(RoomObjectCtrlChara& chara) {
    const auto& handle = chara.GetHandle();
    const TweetListDB* tweets = handle && handle->CharaResource() ? handle->CharaResource()->GetTweetListDB() : nullptr;
    if (!tweets) {
        return {};
    }
    const auto& holidays = ScheduleDataBase::GetScheduleHolyday();
    const bool holiday = holidays && holidays->GetSecToHolydayType(ScheduleTimeUtil::GetSystemTimeSec()) != 0;
    return TweetListDB_Ext::GetParam(
        *tweets, holiday ? eTweetIDBase::RoomTweet_Holiday : eTweetIDBase::RoomTweet_Weekday, chara.CharaID());
}

void RoomCharaActEnjoy::RequestEnjoyMode(RoomObjectCtrlChara& chara) {
    chara.PlayMotion(eAnim::Enjoy, WrapMode::ClampForever);
}

// The end of the clip decides; neither the balloon nor a waiting order changes how long the act
// lasts.
bool RoomCharaActEnjoy::UpdateMode(RoomObjectCtrlChara& chara) {
    IRoomCharaAct::UpdateMode(chara);
    return chara.IsPlayingMotion(eAnim::Enjoy);
}

void RoomCharaActRejoice::RequestRejoiceMode(RoomObjectCtrlChara& chara) {
    chara.PlayMotion(eAnim::Rejoice, WrapMode::ClampForever);
}

bool RoomCharaActRejoice::UpdateMode(RoomObjectCtrlChara& chara) {
    IRoomCharaAct::UpdateMode(chara);
    return chara.IsPlayingMotion(eAnim::Rejoice);
}

// Defaulted here, where ICharaRoomAction is a complete type, which destroying an owned action
// requires.
RoomCharaActObject::RoomCharaActObject() = default;
RoomCharaActObject::~RoomCharaActObject() = default;

bool RoomCharaActObject::RequestObjectAct(RoomObjectCtrlChara& chara, IRoomObjectControll* furniture) {
    if (!furniture) {
        return false;
    }
    auto action = RoomActionCreate::CreateEventAction(furniture->GetEventType(chara));
    if (!action) {
        return false;
    }
    RoomEventParameter param;
    furniture->GetEventParameter(param, chara);
    // Loading the action's clips sends the character to idle first, which cancels the act it is in: the new action
    // is held only once it has started, so that the cancel cannot reach it.
    action->RequestObjEventMode(*furniture, chara, param);
    // Assigning over the old action would drop it without its Release, and so without freeing its
    // furniture.
    ReleaseAction();
    m_EventAction = std::move(action);
    return true;
}

// m_EventAction is emptied before Release runs, so a call back into this act meanwhile finds no
// action to release again.
void RoomCharaActObject::ReleaseAction() {
    if (auto action = std::exchange(m_EventAction, nullptr)) {
        action->Release();
    }
}

bool RoomCharaActObject::UpdateAction(RoomObjectCtrlChara& chara) {
    if (!m_EventAction) {
        return false;
    }
    if (!m_EventAction->UpdateObjEventMode(chara)) {
        ReleaseAction();
        return false;
    }
    if (!chara.IsIrqRequest()) {
        return true;
    }
    // An action may refuse, as CharaActionSleep does while it waits for a wake-up; the act then
    // goes on after CancelEventCommand.
    if (m_EventAction->EventCancel(chara, true)) {
        ReleaseAction();
        return false;
    }
    chara.CancelEventCommand();
    return true;
}

bool RoomCharaActObject::UpdateMode(RoomObjectCtrlChara& chara) {
    const bool goesOn = UpdateAction(chara);
    // Done after the action's update, even when that was its last, so the grid position matches
    // where the action left the character.
    if (chara.reflectMoveFlg() && chara.CacheTransform()) {
        const Vector3 local = chara.CacheTransform()->LocalPosition();
        chara.BlockData()->SetPos(RoomUtility::TilePosToGrid({local.x, local.y}));
    }
    return goesOn;
}

// Unlike UpdateAction, this ignores a refusal: the action is released whatever EventCancel
// answers, so Release itself has to undo any hold on the furniture.
bool RoomCharaActObject::CancelMode(RoomObjectCtrlChara& chara, bool force) {
    if (m_EventAction) {
        m_EventAction->EventCancel(chara, true);
        ReleaseAction();
    }
    return true;
}

bool RoomCharaActSleep::RequestSleep(RoomObjectCtrlChara& chara, int actionNo) {
    IRoomObjectControll* bed = SearchEmptyBed(chara, chara.GetEntryPointInRoom());
    if (!bed) {
        return false;
    }
    if (m_EventAction && m_EventAction->EventCancel(chara, true)) {
        ReleaseAction();
    }
    auto action = RoomActionCreate::CreateEventAction(eRoomObjectEventType::Sleep);
    if (!action) {
        return false;
    }
    RoomEventParameter param;
    param.m_Type = eRoomObjectEventType::Sleep;
    // The second number is the message id, and 0 means no balloon, so a nap started here gets up
    // once its sleep clip has ended.
    param.m_Table = {actionNo, 0, 0, 0};
    // Held only once started, as an object act's (the clips' loading cancels the current act).
    action->RequestObjEventMode(*bed, chara, param);
    ReleaseAction();
    m_EventAction = std::move(action);
    return true;
}

bool RoomCharaActSleep::UpdateMode(RoomObjectCtrlChara& chara) {
    return UpdateAction(chara);
}

// Beds are counted in grid order, so index 1 is the second bed however the floor lists them. If
// IsAction is false for that bed the result is null, and no other bed is tried.
IRoomObjectControll* RoomCharaActSleep::SearchEmptyBed(RoomObjectCtrlChara& chara, int index) {
    const auto& builder = chara.GetBuilder();
    IRoomFloorManager* floor = builder ? builder->GetFloorManager(RoomDefine::FLOOR_SLEEP_NO) : nullptr;
    if (!floor) {
        return nullptr;
    }
    std::vector<IRoomObjectControll*> beds;
    for (int i = 0; i < floor->GetObjectListNum(); ++i) {
        if (const auto bed = floor->GetObject(i).As<RoomObjectCtrlBedding>()) {
            beds.push_back(bed.Get());
        }
    }
    if (index < 0 || index >= Count(beds)) {
        return nullptr;
    }
    std::ranges::stable_sort(
        beds, [](const IRoomObjectControll* a, const IRoomObjectControll* b) { return GridCompare(*a, *b) < 0; });
    return beds[index]->IsAction() ? beds[index] : nullptr;
}

int RoomCharaActSleep::GridCompare(const IRoomObjectControll& a, const IRoomObjectControll& b) {
    const auto& pa = *a.BlockData();
    const auto& pb = *b.BlockData();
    // X counts tenfold and so decides while the y values differ by less than 10: (3, 2) against
    // (2, 9) gives 10 - 7 = 3 and sorts after it.
    return (int(pa.PosSpaceX()) - int(pb.PosSpaceX())) * 10 + (int(pa.PosSpaceY()) - int(pb.PosSpaceY()));
}

void RoomCharaActPic::RequestLiftUp(RoomObjectCtrlChara& chara, bool playMotion,
                                    Handle<RoomObjectPickMatch> pickEffect) {
    if (pickEffect) {
        m_RoomObjPick = std::move(pickEffect);
        m_RoomObjPick->Appear();
    }
    m_step = eStep::LiftUp;
    if (playMotion) {
        chara.PlayMotion(eAnim::Pic, WrapMode::ClampForever, 0);
    }
}

void RoomCharaActPic::RequestPullDown(RoomObjectCtrlChara& chara) {
    m_step = eStep::PullDown;
    chara.PlayMotion(eAnim::Pic, WrapMode::ClampForever, 2);
    if (m_RoomObjPick) {
        m_RoomObjPick->Disappear();
    }
}

bool RoomCharaActPic::UpdateMode(RoomObjectCtrlChara& chara) {
    IRoomCharaAct::UpdateMode(chara);
    bool goesOn = true;
    switch (m_step) {
    case eStep::LiftUp:
        if (!chara.IsPlayingMotion(eAnim::Pic, 0)) {
            m_step = eStep::Float;
            chara.PlayMotion(eAnim::Pic, WrapMode::Loop, 1);
        }
        break;
    // Float has no end of its own; it lasts until RequestPullDown or a waiting order.
    case eStep::Float: break;
    case eStep::PullDown:
        if (!chara.IsPlayingMotion(eAnim::Pic, 2)) {
            m_RoomObjPick = {};
            goesOn = false;
        }
        break;
    }
    // Checked after the step, so a waiting order ends the act whatever the step decided.
    if (chara.IsIrqRequest()) {
        if (m_RoomObjPick) {
            m_RoomObjPick->Suiside();
        }
        m_RoomObjPick = {};
        chara.ForceCancelCharaMoveMode();
        return false;
    }
    return goesOn;
}

void RoomCharaActRoomOut::RequestRoomOut(RoomObjectCtrlChara& chara, int actionNo) {
    m_tweetTimer = 0;
    chara.PlayMotion(eAnim::Idle, WrapMode::Loop);
}

bool RoomCharaActRoomOut::UpdateMode(RoomObjectCtrlChara& chara) {
    IRoomCharaAct::UpdateMode(chara);
    // The deletion is asked for once; returning true from then on keeps the character in this act
    // until it is gone.
    if (!m_DeadUp) {
        m_DeadUp = true;
        chara.CharaDelete();
    }
    return true;
}
