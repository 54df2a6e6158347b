/*
 * Drives a character through a stay in a bed as a chain of steps, one per update. The request
 * locks and links the bed, puts the character beside it on the bed's floor and starts loading the
 * clips; no step runs until that load is done. A step starts a clip or a move and names its
 * successor in m_Step, while m_PartsAction, updated after it, carries out the moves and the
 * balloon. The hold on the bed ends in SleepOut, in a cancel or in Release, whichever comes first.
 */
#include "room/chara/CharaActionSleep.h"

#include "assets/sound/VoiceController.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterResource.h"
#include "character/tables/CharacterListDB.h"
#include "data/binary/CRC32.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/TweetListDB.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/Time.h"
#include "platform/scene/Node.h"
#include "room/RoomUtility.h"
#include "room/builder/RoomBuilderBase.h"
#include "room/chara/RoomCharaHud.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/grid/RoomGridState.h"
#include "room/parts/RoomPartsActions.h"
#include "room/script/RoomActionScriptPlay.h"
#include "system/GameSystem.h"

using CharacterDefine::eDir;
using eStep = CharaActionSleep::eSleepStep;

namespace {

// Seconds, written in thirtieths: 35/30 is about 1.17 for the walk in. The wait of 11/30 and the
// step out of 23/30 follow each other during the get-up clip, 34/30 or about 1.13 together.
constexpr float WALK_IN_TIME = 35.0f / 30;
constexpr float GET_UP_TIME = 11.0f / 30;
constexpr float STEP_OUT_TIME = 23.0f / 30;
constexpr float POPUP_TIME = 10;
constexpr const char* SLEEP_CLIPS = "room_sleep";
constexpr const char* COMFORTER = "obj_0";
constexpr int COMFORTER_DEPTH = 16;

} // namespace

void CharaActionSleep::RequestObjEventMode(IRoomObjectControll& bed, RoomObjectCtrlChara& chara,
                                           const RoomEventParameter& param) {
    m_Step = eStep::Init;
    m_Target = &bed;
    m_Owner = chara.GetHandle();
    m_Base = &chara;
    m_PartsAction = std::make_unique<RoomPartsActionPakage>();
    m_AnimeMap = chara.GetAnimeMap();
    m_Builder = chara.GetBuilder();
    bed.LinkKeyLock(true);
    m_BedHeld = true;
    m_OverlapMessgeID = param.m_Table.size() > 1 ? param.m_Table[1] : 0;
    const int number = param.m_Table.empty() ? 0 : param.m_Table[0];
    // m_EventQue makes the sleep end with its balloon instead of waiting for a wake-up, and
    // m_FloorChg makes it end on a free point of the main floor instead of the starting cell. A
    // missing number reads as 0, SLEEP_WALK_IN; an unknown number such as 7 sets m_EventQue alone
    // and so returns to the starting cell.
    switch (number) {
    case SLEEP_IN_BED:
        m_Step = eStep::FloorUp;
        chara.m_ShadowScale = 0;
        m_FloorChg = true;
        break;
    case SLEEP_NAP:
        m_EventQue = true;
        m_FloorChg = true;
        break;
    case SLEEP_WALK_IN: m_FloorChg = true; break;
    default: m_EventQue = true; break;
    }
    chara.SetBlink(false);
    // The starting cell has to be read, and the attach node chosen from it, before
    // ChangeSleepFloor overwrites the grid position.
    m_MainOwnerPos = chara.GetGridPos();
    m_SleepFloor = bed.FloorID();
    CalcTargetTrs();
    ChangeSleepFloor();
    chara.LoadActionAnim(SLEEP_CLIPS);
}

void CharaActionSleep::CalcTargetTrs() {
    const auto node = m_Target->GetAttachTransform(m_Base->GetGridPos());
    m_BindTrs = node ? node : m_Target->CacheTransform();
}

void CharaActionSleep::ChangeSleepFloor() {
    const Vector2 p = m_Target->BlockData()->Pos();
    m_Target->SetLinkObject(m_Base, true);
    m_Base->SetDir(RoomUtility::ChangeObjectDir(m_Target->GetDir()));
    if (m_SleepFloor != m_Base->FloorID()) {
        m_Base->ChangeFloor(m_SleepFloor);
    }
    // The cell beside the bed depends on the bed's facing: a bed at (4, 6) puts the character at
    // (6, 5) when it faces R and at (3, 8) otherwise.
    const int x = TruncToInt(p.x);
    const int y = TruncToInt(p.y);
    if (m_Target->GetDir() == eDir::R) {
        m_Base->SetGridPosition(x + 2, y - 1, m_SleepFloor);
    } else {
        m_Base->SetGridPosition(x - 1, y + 2, m_SleepFloor);
    }
    // SleepClip looks its clips up in the current group, so this must come before any step runs;
    // StepSleepOut switches back to Idle.
    m_AnimeMap.SetMarkingGroup(CRC32::Calc(std::string_view("Sleep")));
    // Taken after the move to the bedside cell, since this is where the character steps back to on
    // getting up.
    m_BackUpPos = m_Base->CacheTransform()->Position();
}

