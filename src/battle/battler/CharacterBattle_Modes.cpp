// The battler's presentation: its modes, its timed faces and its moves.
#include "assets/sound/SoundManager.h"
#include "battle/BattleDefine.h"
#include "battle/BattleSystem.h"
#include "battle/action/SkillActionPlayer.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/command/BattleCommandData.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "battle/ui/BattleUI.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterResource.h"
#include "engine/effects/EffectHandler.h"
#include "engine/effects/EffectManager.h"
#include "platform/animation/Tween.h"
#include "platform/scene/World.h"
#include "system/GameSystem.h"

namespace {

// By eCharaResourceType: player, enemy.
constexpr std::array DEAD_ANIM_TIMESCALES{1.0f, 1.5f};
// Both arrays are indexed like the one above. The first holds the frame of the "dead" clip at
// which the body starts to shrink, the second how many frames the shrinking lasts: from frame 12
// over 8 for players, from frame 8 over 6 for enemies.
constexpr std::array DEAD_SCALE_TIMING_FRAMES{12, 8};
constexpr std::array DEAD_SCALE_FRAMES{8, 6};

using eRecoveredLog = CharacterBattleParam::eRecoveredLog;

bool HasLog(const CharacterBattleParam& param, eRecoveredLog log) {
    // The log is a set of bits, so one turn can record an ailment and a recovery together;
    // UpdateIdle tests for exactly that pair.
    return (ToInt(param.recoveried) & ToInt(log)) != 0;
}

void PlaySE(eSoundSeListDB id) {
    GameSystem::Inst()->SoundMng()->PlaySE(id, {}, 1, 0, -1, -1);
}

EffectManager& Effects() {
    return *GameSystem::Inst()->EffectMng();
}

} // namespace

// Does nothing without a model. The modes rely on this together with IsPlayingAnim, which then
// returns false, so their waiting steps run through instead of hanging.
void CharacterBattle::PlayAnim(const std::string& key, WrapMode wrapMode, float blendSec, float offsetSec,
                               float speed) {
    if (m_Owner && m_Owner->CharaAnim()) {
        m_Owner->CharaAnim()->PlayAnim(key, wrapMode, blendSec, offsetSec, speed);
    }
}

bool CharacterBattle::IsPlayingAnim(const std::string& key) const {
    return m_Owner && m_Owner->CharaAnim() && m_Owner->CharaAnim()->IsPlayingAnim(key);
}

void CharacterBattle::SetBlinkOff() {
    if (m_Owner && m_Owner->CharaAnim()) {
        m_Owner->CharaAnim()->SetBlink(false);
    }
}

// One above the model, so an effect draws in front of it: 41 for a model at 40. Without a model
// the order is 1.
int CharacterBattle::NextSortingOrder() const {
    return m_Owner && m_Owner->CharaAnim() ? m_Owner->CharaAnim()->GetSortingOrder() + 1 : 1;
}

// Takes the handle by reference and empties it, so the caller's member cannot point to an instance
// that has gone back to the cache, and a second call has no effect.
void CharacterBattle::DestroyEffect(Handle<EffectHandler>& effect) {
    if (effect) {
        Effects().DestroyToCache(effect);
    }
    effect = {};
}

// --- Requests ---

void CharacterBattle::RequestIdleMode(float blendSec, float delaySec, bool isStunScaleAnim) {
    m_Mode = eMode::Idle;
    m_UpdateIdleStep = eUpdateStep::ExecAnimation;
    m_BlendSec = blendSec;
    // UpdateIdle hands this to PlayAnim as the start offset of the clip. It is not counted down
    // there, unlike the delay that UpdateIn and UpdateOut take from the same member.
    m_DelaySec = delaySec;
    m_IdleIsStunScaleAnim = isStunScaleAnim;
    // A battler with an ailment or a stun keeps its eyes from blinking, since a blink would
    // disturb the fixed face UpdateIdle gives it.
    if ((m_Param && m_Param->IsEnableStateAbnormalAny()) || m_IsStun) {
        SetBlinkOff();
    } else if (m_Owner && m_Owner->CharaAnim()) {
        m_Owner->CharaAnim()->SetBlink(true);
    }
}

void CharacterBattle::RequestDamageMode() {
    m_Mode = eMode::Damage;
    m_UpdateDamageStep = eUpdateStep::ExecAnimation;
    SetBlinkOff();
}

void CharacterBattle::RequestReviveMode() {
    m_Mode = eMode::Revive;
    m_UpdateReviveStep = eUpdateStep::ExecAnimation;
    DetachStunEffect();
}

// True from the request until UpdateRevive has run, because that step switches the mode to Idle as
// it finishes.
bool CharacterBattle::IsPlayingReviveAnim() const {
    return m_Mode == eMode::Revive && m_UpdateReviveStep != eUpdateStep::End;
}

void CharacterBattle::RequestDeadMode() {
    m_Mode = eMode::Dead;
    m_UpdateDeadStep = eUpdateStep::ExecAnimation;
    ResetOnDead();
    // UpdateDead adds to this ratio frame by frame, so it has to start from 0 or a second death
    // would begin already shrunk.
    m_DeadScaleRatio = 0;
    SetBlinkOff();
    DetachStunEffect();
}

bool CharacterBattle::IsPlayingDeadAnim() const {
    return m_Mode == eMode::Dead && m_UpdateDeadStep != eUpdateStep::End;
}

Ref<BattleCommandData> CharacterBattle::RequestCommandMode(SkillActionPlayer* skillActionPlayer, int commandIndex,
                                                           bool isUseUniqueSkill, int togetherAttackChainCount) {
    m_Mode = eMode::Command;
    if (isUseUniqueSkill) {
        const bool isPlayerSide = m_MyParty && m_MyParty->IsPlayerParty();
        // The player side keeps its unique skill in slot 0 whatever index is passed: 3 reads slot
        // 0 for a player and slot 3 for an enemy. A battler without a party counts as an enemy
        // here.
        const int index = isPlayerSide ? 0 : commandIndex;
        m_ExecCommand = HasIndex(m_UniqueSkillCommands, index) ? m_UniqueSkillCommands[index] : nullptr;
    } else {
        // An index out of range gives a null command. The mode is still Command then, and
        // UpdateCommand copes with the null, but the caller gets null back and has to check it.
        m_ExecCommand = HasIndex(m_Commands, commandIndex) ? m_Commands[commandIndex] : nullptr;
    }
    m_TogetherAttackChainCount = togetherAttackChainCount;
    m_SkillActionPlayer = skillActionPlayer;
    m_UpdateCommandStep = eUpdateStep::ExecAnimation;
    SetBlinkOff();
    m_IsEndCommandPlayingAnim = false;
    return m_ExecCommand;
}

void CharacterBattle::RequestWinMode(bool isStartFromLoop) {
    m_Mode = eMode::Win;
    m_UpdateWinStep = eUpdateStep::ExecAnimation;
    m_BattleWinIsStartFromLoop = isStartFromLoop;
    SetBlinkOff();
    DetachStunEffect();
}

// Covers the opening clip. The looping pose that follows belongs to the End step, so this turns
// false while the battler is still visibly celebrating.
bool CharacterBattle::IsPlayingWinAnim() const {
    return m_Mode == eMode::Win && m_UpdateWinStep != eUpdateStep::End;
}

void CharacterBattle::RequestInMode(float delaySec) {
    m_Mode = eMode::In;
    m_UpdateInStep = eUpdateStep::ExecAnimation;
    m_DelaySec = delaySec;
    SetBlinkOff();
    DetachStunEffect();
}