std::string CharaActionSleep::SleepClip(int step) const {
    return m_AnimeMap.GetAnimeGroup(step, ToInt(m_Base->GetDir()));
}

void CharaActionSleep::PlayBed(const char* motion) {
    if (m_Target) {
        m_Target->PlayMotion(int(CRC32::Calc(std::string_view(motion))), WrapMode::ClampForever, 1);
    }
}

void CharaActionSleep::MoveTo(Vector3 to, float seconds) {
    const auto& root = m_Base->CacheTransform();
    m_PartsAction->EntryAction(
        std::make_unique<RoomPartsMove>(root, root->Position(), to, seconds, RoomPartsMove::ePathType::Linear), 0);
}

bool CharaActionSleep::UpdateObjEventMode(RoomObjectCtrlChara& chara) {
    if (chara.IsLoadingActionAnim()) {
        return true;
    }
    switch (m_Step) {
    case eStep::FloorUp: StepFloorUp(); break;
    case eStep::Init: StepInit(); break;
    case eStep::HudAction: StepHudAction(); break;
    case eStep::SleepIn: StepSleepIn(); break;
    case eStep::Sleep: StepSleep(); break;
    case eStep::SleepMoveOut: StepSleepMoveOut(); break;
    case eStep::SleepOut: StepSleepOut(); break;
    case eStep::MainMove: StepMainMove(); break;
    case eStep::Wake: m_Step = eStep::End; break;
    case eStep::End: m_PartsAction->PakageUpdate(); return false;
    }
    m_PartsAction->PakageUpdate();
    return true;
}

// The character starts out asleep, so it is set on the bed at once; the lie-down clip, the move
// and the balloon setup are skipped.
void CharaActionSleep::StepFloorUp() {
    m_Base->PlayMotion(SleepClip(1), WrapMode::ClampForever);
    if (m_BindTrs) {
        m_Base->CacheTransform()->SetPosition(m_BindTrs->Position());
    }
    PlayBed("lp");
    m_Step = eStep::Sleep;
}

void CharaActionSleep::StepInit() {
    m_Base->PlayMotion(m_AnimeMap.GetAnimeKey(ToInt(RoomDefine::eAnim::Idle), ToInt(m_Base->GetDir())), WrapMode::Loop);
    m_Step = eStep::HudAction;
}

void CharaActionSleep::StepHudAction() {
    m_Base->PlayMotion(SleepClip(0), WrapMode::ClampForever);
    if (m_BindTrs) {
        MoveTo(m_BindTrs->Position(), WALK_IN_TIME);
    }
    PlayBed("st");
    m_Step = eStep::SleepIn;
}

void CharaActionSleep::StepSleepIn() {
    // The shadow loses 1 per second, so a full one is gone after a second; the end of the clip
    // sets it to 0 in case the clip was shorter.
    m_Base->m_ShadowScale = std::max(m_Base->m_ShadowScale - Time::Delta(), 0.0f);
    if (m_Base->IsPlayingAnim(SleepClip(0))) {
        return;
    }
    PlayBed("lp");
    SetBedComforterView(true);
    m_Base->PlayMotion(SleepClip(1), WrapMode::ClampForever);
    m_Base->m_ShadowScale = 0;
    m_Step = eStep::Sleep;
    if (m_EventQue) {
        SetUpHudPopUp();
    }
}

void CharaActionSleep::StepSleep() {
    if (m_Base->IsPlayingAnim(SleepClip(1))) {
        return;
    }
    // A nap whose balloon was not opened has no RoomPartsPopUp entry, so it gets up as soon as the
    // sleep clip has ended.
    if (m_EventQue) {
        if (m_PartsAction->GetAction<RoomPartsPopUp>()) {
            return;
        }
    } else {
        if (!m_Base->IsWakeUpAction()) {
            return;
        }
        // Used up here, or the next sleep could end on the same wake-up.
        m_Base->SetWakeUpAction(false);
    }
    m_Base->PlayMotion(SleepClip(2), WrapMode::ClampForever);
    m_TimeChk = GET_UP_TIME;
    PlayBed("ed");
    m_Step = eStep::SleepMoveOut;
}

void CharaActionSleep::StepSleepMoveOut() {
    m_TimeChk -= Time::Delta();
    if (m_TimeChk > 0) {
        return;
    }
    MoveTo(m_BackUpPos, STEP_OUT_TIME);
    m_Step = eStep::SleepOut;
}