void CharacterBattle::RequestOutMode(Vector3 toPos, float delaySec, bool isToFront) {
    m_Mode = eMode::Out;
    m_UpdateOutStep = eUpdateStep::ExecAnimation;
    m_DelaySec = delaySec;
    m_OutToPos = toPos;
    m_IsToFront = isToFront;
    SetBlinkOff();
    DetachStunEffect();
}

// Stays true after the run, since Out does not hand over to another mode by itself; the next
// request ends it.
bool CharacterBattle::IsArrivalOutToPos() const {
    return m_Mode == eMode::Out && m_UpdateOutStep == eUpdateStep::End;
}

void CharacterBattle::SetOutFaceDir(bool isPartyFrontDir) {
    if (!m_Owner || !m_Owner->CharaAnim()) {
        return;
    }
    const bool isPlayerSide = m_MyParty && m_MyParty->IsPlayerParty();
    // The sides stand opposite each other, so front is left for the player party and right for the
    // enemies. Passing false turns either side the other way.
    const bool faceLeft = isPlayerSide ? isPartyFrontDir : !isPartyFrontDir;
    m_Owner->CharaAnim()->ChangeDir(faceLeft ? CharacterDefine::eDir::L : CharacterDefine::eDir::R, false);
}

// Passed to the skill player as a callback, so it reads the action clip's progress at the moment
// of the call. Without a model it returns a default value.
CharacterBattle::RefAnimTime CharacterBattle::SkillActionPlayerGetRefAnimTime() const {
    if (!m_Owner || !m_Owner->CharaAnim()) {
        return {};
    }
    const CharacterAnim& anim = *m_Owner->CharaAnim();
    return {anim.GetPlayingSec(m_ActionKey, 0), anim.GetMaxSec(m_ActionKey, 0), anim.GetWrapMode(0)};
}

// --- Steps ---

void CharacterBattle::UpdateIdle() {
    // The step moves on at the end, so the look is worked out once per request. A change of
    // ailment or stun shows after the next RequestIdleMode.
    if (m_UpdateIdleStep != eUpdateStep::ExecAnimation || !m_Owner || !m_Param) {
        return;
    }
    CharacterBattleParam& param = *m_Param;
    m_Owner->SetEnableRenderWeapon(true);
    const bool stunLook = m_IsStun && m_IsNeedStunRedraw;
    // A logged ailment recovery hides the ailment from this look even if the parameters still
    // report one. A stun that is due to be redrawn shows regardless.
    const bool abnormalLook =
        (!HasLog(param, eRecoveredLog::AbnormalRecovery) && param.IsEnableStateAbnormalAny()) || stunLook;
    const int facing = m_Owner->CharaAnim() && m_Owner->CharaAnim()->Dir() != CharacterDefine::eDir::L ? 1 : 0;
    int face = CharacterDefine::FACIAL_ID_BLINK_BATTLE[0][0];
    const std::string key = abnormalLook ? "abnormal" : "idle";
    // A clip that is already looping is not restarted, so the pose does not jump on repeated
    // requests, and the blend and offset are then unused.
    if (!IsPlayingAnim(key)) {
        PlayAnim(key, WrapMode::Loop, m_BlendSec, m_DelaySec);
    }
    if (abnormalLook) {
        face = param.IsEnableStateAbnormal(eStateAbnormal::Sleep) ? CharacterDefine::FACIAL_ID_SLEEP_BATTLE[facing]
                                                                  : CharacterDefine::FACIAL_ID_ABNORMAL_BATTLE[facing];
    }
    if (CharacterAnim* anim = m_Owner->CharaAnim().Get()) {
        anim->SetFacial(face);
        // A recovery and an ailment in the same log replace the face chosen above with a special
        // one, so this has to follow the first SetFacial.
        if (HasLog(param, eRecoveredLog::Recovery) && HasLog(param, eRecoveredLog::Abnormal)) {
            anim->SetFacial(BattleDefine::FACIAL_ID_PLUSEVENT);
        }
    }
    if (stunLook) {
        AttachStunEffect();
        if (m_IdleIsStunScaleAnim) {
            // Going back to the normal scale and stopping the running tween first keeps a punch
            // that was cut short from becoming the base of the new one.
            m_Owner->ResetScale();
            Tween::Stop(m_Owner->CacheTransform());
            Tween::PunchScale(m_Owner->CacheTransform(), {0, -0.8f, 0}, {.time = 0.5f, .ease = Ease::Linear});
        }
    } else {
        DetachStunEffect();
    }
    m_UpdateIdleStep = eUpdateStep::ExecAnimation_Wait;
    // Runs after the face has been set, because the timed face must replace it. After one second
    // it falls back to the battle default, or to blinking if that was on. A stunned battler has
    // blinking turned off again here.
    if (HasLog(param, eRecoveredLog::AbnormalRecovery) && m_Owner->CharaAnim()) {
        const CharacterAnim& anim = *m_Owner->CharaAnim();
        RequestAutoAndBaseFacial(FACIAL_ID_DEFAULT, 1.0f, anim.GetBattleDefaultFacial(), anim.IsEnableBlink());
        if (m_IsStun) {
            SetBlinkOff();
        }
    }
    // The log is used up by this one pass. Left in place, it would replay the recovery face on the
    // next idle request.
    param.recoveried = eRecoveredLog::None;
}

void CharacterBattle::UpdateDamage() {
    switch (m_UpdateDamageStep) {
    case eUpdateStep::ExecAnimation: {
        PlayAnim("damage", WrapMode::ClampForever);
        // The casts keep the fraction: 45 of 60 gives 0.75, where integer division would give 0.
        const float ratio = static_cast<float>(m_Param->GetHp()) / static_cast<float>(m_Param->m_FixedBaseHp);
        int i = 0;
        // Searches from the last threshold down, and the first one the ratio does not exceed picks
        // the voice. Entry 0 is not compared; it is the fallback for light damage.
        for (int k = Count(BattleDefine::DAMAGE_VOICE_THRESHOLD) - 1; k >= 1; --k) {
            if (ratio <= BattleDefine::DAMAGE_VOICE_THRESHOLD[k]) {
                i = k;
                break;
            }
        }
        if (IsPlayerModel()) {
            m_Owner->PlayVoice(BattleDefine::VOICE_DAMAGES[i], 1);
        } else {
            const auto& row = BattleDefine::EN_VOICE_DAMAGES[i];
            m_Owner->PlayVoiceRandom(std::vector<std::string>(row.begin(), row.end()), 1);
        }
        m_UpdateDamageStep = eUpdateStep::ExecAnimation_Wait;
        break;
    }
    case eUpdateStep::ExecAnimation_Wait:
        if (!IsPlayingAnim("damage")) {
            m_UpdateDamageStep = eUpdateStep::End;
        }
        break;
    case eUpdateStep::End: RequestIdleMode(DAMAGE_TO_IDLE_BLEND_SEC, 0, false); break;
    case eUpdateStep::None: break;
    }
}