void CharaActionSleep::StepSleepOut() {
    m_Base->m_ShadowScale = std::min(m_Base->m_ShadowScale + Time::Delta(), 1.0f);
    if (m_Base->IsPlayingAnim(SleepClip(2))) {
        return;
    }
    // The idle group must be current before GetAnimeGroup is asked, otherwise number 0 would give
    // the lie-down clip.
    m_AnimeMap.SetMarkingGroup(RoomDefine::eAnim::Idle);
    m_Base->PlayMotion(m_AnimeMap.GetAnimeGroup(0, ToInt(m_Base->GetDir())), WrapMode::ClampForever);
    m_Base->m_ShadowScale = 1;
    m_Step = eStep::MainMove;
    Unlink();
}

void CharaActionSleep::StepMainMove() {
    PlaceOnMainFloor();
    m_Step = eStep::Wake;
}

void CharaActionSleep::PlaceOnMainFloor() {
    if (!m_Base) {
        return;
    }
    if (m_FloorChg) {
        m_Base->ChangeFloor(RoomDefine::FLOOR_MAIN_NO);
        const RoomGridState* grid = m_Builder ? m_Builder->GetGridStatus(RoomDefine::FLOOR_MAIN_NO) : nullptr;
        const Vector2 cell = grid ? grid->CalcFreeMovePoint() : m_MainOwnerPos;
        m_Base->SetGridPosition(TruncToInt(cell.x), TruncToInt(cell.y), RoomDefine::FLOOR_MAIN_NO);
        return;
    }
    m_Base->SetGridPosition(TruncToInt(m_MainOwnerPos.x), TruncToInt(m_MainOwnerPos.y), RoomDefine::FLOOR_MAIN_NO);
}

// SleepOut, EventCancel and Release can all get here for one sleep; m_BedHeld lets the first call
// through and stops the others, which could otherwise unlock a bed that another character holds by
// then.
void CharaActionSleep::Unlink() {
    if (!m_BedHeld) {
        return;
    }
    m_BedHeld = false;
    if (m_Target) {
        m_Target->LinkKeyLock(false);
        m_Target->SetLinkObject(m_Base, false);
    }
}

void CharaActionSleep::SetBedComforterView(bool view) {
    if (!m_Target) {
        return;
    }
    if (const auto node = RoomUtility::FindTransform(m_Target->CacheTransform(), COMFORTER, COMFORTER_DEPTH)) {
        node->SetActive(view);
    }
}

void CharaActionSleep::SetUpHudPopUp() {
    const auto& hud = m_Base->GetUIHud();
    if (m_OverlapMessgeID < 1 || !hud || !m_Owner || !m_Owner->CharaResource()) {
        return;
    }
    const TweetListDB* tweets = m_Owner->CharaResource()->GetTweetListDB();
    if (!tweets || !RoomActionScriptPlay::IsPopMessage(*tweets, m_OverlapMessgeID)) {
        return;
    }
    const TweetListDB_Param& row = TweetListDB_Ext::GetParam(*tweets, m_OverlapMessgeID);
    if (const auto& tweet = hud->GetCharaTweet()) {
        tweet->Open(row.m_Text);
    }
    int voice = -1;
    // A cue name of a single letter is a placeholder of the table's, not a voice.
    if (row.m_VoiceCueName.size() > 1) {
        if (const auto& voices = GameSystem::Inst()->VoiceCtrl()) {
            const auto& person =
                CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), m_Base->CharaID());
            voice = voices->Request(person.m_NamedType, row.m_VoiceCueName, {}, {}, false);
        }
    }
    m_PartsAction->EntryAction(std::make_unique<RoomPartsPopUp>(Handle<IRoomCharaHud>(hud.Get()), POPUP_TIME, voice),
                               0);
}

bool CharaActionSleep::EventCancel(RoomObjectCtrlChara& chara, bool /*force*/) {
    // A sleep that waits for a wake-up refuses to be cancelled while its bed is available, and the
    // refusal changes nothing; a nap, or a sleeper whose bed is no longer available, goes on to
    // the clean-up.
    if (!m_EventQue && m_Target && m_Target->IsAvailable()) {
        return false;
    }
    // The comparisons rest on the order of eSleepStep: up to SleepOut the bed is still held, while
    // from MainMove on StepSleepOut has already let it go.
    if (m_Step <= eStep::SleepOut) {
        if (m_Target) {
            m_Target->ResetAnim();
        }
        Unlink();
    }
    if (m_Step <= eStep::Wake) {
        SetBedComforterView(true);
    }
    PlaceOnMainFloor();
    chara.m_ShadowScale = 1;
    return true;
}

void CharaActionSleep::Release() {
    // A refused cancel is still followed by the release when the character's mode itself ends (a deletion, a
    // rebuild): the bed must not stay locked and linked to a sleeper who is gone.
    Unlink();
}