// The whole revival runs in one frame and hands over to Idle, so it never waits longer than that frame.
void CharacterBattle::UpdateRevive() {
    if (m_UpdateReviveStep != eUpdateStep::ExecAnimation || !m_Owner || !m_Param) {
        return;
    }
    // The revival is applied before anything is shown, so the amount on screen and the refreshed
    // status come from the parameters as they are afterwards.
    const int amount = m_Param->ApplyRevive();
    ResetOnRevive();
    DetachReviveEffectHandler();
    m_ReviveEffectHandler =
        Effects().PlayUnManaged("ef_btl_recover_02", Vector3(), Quaternion::Euler(0, 180, 0), m_Owner->CacheTransform(),
                                true, WrapMode::ClampForever, NextSortingOrder(), 1, true, 1);
    if (m_System) {
        if (m_System->m_BattleUI && m_Owner->CharaAnim()) {
            const CharacterAnim::LocatorPos body =
                m_Owner->CharaAnim()->GetLocatorPos(CharacterDefine::eLocatorIndex::Body, false);
            m_System->m_BattleUI->DisplayDamage(amount, false, 0,
                                                m_Param->IsEnableStateAbnormal(eStateAbnormal::Unhappy), false,
                                                body.locator, body.offsetYfromLocator);
        }
        if (m_MyParty) {
            m_System->UpdateUICharaStatus(m_MyParty->PartyType(), m_Join, BattleSystem::eUIEnableRenderChange::Keep,
                                          true, false);
        }
    }
    RequestIdleMode(0, 0, false);
    // Set last so that one request cannot apply the revival twice, even if this method is called
    // again.
    m_UpdateReviveStep = eUpdateStep::ExecAnimation_Wait;
}

void CharacterBattle::UpdateDead() {
    const int type = IsPlayerModel() ? 0 : 1;
    if (m_UpdateDeadStep == eUpdateStep::ExecAnimation) {
        // The attached effects go before the body starts to shrink. The list is emptied too, so
        // showing them again needs a new SetupAttachEffects.
        FreeAttachEffects();
        PlayAnim("dead", WrapMode::ClampForever);
        // Bosses keep their normal clip speed and are also left out of the shrinking further down;
        // they get a separate effect instead.
        if (!IsBossModel() && m_Owner->CharaAnim()) {
            m_Owner->CharaAnim()->SetAnimationPlaySpeed(DEAD_ANIM_TIMESCALES[type]);
        }
        const Handle<Node> parent = m_Owner->CacheTransform()->Parent();
        if (IsPlayerModel()) {
            m_Owner->PlayVoice(BattleDefine::VOICE_DEAD, 1);
            Effects().Play("ef_btl_common_dead", m_Owner->CacheTransform()->LocalPosition(),
                           Quaternion::Euler(0, 180, 0), Vector3::One(), parent, true, NextSortingOrder(), 1, false);
            PlaySE(eSoundSeListDB::BTL_ACT_DOWN);
        } else {
            m_Owner->PlayVoice(BattleDefine::EN_VOICE_DEAD, 1);
            if (IsBossModel()) {
                Vector3 bodyPos = m_Owner->CacheTransform()->Position();
                if (m_Owner->CharaAnim()) {
                    bodyPos = m_Owner->CharaAnim()->GetLocatorPos(CharacterDefine::eLocatorIndex::Body, false).position;
                }
                Effects().Play("ef_btl_boss_dead", bodyPos, Quaternion::Euler(0, 180, 0), Vector3::One(), parent, false,
                               NextSortingOrder(), 1, true);
            } else {
                PlaySE(eSoundSeListDB::BTL_ENEMY_DEAD);
            }
        }
        m_UpdateDeadStep = eUpdateStep::ExecAnimation_Wait;
        return;
    }
    if (m_UpdateDeadStep != eUpdateStep::ExecAnimation_Wait) {
        return;
    }
    if (!IsBossModel()) {
        const int frame = m_Owner->CharaAnim() ? m_Owner->CharaAnim()->GetPlayingFrame("dead", 0) : 0;
        if (frame >= DEAD_SCALE_TIMING_FRAMES[type]) {
            // Turns elapsed time into a share of the shrinking time. If the target rate is 30, a
            // player's 8 frames last about 0.27 seconds, however many frames are really drawn.
            m_DeadScaleRatio += Time::Delta() / (static_cast<float>(DEAD_SCALE_FRAMES[type]) /
                                                 static_cast<float>(World::TargetFrameRate()));
        }
        m_DeadScaleRatio = std::clamp(m_DeadScaleRatio, 0.0f, 1.0f);
        const float scale = m_Owner->DispScale();
        const Vector3 current = m_Owner->CacheTransform()->LocalScale();
        // The body gets thinner and slightly taller. At a ratio of 0.5 the width is 0.5 and the
        // height 1.1 times the display scale, and at 1 the width is 0.
        m_Owner->CacheTransform()->SetLocalScale({std::lerp(1.0f, 0.0f, m_DeadScaleRatio) * scale,
                                                  std::lerp(1.0f, 1.2f, m_DeadScaleRatio) * scale, current.z});
    }
    if (!IsPlayingAnim("dead")) {
        // Rendering goes off before the scale is reset, so the body does not flash back at full
        // size. The step turns to End after the call below, so IsPlayingDeadAnim can still be true
        // inside it.
        m_Owner->SetEnableRender(false);
        m_Owner->ResetScale();
        OnEndDeadAnimation(m_Owner);
        m_UpdateDeadStep = eUpdateStep::End;
    }
}

void CharacterBattle::UpdateCommand() {
    switch (m_UpdateCommandStep) {
    case eUpdateStep::ExecAnimation: {
        m_Owner->SetEnableRenderWeapon(true);
        // A missing command or key becomes an empty string, and the plan, graphics and target
        // lists stay empty as well, so the skill player is started without data rather than
        // skipped.
        m_ActionKey = m_ExecCommand && m_ExecCommand->ActionKey() ? *m_ExecCommand->ActionKey() : "";
        PlayAnim(m_ActionKey, WrapMode::ClampForever);
        const SkillActionPlan* plan = m_ExecCommand ? m_SAPs.ValueOr(m_ExecCommand->SAP_ID(), nullptr) : nullptr;
        const SkillActionGraphics* graphics =
            m_ExecCommand ? m_SAGs.ValueOr(m_ExecCommand->SAG_ID(), nullptr) : nullptr;
        BattleCommandParser::CharaList targets;
        BattleCommandParser::CharaList own;
        if (m_ExecCommand) {
            BattleCommandParser::GetTakeCharaList(*m_ExecCommand, targets, own);
        }
        if (m_SkillActionPlayer) {
            // The lambda holds a plain pointer to this battler, which therefore has to live as
            // long as the skill player may call it.
            m_SkillActionPlayer->Play(plan, graphics, m_Owner, nullptr, targets, own,
                                      [this] { return SkillActionPlayerGetRefAnimTime(); });
        }
        m_UpdateCommandStep = eUpdateStep::ExecAnimation_Wait;
        break;
    }
    case eUpdateStep::ExecAnimation_Wait:
        // Two things must finish, the action clip and the skill player, and the clip may end
        // first. The flag makes the switch to idle happen once while the player carries on.
        if (!m_IsEndCommandPlayingAnim) {
            if (IsPlayingAnim(m_ActionKey)) {
                return;
            }
            m_IsEndCommandPlayingAnim = true;
            PlayAnim("idle", WrapMode::Loop, 0.5f);
            if (m_SkillActionPlayer) {
                // The clip the callback reports on has just been replaced by idle, so the skill
                // player must stop taking its timing from it.
                m_SkillActionPlayer->ClearRefAnimTime();
            }
        }
        if (m_SkillActionPlayer && m_SkillActionPlayer->IsPlaying()) {
            return;
        }
        m_UpdateCommandStep = eUpdateStep::End;
        break;
    case eUpdateStep::End:
        // Idle is usually looping by now, and UpdateIdle then leaves the clip running and just
        // refreshes the face and the stun effect.
        RequestIdleMode(DEFAULT_IDLE_BLEND_SEC, 0, false);
        m_UpdateCommandStep = eUpdateStep::None;
        break;
    case eUpdateStep::None: break;
    }
}

void CharacterBattle::UpdateWin() {
    const std::string loopKey = Format("win_lp_{0}", m_BattleWinID);
    if (m_UpdateWinStep == eUpdateStep::ExecAnimation) {
        m_Owner->SetEnableRenderWeapon(false);
        // An id of 2 plays "win_st_2" once and then loops "win_lp_2". Starting from the loop skips
        // the first clip and goes straight to End.
        m_BattleWinActKey = Format("win_st_{0}", m_BattleWinID);
        if (m_BattleWinIsStartFromLoop) {
            PlayAnim(loopKey, WrapMode::Loop);
            m_UpdateWinStep = eUpdateStep::End;
        } else {
            PlayAnim(m_BattleWinActKey, WrapMode::ClampForever);
            m_UpdateWinStep = eUpdateStep::ExecAnimation_Wait;
        }
    } else if (m_UpdateWinStep == eUpdateStep::ExecAnimation_Wait && !IsPlayingAnim(m_BattleWinActKey)) {
        PlayAnim(loopKey, WrapMode::Loop);
        m_UpdateWinStep = eUpdateStep::End;
    }
}

void CharacterBattle::UpdateIn() {
    switch (m_UpdateInStep) {
    case eUpdateStep::ExecAnimation:
        // The delay counts down in the first step. With 0.1 seconds left and updates of 0.04, it
        // reads 0.06, 0.02 and -0.02, so the entrance begins on the third. A delay of 0 starts on
        // the first.
        m_DelaySec -= Time::Delta();
        if (m_DelaySec > 0) {
            return;
        }
        m_Owner->SetEnableRenderWeapon(false);
        PlayAnim("battle_in", WrapMode::ClampForever, 0.1f);
        PlaySE(eSoundSeListDB::BTL_ACT_CHANGE_IN);
        m_UpdateInStep = eUpdateStep::ExecAnimation_Wait;
        SetOutFaceDir(true);
        break;
    case eUpdateStep::ExecAnimation_Wait:
        if (!IsPlayingAnim("battle_in")) {
            m_UpdateInStep = eUpdateStep::End;
        }
        break;
    case eUpdateStep::End: RequestIdleMode(IN_TO_IDLE_BLEND_SEC, 0, false); break;
    case eUpdateStep::None: break;
    }
}

void CharacterBattle::UpdateOut() {
    if (m_UpdateOutStep == eUpdateStep::ExecAnimation) {
        m_DelaySec -= Time::Delta();
        if (m_DelaySec > 0) {
            return;
        }
        m_Owner->SetEnableRenderWeapon(false);
        // Ends a timed face now and puts back the saved one, so its timer cannot change the face
        // in the middle of the run.
        ResetAutoFacial();
        PlayAnim(m_IsToFront ? "battle_run" : "battle_out", WrapMode::Loop);
        SetOutFaceDir(m_IsToFront);
        // A run asked for again before the last one arrived gives its smoke back first, as the stun's burst does.
        DestroyEffect(m_SmokeEffectHandler);
        m_SmokeEffectHandler =
            Effects().PlayUnManaged("ef_btl_common_smoke", Vector3(), Quaternion::Euler(0, 180, 0),
                                    m_Owner->CacheTransform(), true, WrapMode::Loop, NextSortingOrder(), 1, false, 1);
        PlaySE(eSoundSeListDB::BTL_ACT_CHANGE_OUT);
        MoveToPositionFromCurrent(m_OutToPos, OUT_SPEED);
        m_UpdateOutStep = eUpdateStep::ExecAnimation_Wait;
    } else if (m_UpdateOutStep == eUpdateStep::ExecAnimation_Wait && !m_IsMoveTo) {
        DestroyEffect(m_SmokeEffectHandler);
        m_UpdateOutStep = eUpdateStep::End;
    }
}

// --- Faces ---

void CharacterBattle::RequestAutoAndBaseFacial(int facialID, float time, int baseFacialID, bool isBaseBlink) {
    m_AutoFacialID = facialID;
    // The base face and blink state are stored for ResetAutoFacial. Blinking goes off before the
    // new face is set, so that it does not override it.
    m_AutoFacialTimer = time;
    m_AutoFacialSaveFacialID = baseFacialID;
    m_AutoFacialSaveIsEnableBlink = isBaseBlink;
    SetBlinkOff();
    if (m_Owner && m_Owner->CharaAnim()) {
        m_Owner->CharaAnim()->SetFacial(facialID);
    }
}

void CharacterBattle::RequestAutoFacial(int facialID, float time) {
    const CharacterAnim* anim = m_Owner ? m_Owner->CharaAnim().Get() : nullptr;
    // The present face and blink state are read while the arguments are built, before the call
    // changes either of them.
    RequestAutoAndBaseFacial(facialID, time, anim ? anim->GetFacialID() : -1, anim && anim->IsEnableBlink());
}

void CharacterBattle::ResetAutoFacial() {
    if (CharacterAnim* anim = m_Owner ? m_Owner->CharaAnim().Get() : nullptr) {
        // Blinking takes precedence: if it was on, it is resumed and the saved face is not
        // applied. A saved face of -1 means there is none to restore.
        if (m_AutoFacialSaveIsEnableBlink) {
            anim->SetBlink(true);
        } else if (m_AutoFacialSaveFacialID != -1) {
            anim->SetFacial(m_AutoFacialSaveFacialID);
        }
    }
    m_AutoFacialID = -1;
    m_AutoFacialTimer = 0;
    m_AutoFacialSaveFacialID = -1;
    m_AutoFacialSaveIsEnableBlink = false;
}

void CharacterBattle::UpdateAutoFacial() {
    // An id of -1 marks that no timed face is active, so the timer stands still. A face requested
    // with a time of 0 ends at the next update.
    if (m_AutoFacialID == -1) {
        return;
    }
    m_AutoFacialTimer -= Time::Delta();
    if (m_AutoFacialTimer <= 0) {
        ResetAutoFacial();
    }
}

// --- Moves ---

void CharacterBattle::MoveToPosition(Vector3 startPos, Vector3 endPos, float speed) {
    // Raised before the tween is created, so a move that completes at once cannot be followed by
    // the flag being set and left on.
    m_IsMoveTo = true;
    m_Owner->CacheTransform()->SetLocalPosition(startPos);
    Tween::MoveTo(
        m_Owner->CacheTransform(), endPos,
        {.speed = speed, .ease = Ease::Linear, .onComplete = Bind(m_Owner, &CharacterHandler::OnCompleteMoveTo)});
}

// Like MoveToPosition, but with a fixed duration instead of a speed, so long and short moves take
// equally long. The battler is put at the start position right away and waits out the delay there.
void CharacterBattle::MoveToPositionTime(Vector3 startPos, Vector3 endPos, float time, float delay) {
    m_IsMoveTo = true;
    m_Owner->CacheTransform()->SetLocalPosition(startPos);
    Tween::MoveTo(m_Owner->CacheTransform(), endPos,
                  {.time = time,
                   .delay = delay,
                   .ease = Ease::Linear,
                   .onComplete = Bind(m_Owner, &CharacterHandler::OnCompleteMoveTo)});
}

void CharacterBattle::MoveToPositionFromCurrent(Vector3 endPos, float speed) {
    MoveToPosition(m_Owner->CacheTransform()->LocalPosition(), endPos, speed);
}

Vector3 CharacterBattle::GetMoveTargetPosOnAttack() const {
    constexpr Vector3 STEP{0.5f, -0.001f, 0};
    const Vector3 position = m_Owner->CacheTransform()->LocalPosition();
    // Without a model the battler counts as not facing right. From x = 2 the target is 2.5 when
    // facing right and 1.5 otherwise, one short step the way it looks.
    const bool facesRight = m_Owner->CharaAnim() && m_Owner->CharaAnim()->Dir() == CharacterDefine::eDir::R;
    return facesRight ? position + STEP : position - STEP;
}
