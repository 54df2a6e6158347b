// What the events of a play do: solving and showing hits, and the graphics events.
#include "battle/BattleDefine.h"
#include "battle/action/BattleCamera.h"
#include "battle/action/SkillActionBattle.h"
#include "battle/action/SkillActionPlayer.h"
#include "battle/action/SkillActionUtility.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/command/BattleCommandData.h"
#include "battle/party/BattlePartyData.h"
#include "character/CharacterParam.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterResource.h"
#include "engine/effects/EffectHandler.h"
#include "engine/effects/EffectManager.h"
#include "engine/effects/TrailHandler.h"
#include "platform/render/Camera.h"

namespace {

using eReason = BattleCommandSolveResult::eSpecialReason;
using eShakeType = BattleCamera::eShakeType;
using eWeaponIndex = CharacterDefine::eWeaponIndex;
// Effects copy this into a local that passes through CorrectEffectParam together with the position
// before it is used, while trails take it unchanged.
constexpr int SCENE_LINE_SORTING_ORDER = 1000;

// Compares the lifelines held by the two handles, so neither character is dereferenced.
bool SameChara(const Handle<CharacterHandler>& a, const Handle<CharacterHandler>& b) {
    return a.GetLifeline() == b.GetLifeline();
}

} // namespace

// Turns the sound type into a row of the sound list by adding it to the first row of a weak or a
// strong block. This works only while each block lists its sounds without gaps and in the order of
// eDmgEffectSeType. A type of 2 on a strong hit, for instance, gives BTL_ACT_HIT_2_SLASH + 2.
eSoundSeListDB SkillActionPlayer::HitSound(const SkillActionInfo_DamageEffect& info) {
    const int seType = ToInt(info.m_SeType);
    // Claw is the upper bound of the valid types. A type added after it needs this bound moved and
    // a row in both blocks, or it ends up in the fallback below.
    const bool hasOwnSound = seType >= 0 && seType <= ToInt(eDmgEffectSeType::Claw);
    const bool isStrong = info.m_EffectType == eDmgEffectType::PL_All ||
                          info.m_Grade >= SkillActionInfo_DamageEffect::DAMAGE_EFFECT_RANGE[1];
    // A type outside the range gets the weak slash even when the hit counts as strong, because
    // adding it would land on an unrelated row.
    if (!hasOwnSound) {
        return eSoundSeListDB::BTL_ACT_HIT_1_SLASH;
    }
    const eSoundSeListDB first = isStrong ? eSoundSeListDB::BTL_ACT_HIT_2_SLASH : eSoundSeListDB::BTL_ACT_HIT_1_SLASH;
    return static_cast<eSoundSeListDB>(ToInt(first) + seType);
}

// Picks the extra sound laid over the plain hit sound. A critical wins over the hit kind, so a
// critical on a weak point sounds only as a critical, and a normal hit of default kind adds
// nothing.
std::optional<eSoundSeListDB> SkillActionPlayer::HitKindSound(bool isCritical, int hitKind) {
    if (isCritical) {
        return eSoundSeListDB::BTL_ACT_CRITICAL;
    }
    // As the sheet is laid out: the resisted hit sounds weak, the hit on a weak point strong.
    if (hitKind == BattleDefine::HIT_REGIST) {
        return eSoundSeListDB::BTL_ACT_ELEMENT_WEAK;
    }
    if (hitKind == BattleDefine::HIT_WEAK) {
        return eSoundSeListDB::BTL_ACT_ELEMENT_STRONG;
    }
    return std::nullopt;
}

eShakeType SkillActionPlayer::HitShake(int hitKind) {
    return hitKind == BattleDefine::HIT_REGIST ? eShakeType::Hit_Regist
           : hitKind == BattleDefine::HIT_WEAK ? eShakeType::Hit_Weak
                                               : eShakeType::Hit_Default;
}

// Solves one step of the command and shows what it did to each character. With isSolveOnSkip the
// step is still solved, the last blow is still judged and the reason flags are still cleared, but
// numbers, effects, shakes and faces are left out. Anything that must also hold for a skipped play
// has to stay outside the isSolveOnSkip checks.
void SkillActionPlayer::UpdateEventSolve_Exec(const SkillActionEvent_Solve& ev,
                                              const Handle<CharacterHandler>& targetCharaHndl, bool isSolveOnSkip) {
    if (!m_BattleSystem || !m_Command) {
        return;
    }
    std::vector<Ref<SkillActionEffectSet>> effectSets;
    // This has to come before the result is read below, since solving is what fills the result.
    // When it returns false, nothing of this event is shown.
    if (!m_BattleSystem->SolveCommandAt(*m_Command, ev.m_Index, {ev.m_Option_0}, targetCharaHndl, effectSets)) {
        return;
    }
    BattleCommandSolveResult& result = m_Command->SolveResult();
    if (!isSolveOnSkip) {
        for (const auto& set : effectSets) {
            StackEffectSetDictionary(set);
        }
        if (result.m_IsCreatedCard) {
            m_BattleSystem->RedrawOrderSliding();
        }
    }
    bool isAll = false;
    bool isAnyCritical = false;
    // The maximum taken over the hits treats the kind numbers as a scale, and -1 is the start
    // value before a hit has been counted. It is used only once isAll is set, which happens in the
    // same branch that updates it.
    int strongestKind = -1;
    const bool isAllEffect = ev.m_DamageEffect.m_EffectType == eDmgEffectType::PL_All;
    for (auto& [target, r] : result.m_CharaResults) {
        // New damage is looked for first and recovery only when there is none, so a character with
        // both shows the damage in this pass. A character with neither can still show a state
        // change or a face further down.
        BattleCommandSolveResult::HitData* hit = r.GetDamageHitDataNew();
        if (!hit) {
            hit = r.GetRecoverHitDataNew();
        }
        if (hit) {
            if (!isSolveOnSkip) {
                // Without a target or its animation this stays as default-constructed, and the
                // number is still displayed.
                CharacterAnim::LocatorPos body;
                if (target && target->CharaAnim()) {
                    body = target->CharaAnim()->GetLocatorPos(CharacterAnim::eLocatorIndex::Body, false);
                }
                m_BattleSystem->DisplayDamage(*hit, r.GetIsSpecialReasonFlg(eReason::RecoveryValueIsZeroBecauseUnhappy),
                                              body.locator, body.offsetYfromLocator);
                m_BattleSystem->UpdateUICharaStatus(target);
                m_BattleSystem->SlideStunFrames();
                // Damage is a negative value: -120 goes on, while 0 and a recovery of 50 stop here
                // with only their number shown. Switching the damage effect off on the event also
                // drops the reaction, the camera shake and the hit stop, not just the graphic.
                if (hit->m_Value < 0 && ev.m_IsEnableDamageEffect) {
                    const int kind = hit->m_registHit_Or_defaultHit_Or_weakHit;
                    // An effect that covers the whole party must play once, not once for each
                    // character, so the loop only gathers what it needs. With three targets hit
                    // and only the second critical, one effect plays after the loop and counts as
                    // critical.
                    if (isAllEffect) {
                        isAll = true;
                        isAnyCritical = isAnyCritical || hit->m_IsCritical;
                        strongestKind = std::max(strongestKind, kind);
                    } else {
                        PlayDamageEffect(ev.m_DamageEffect, target, hit->m_IsCritical, kind);
                    }
                    if (hit->m_isNeedDamageReaction) {
                        m_BattleSystem->RequestDamageMode(target);
                    }
                    // The last blow is judged further down in the same pass, so the hit that
                    // brings it about can still shake the camera, while characters handled after
                    // the request get no shake or hit stop.
                    if (!m_BattleSystem->IsInUniqueSkillScene() && !m_BattleSystem->IsRequestLastBlow()) {
                        if (const Handle<BattleCamera> camera = m_BattleSystem->GetBattleCamera()) {
                            // For a party-wide effect this is the strongest kind seen so far:
                            // after a weak-point hit on the first character, a resisted hit on the
                            // second still shakes as the strongest kind.
                            camera->Shake(HitShake(isAll ? strongestKind : kind));
                        }
                        m_BattleSystem->HitStop();
                    }
                }
            }
            // Judged for damage and recovery alike and on a skipped play too, so that skipping
            // does not lose the end of the battle.
            m_BattleSystem->JudgeAndRequestLastBlow(m_Owner);
        }
        if (!isSolveOnSkip) {
            // At most one of these three is shown for a character, with a new abnormal state ahead
            // of a recovered one and both ahead of an automatic face.
            if (r.GetIsSpecialReasonFlg(eReason::BecameStateAbnormal)) {
                // Inside a unique skill scene an abnormal state that falls on the owner itself is
                // not announced.
                if (!(m_BattleSystem->IsInUniqueSkillScene() && SameChara(target, m_Owner))) {
                    m_BattleSystem->ShowBecameAbnormal(target);
                }
            } else if (r.GetIsSpecialReasonFlg(eReason::RecoverdStateAbnormal)) {
                m_BattleSystem->ShowAbnormalRecovered(target);
            } else if (r.GetAutoFacialID() != -1) {
                // The owner changes its face only for a hit that comes from a card. Other
                // characters change theirs whenever an id is set.
                if (!SameChara(target, m_Owner) || (hit && hit->m_IsCard)) {
                    m_BattleSystem->RequestAutoFacial(target, r.GetAutoFacialID(), 1.0f);
                }
                // -1 means no face is waiting. It is written back even when the owner's face was
                // held back above, so a later solve event does not request the same one.
                r.SetAutoFacialID(-1);
            }
        }
        // The results belong to the command and outlive this event, so the flags are cleared to
        // keep the next solve event from showing the same reasons again. The loop relies on the
        // reasons being numbered from 0 up to Num.
        for (int reason = 0; reason < ToInt(eReason::Num); ++reason) {
            r.SetIsSpecialReasonFlg(static_cast<eReason>(reason), false);
        }
    }
    if (isAll) {
        // No target is passed because the party-wide effect takes its place from the party centre
        // alone.
        PlayDamageEffect(ev.m_DamageEffect, {}, isAnyCritical, strongestKind);
    }
}

// Puts the given character into damage mode, or all of the play's targets when none is given.
// Nothing is solved, so no values change here.
void SkillActionPlayer::UpdateEventDamageAnim_Exec(const SkillActionEvent_DamageAnim&,
                                                   const Handle<CharacterHandler>& targetCharaHndl) {
    if (!m_BattleSystem) {
        return;
    }
    if (targetCharaHndl) {
        m_BattleSystem->RequestDamageMode(targetCharaHndl);
    } else if (m_TgtCharaList) {
        for (const auto& target : *m_TgtCharaList) {
            m_BattleSystem->RequestDamageMode(target);
        }
    }
}

// Shows the hit graphic and its sound without solving anything, so there is no critical to pass
// on.
void SkillActionPlayer::UpdateEventDamageEffect_Exec(const SkillActionEvent_DamageEffect& ev,
                                                     const Handle<CharacterHandler>& targetCharaHndl) {
    PlayDamageEffect(ev.m_DamageEffect, targetCharaHndl, false, 0);
}

// Finds the effect id, then the places to play it, and then starts one effect with its sounds at
// each place. With no place found, neither effect nor sound is played.
void SkillActionPlayer::PlayDamageEffect(const SkillActionInfo_DamageEffect& info,
                                         const Handle<CharacterHandler>& targetCharaHndl, bool isCriticalHit,
                                         int registHit_Or_DefaultHit_Or_WeakHit) {
    const std::string effectID =
        SkillActionUtility::ConvertDmgEffectID(info.TempEffectID(), m_BaseElementType, info.m_Grade, info.m_EffectType);
    std::optional<std::vector<Vector3>> positions;
    if (info.m_EffectType == eDmgEffectType::PL_All) {
        positions =
            GetEffectPos(eSkillActionEffectPosType::PartyCenter_Tgt, eSkillActionLocatorType::Body, {}, false, nullptr);
    } else {
        // Without a target the hit belongs to the command's targets.
        const Handle<CharacterBattle> targetBattler = targetCharaHndl ? targetCharaHndl->CharaBattle() : nullptr;
        const Handle<CharacterBattle> ownerBattler = m_Owner ? m_Owner->CharaBattle() : nullptr;
        // Party types are compared so that a hit on the owner's own side looks for its place among
        // the own characters instead of the skill's targets. An unknown target or owner counts as
        // the other side.
        const bool isOwnSide = targetBattler && ownerBattler && targetBattler->MyParty() && ownerBattler->MyParty() &&
                               targetBattler->MyParty()->PartyType() == ownerBattler->MyParty()->PartyType();
        std::vector<Handle<CharacterHandler>> listed;
        const auto posType = !isOwnSide      ? eSkillActionEffectPosType::SkillTarget_Tgt
                             : m_MyCharaList ? eSkillActionEffectPosType::SkillTarget_My
                                             : eSkillActionEffectPosType::Self;
        // The characters come back in the order of their positions, which lets the loop below pair
        // them by index.
        positions = GetEffectPos(posType, eSkillActionLocatorType::Body, {}, false, &listed);
        if (positions && targetCharaHndl) {
            for (size_t i = 0; i < listed.size() && i < positions->size(); ++i) {
                if (SameChara(listed[i], targetCharaHndl)) {
                    // Narrows the places down to the character that was hit; without this, a skill
                    // with three targets would play three effects for each single hit. A character
                    // that is not in the list leaves the places as they are.
                    positions = std::vector<Vector3>{(*positions)[i]};
                    break;
                }
            }
        }
    }
    if (!positions || positions->empty()) {
        return;
    }
    const Handle<Camera> camera = m_BattleSystem ? m_BattleSystem->MainCamera() : Handle<Camera>();
    // Taken by value, since the position is corrected in place for the camera and the list should
    // stay as it was found.
    for (Vector3 position : *positions) {
        if (!effectID.empty() && camera && EffectManager::Inst()) {
            int sortingOrder = SCENE_LINE_SORTING_ORDER;
            SkillActionUtility::CorrectEffectParam(*camera, effectID, position, sortingOrder);
            const Handle<EffectHandler> effect =
                EffectManager::Inst()->PlayUnManaged(effectID, position, CameraFacing(), OwnerTransform(), false,
                                                     WrapMode::ClampForever, sortingOrder, 1, true, 1);
            if (effect) {
                if (info.m_EffectType != eDmgEffectType::PL_All) {
                    effect->ApplyControllParam_Visible(ToInt(m_BaseElementType));
                }
                m_ActiveEffectList.push_back(effect);
                // The plain hit sound depends on the effect having started and on its type. The
                // sound for a critical or a hit kind further down depends on neither, so it is
                // heard even when the effect id is empty.
                if ((info.m_EffectType == eDmgEffectType::PL_Single || info.m_EffectType == eDmgEffectType::PL_All) &&
                    m_BattleSystem) {
                    m_BattleSystem->PlaySE(HitSound(info));
                }
            }
        }
        if (const auto sound = HitKindSound(isCriticalHit, registHit_Or_DefaultHit_Or_WeakHit);
            sound && m_BattleSystem) {
            m_BattleSystem->PlaySE(*sound);
        }
    }
}

// Common end point for shots and thrown weapons. Either can arrive after the play has stopped, and
// the check keeps such a late arrival from solving the command.
void SkillActionPlayer::OnArrivalProjectile(const std::string& callbackKey, Vector3,
                                            const Handle<CharacterHandler>& targetCharaHndl) {
    if (m_IsPlaying) {
        SolveCallback(callbackKey, targetCharaHndl, false);
    }
}

// Fills in the id for this owner, its weapon class, the element and the settings of the play.
// Without an owner or settings the id goes back unchanged, and missing character parameters count
// as id 0.
std::string SkillActionPlayer::ResolveEffectID(const std::string& effectID) const {
    if (!m_Owner || !m_SAG) {
        return effectID;
    }
    const Ref<CharacterParam>& param = m_Owner->CharaParam();
    const int charaID = param ? param->CharaID() : 0;
    const int viewCharaID = param ? param->ViewCharaID() : 0;
    return SkillActionUtility::ConvertEffectID(effectID, charaID, viewCharaID, m_BaseElementType,
                                               m_SAG->m_SettingClassType, m_Owner->GetWeaponClassAnimType(),
                                               m_SAG->m_SettingMotionID, m_SAG->m_SettingGrade);
}

// Offsets are scaled by the owner's world x scale alone, for both axes. An offset of (2, 1) at
// scale 1.5 becomes (3, 1.5, 0); without an owner node the scale is 1.
Vector3 SkillActionPlayer::ScaledOffset(Vector2 offset) const {
    const Handle<Node> owner = OwnerTransform();
    const float scale = owner ? owner->WorldScale().x : 1;
    return Vector3(offset.x, offset.y, 0) * scale;
}

// Turns an effect half round the y axis when the camera looks towards positive z. Otherwise, or
// without a camera, it stays unrotated.
Quaternion SkillActionPlayer::CameraFacing() const {
    const Handle<Camera> camera = m_BattleSystem ? m_BattleSystem->MainCamera() : Handle<Camera>();
    return camera && camera->GetNode()->Forward().z > 0 ? Quaternion::Euler({0, 180, 0}) : Quaternion();
}

Vector3 SkillActionPlayer::CharaPos(const Handle<CharacterHandler>& chara, eSkillActionLocatorType locatorType) const {
    if (!chara) {
        return {};
    }
    // Only locator value 0 reads the body locator of the animation. Other values, and characters
    // without an animation, use the position of the character's own node.
    if (ToInt(locatorType) == 0 && chara->CharaAnim()) {
        return chara->CharaAnim()->GetLocatorPos(CharacterAnim::eLocatorIndex::Body, false).position;
    }
    return chara->CacheTransform()->Position();
}

Vector3 SkillActionPlayer::GetPartyCenter(bool isTgt) const {
    // In a unique skill scene the locator stands in for both centres, whichever side was asked
    // for. If the scene has no such locator, the normal centres apply.
    if (m_BattleSystem && m_BattleSystem->IsInUniqueSkillScene()) {
        if (const Handle<Node> locator = m_BattleSystem->UniqueSkillLocator("LOC_TGT_1")) {
            return locator->Position();
        }
    }
    const Handle<CharacterBattle> battler = m_Owner ? m_Owner->CharaBattle() : nullptr;
    const bool isPlayer = battler && battler->MyParty() && battler->MyParty()->IsPlayerParty();
    // The sides are seen from the owner. For a player's owner the target centre is the enemy's and
    // its own centre the player's; for an enemy's owner it is the other way round. An owner
    // without a battler or party counts as an enemy.
    const Handle<Node>& center = (isTgt ? !isPlayer : isPlayer) ? m_PlayerPartyCenter : m_EnemyPartyCenter;
    return center ? center->Position() : Vector3();
}

// An empty optional means that the character list asked for is not set, while an empty vector
// means a position type that is not handled here. Callers that take the first position must rule
// out both.
std::optional<std::vector<Vector3>>
SkillActionPlayer::GetEffectPos(eSkillActionEffectPosType posType, eSkillActionLocatorType locatorType, Vector3 offset,
                                bool, std::vector<Handle<CharacterHandler>>* out_targetCharaHndls) const {
    using P = eSkillActionEffectPosType;
    // Wrapped as a list so that the owner and the two member lists can go through the same pointer
    // below.
    const CharaList self = m_Owner ? CharaList(std::vector{m_Owner}) : std::nullopt;
    const CharaList* charas = posType == P::Self                                               ? &self
                              : posType == P::SkillTarget_Tgt || posType == P::PartyCenter_Tgt ? &m_TgtCharaList
                              : posType == P::SkillTarget_My || posType == P::PartyCenter_My   ? &m_MyCharaList
                                                                                               : nullptr;
    if (!charas) {
        return std::vector<Vector3>{};
    }
    std::optional<std::vector<Vector3>> positions;
    if (posType == P::PartyCenter_Tgt || posType == P::PartyCenter_My) {
        // The centre is a single position and needs no character list, yet the out list still
        // receives the whole party if there is one. The two can therefore differ in length, and
        // pairing them by index holds only for the other types.
        positions = std::vector<Vector3>{GetPartyCenter(posType == P::PartyCenter_Tgt) + offset};
    } else if (*charas) {
        positions.emplace();
        for (const auto& chara : **charas) {
            positions->push_back(CharaPos(chara, locatorType) + offset);
        }
    }
    if (out_targetCharaHndls && *charas) {
        // Appends without clearing, so callers should pass an empty vector.
        out_targetCharaHndls->insert(out_targetCharaHndls->end(), (*charas)->begin(), (*charas)->end());
    }
    return positions;
}

Vector3 SkillActionPlayer::GetEffectProjectileStartPos(eSkillActionEffectProjectileStartPosType posType,
                                                       eSkillActionLocatorType locatorType, Vector3 offset) const {
    using P = eSkillActionEffectProjectileStartPosType;
    if (!m_Owner) {
        return {};
    }
    // A weapon start without an animation does not fall back to the owner's position; it ends at
    // the origin, without the offset.
    if ((posType == P::WeaponLeft || posType == P::WeaponRight) && m_Owner->CharaAnim()) {
        const eWeaponIndex weapon = posType == P::WeaponLeft ? eWeaponIndex::L : eWeaponIndex::R;
        return m_Owner->CharaAnim()->GetWeaponLocatorPos(weapon, ToInt(locatorType), false) + offset;
    }
    if (posType == P::Self) {
        return CharaPos(m_Owner, locatorType) + offset;
    }
    return {};
}

// Gives an empty handle without an owner or its animation, so callers have to check the result
// before using it as a parent.
Handle<Node> SkillActionPlayer::GetEffectAttachTo(eSkillActionEffectAttachTo attachTo,
                                                  eSkillActionLocatorType locatorType) const {
    if (!m_Owner || !m_Owner->CharaAnim()) {
        return {};
    }
    switch (attachTo) {
    case eSkillActionEffectAttachTo::WeaponLeft:
        return m_Owner->CharaAnim()->GetWeaponLocator(eWeaponIndex::L, ToInt(locatorType));
    case eSkillActionEffectAttachTo::WeaponRight:
        return m_Owner->CharaAnim()->GetWeaponLocator(eWeaponIndex::R, ToInt(locatorType));
    }
    // A value that names neither weapon, as from a newer asset, attaches to nothing.
    return {};
}

Handle<Node> SkillActionPlayer::GetTrailAttachTo(eSkillActionTrailAttachTo attachTo,
                                                 eSkillActionLocatorType locatorType) const {
    switch (attachTo) {
    case eSkillActionTrailAttachTo::WeaponLeft:
        return GetEffectAttachTo(eSkillActionEffectAttachTo::WeaponLeft, locatorType);
    case eSkillActionTrailAttachTo::WeaponRight:
        return GetEffectAttachTo(eSkillActionEffectAttachTo::WeaponRight, locatorType);
    }
    return {};
}

// A thrown weapon has one end point, so of several targets only the first is used. Where no
// character can be found the result is the origin, without the offset.
Vector3 SkillActionPlayer::GetWeaponThrowPos(eSkillActionWeaponThrowPosType posType,
                                             eSkillActionLocatorType locatorType, Vector3 offset) const {
    using P = eSkillActionWeaponThrowPosType;
    if (posType == P::PartyCenter_Tgt) {
        return GetPartyCenter(true) + offset;
    }
    Handle<CharacterHandler> chara;
    if (posType == P::Self) {
        chara = m_Owner;
    } else if (posType == P::SkillTarget_Tgt && m_TgtCharaList && !m_TgtCharaList->empty()) {
        chara = m_TgtCharaList->front();
    } else {
        return {};
    }
    return chara ? CharaPos(chara, locatorType) + offset : Vector3();
}

void SkillActionPlayer::UpdateEventEffectPlay_Exec(const SkillActionEvent_EffectPlay& ev) {
    const auto positions =
        GetEffectPos(ev.m_TargetPosType, ev.m_TargetPosLocatorType, ScaledOffset(ev.m_TargetPosOffset), false, nullptr);
    const Handle<Camera> camera = m_BattleSystem ? m_BattleSystem->MainCamera() : Handle<Camera>();
    if (!positions || !camera || !EffectManager::Inst()) {
        return;
    }
    const std::string effectID = ResolveEffectID(ev.m_EffectID);
    for (Vector3 position : *positions) {
        int sortingOrder = SCENE_LINE_SORTING_ORDER;
        SkillActionUtility::CorrectEffectParam(*camera, effectID, position, sortingOrder);
        // One effect is started for each position at the owner's display scale, whereas hit
        // effects use a fixed scale of 1. The handle is kept so that the player can still reach
        // the effect while it runs.
        const Handle<EffectHandler> effect =
            EffectManager::Inst()->PlayUnManaged(effectID, position, CameraFacing(), OwnerTransform(), false,
                                                 WrapMode::ClampForever, sortingOrder, 1, true, m_Owner->DispScale());
        if (effect) {
            m_ActiveEffectList.push_back(effect);
        }
    }
}

// Shared by the three shot events, which differ only in how the shot moves and whether it carries
// its targets. The body stays in this source file, so each event type used needs its own
// instantiation at the end.
template <class Event>
void SkillActionPlayer::LaunchProjectile(const Event& ev) {
    std::vector<Handle<CharacterHandler>> targets;
    const auto positions = GetEffectPos(ev.m_TargetPosType, ev.m_TargetPosLocatorType,
                                        ScaledOffset(ev.m_TargetPosOffset), false, &targets);
    const Handle<Camera> camera = m_BattleSystem ? m_BattleSystem->MainCamera() : Handle<Camera>();
    // Unlike a plain effect, a shot cannot do with an empty list, because the first position is
    // read as its end point below.
    if (!positions || positions->empty() || !camera) {
        return;
    }
    const std::string effectID = ResolveEffectID(ev.m_EffectID);
    // The start offset is used as it is, while the target offset above is scaled by the owner.
    Vector3 start = GetEffectProjectileStartPos(ev.m_StartPosType, ev.m_StartPosLocatorType,
                                                Vector3(ev.m_StartPosOffset.x, ev.m_StartPosOffset.y, 0));
    int sortingOrder = SCENE_LINE_SORTING_ORDER;
    SkillActionUtility::CorrectEffectParam(*camera, effectID, start, sortingOrder);
    std::vector<Vector3> ends = *positions;
    // The ends take the depth of the start, so the shot flies in one plane. This has to follow the
    // correction of the start, which may move it: with a corrected start z of -3, each end gets z
    // -3 as well.
    for (Vector3& end : ends) {
        end.z = start.z;
    }
    constexpr bool isPenetrate = std::is_same_v<Event, SkillActionEvent_EffectProjectile_Penetrate>;
    // Only a penetrating shot receives the character list, since it passes through several ends.
    // The others fly to the first position alone.
    auto projectile = std::make_unique<SkillActionProjectile>(
        ev.m_CallbackKey, effectID, sortingOrder, OwnerTransform(), isPenetrate ? CharaList(targets) : std::nullopt);
    // The callback holds a bare pointer to this player, so the shot must not outlive it; the
    // player owns the shot through its list. It is set before the movement starts so that no
    // arrival can go unheard.
    projectile->OnArrival = [this](const std::string& key, Vector3 position, const Handle<CharacterHandler>& target) {
        OnArrivalProjectile(key, position, target);
    };
    if constexpr (std::is_same_v<Event, SkillActionEvent_EffectProjectile_Straight>) {
        projectile->MoveStraight(false, start, ends.front(), ev.m_Speed);
    } else if constexpr (std::is_same_v<Event, SkillActionEvent_EffectProjectile_Parabola>) {
        // The flight time is given in frames and turned into seconds here.
        projectile->MoveParabola(false, start, ends.front(), ev.m_ArrivalFrame * FRAME_SEC, ev.m_GravityAccel);
    } else {
        projectile->MovePenetrate(false, start, ends, ev.m_Speed, ev.m_DelaySec, ev.m_AliveSec);
    }
    // A repeated id in one play is refused when the graphics are packed; should one come, the older shot goes.
    if (auto found = m_ProjectileEffectList.find(ev.m_UniqueID); found != m_ProjectileEffectList.end()) {
        found->second->Destroy();
    }
    m_ProjectileEffectList[ev.m_UniqueID] = std::move(projectile);
}

void SkillActionPlayer::UpdateEventEffectAttach_Exec(const SkillActionEvent_EffectAttach& ev) {
    const Handle<Node> parent = GetEffectAttachTo(ev.m_AttachTo, ev.m_AttachToLocatorType);
    const Handle<Camera> camera = m_BattleSystem ? m_BattleSystem->MainCamera() : Handle<Camera>();
    if (!parent || !camera || !EffectManager::Inst()) {
        return;
    }
    const std::string effectID = ResolveEffectID(ev.m_EffectID);
    // Only the z of this corrected position is used. The effect itself is placed by its offset
    // from the parent, and the z is stored for KeepAttachedEffectsFacing to hold.
    Vector3 line = parent->Position();
    int sortingOrder = SCENE_LINE_SORTING_ORDER;
    SkillActionUtility::CorrectEffectParam(*camera, effectID, line, sortingOrder);
    const Handle<EffectHandler> effect =
        EffectManager::Inst()->PlayUnManaged(effectID, Vector3(ev.m_PosOffset.x, ev.m_PosOffset.y, 0), CameraFacing(),
                                             parent, true, WrapMode::ClampForever, sortingOrder, 1, false, 1);
    if (!effect) {
        return;
    }
    m_AttachedEffectList[ev.m_UniqueID] = {effect, line.z, false};
    // Index 0 is the left weapon and 1 the right. Noting the id with the weapon lets its arrival
    // after a throw detach the effect.
    m_WeaponThrowDatas[ev.m_AttachTo == eSkillActionEffectAttachTo::WeaponLeft ? 0 : 1]
        .m_AttachedEffectUniqueIDs.push_back(ev.m_UniqueID);
}

// An attached effect would otherwise turn and shift in depth with the weapon, so its rotation and
// z are set again at each call. With the parent at (4, 2, 7) and a stored z of -1 it is placed at
// (4, 2, -1).
void SkillActionPlayer::KeepAttachedEffectsFacing() {
    for (auto& [id, attached] : m_AttachedEffectList) {
        if (attached.m_IsDetached || !attached.m_EffectHndl) {
            continue;
        }
        const Handle<Node> node = attached.m_EffectHndl->GetNode();
        node->SetRotation(CameraFacing());
        const Handle<Node> parent = node->Parent();
        const Vector3 at = parent ? parent->Position() : node->Position();
        node->SetPosition({at.x, at.y, attached.m_OriginalPosZ});
    }
}

// Moves the effect from the weapon to the owner's node, keeping its place in the world. The flag
// matters as much as the new parent: without it KeepAttachedEffectsFacing would pull the effect to
// the position of the owner's node.
void SkillActionPlayer::DetachEffect(int16_t uniqueID) {
    const auto found = m_AttachedEffectList.find(uniqueID);
    if (found == m_AttachedEffectList.end() || !found->second.m_EffectHndl) {
        return;
    }
    found->second.m_EffectHndl->GetNode()->SetParent(OwnerTransform(), Keep::World);
    found->second.m_IsDetached = true;
}

void SkillActionPlayer::UpdateEventTrailAttach_Exec(const SkillActionEvent_TrailAttach& ev) {
    const Handle<Node> parent = GetTrailAttachTo(ev.m_AttachTo, ev.m_AttachToLocatorType);
    if (!EffectManager::Inst()) {
        return;
    }
    const Handle<TrailHandler> trail = EffectManager::Inst()->BorrowTrail(
        ResolveEffectID(ev.m_EffectID), Vector3(ev.m_PosOffset.x, ev.m_PosOffset.y, 0), Quaternion(), parent, true,
        SCENE_LINE_SORTING_ORDER);
    if (!trail) {
        return;
    }
    // A trail takes its element after it has been borrowed, in addition to the element used for
    // its id.
    trail->Setup(m_BaseElementType);
    m_AttachedTrailList[ev.m_UniqueID] = trail;
    m_WeaponThrowDatas[ev.m_AttachTo == eSkillActionTrailAttachTo::WeaponLeft ? 0 : 1]
        .m_AttachedTrailUniqueIDs.push_back(ev.m_UniqueID);
}

// Needs no detached flag, because KeepAttachedEffectsFacing does not touch trails.
void SkillActionPlayer::DetachTrail(int16_t uniqueID) {
    const auto found = m_AttachedTrailList.find(uniqueID);
    if (found != m_AttachedTrailList.end() && found->second) {
        found->second->GetNode()->SetParent(OwnerTransform(), Keep::World);
    }
}

// Takes the weapon out of the hand and sends it along a parabola. What was attached to it travels
// along, and OnWeaponArrival finishes the throw.
void SkillActionPlayer::UpdateEventWeaponThrow_Exec(const SkillActionEvent_WeaponThrow_Parabola& ev) {
    const int i = ev.m_IsLeftWeapon ? 0 : 1;
    const Ref<CharacterAnim>& anim = m_Owner->CharaAnim();
    if (!anim || !HasIndex(anim->WeaponModelSets(), i) || !anim->WeaponModelSets()[i]) {
        return;
    }
    WeaponThrowData& data = m_WeaponThrowDatas[i];
    const Handle<Node> weapon = anim->WeaponModelSets()[i]->m_Obj;
    if (!weapon) {
        return;
    }
    data.m_RotationTarget = weapon;
    // Must be read before the weapon gets its new parent below, or it would be the owner's node
    // instead of the one the weapon hung on.
    data.m_RotationSource = weapon->Parent();
    data.m_RotationLinkAnim = ev.m_IsRotationLinkAnim;
    data.m_IsAutoDetachOnArrival = ev.m_IsAutoDetachOnArrival;
    // Frees the weapon from the moving hand, so that only the parabola drives it, without a jump
    // at the moment of release.
    weapon->SetParent(Handle<Node>(m_Owner->CacheTransform()), Keep::World);
    const Handle<Node> hand = anim->GetHandTransform(ev.m_IsLeftWeapon);
    const Vector3 target =
        GetWeaponThrowPos(ev.m_TargetPosType, ev.m_TargetPosLocatorType, ScaledOffset(ev.m_TargetPosOffset));
    Vector3 start = hand ? hand->Position() : weapon->Position();
    // The start takes the depth of the target, the reverse of a shot, where the ends take that of
    // the start.
    start.z = target.z;
    data.m_Movement = std::make_unique<SkillActionMovementParabola>(weapon, false, start, target,
                                                                    ev.m_ArrivalFrame * FRAME_SEC, ev.m_GravityAccel);
    data.m_Movement->Play();
    data.m_CallbackKey = ev.m_CallbackKey;
}

// Ends a throw: first the attached graphics are let go, then the callback solves its hits, and
// last the movement is dropped.
void SkillActionPlayer::OnWeaponArrival(WeaponThrowData& data) {
    if (data.m_IsAutoDetachOnArrival) {
        for (const int16_t id : data.m_AttachedEffectUniqueIDs) {
            DetachEffect(id);
        }
        for (const int16_t id : data.m_AttachedTrailUniqueIDs) {
            DetachTrail(id);
        }
        // The ids are forgotten once detached, so a second throw of the same weapon handles only
        // what was attached since. Without automatic detaching they stay noted.
        data.m_AttachedEffectUniqueIDs.clear();
        data.m_AttachedTrailUniqueIDs.clear();
    }
    if (!data.m_CallbackKey.empty()) {
        // The weapon knows no single character it has hit, so the callback gets an empty target.
        OnArrivalProjectile(data.m_CallbackKey, {}, {});
    }
    data.m_Movement.reset();
}

void SkillActionPlayer::UpdateEventWeaponVisible_Exec(const SkillActionEvent_WeaponVisible& ev) {
    const eWeaponIndex weapon = ev.m_IsLeftWeapon ? eWeaponIndex::L : eWeaponIndex::R;
    m_Owner->SetEnableRenderWeapon(weapon, ev.m_IsVisible);
    if (ev.m_IsPosReset && m_Owner->CharaAnim()) {
        m_Owner->CharaAnim()->ReAttachWeapon(weapon);
    }
}

void SkillActionPlayer::UpdateEventWeaponReset_Exec() {
    for (const eWeaponIndex weapon : {eWeaponIndex::L, eWeaponIndex::R}) {
        if (m_Owner->CharaAnim()) {
            m_Owner->CharaAnim()->ReAttachWeapon(weapon);
        }
        // The index of the weapon must match the 0 for left and 1 for right used when throwing.
        WeaponThrowData& data = m_WeaponThrowDatas[ToInt(weapon)];
        // Only a movement that has come to rest is dropped here; one still moving is kept.
        if (data.m_Movement && !data.m_Movement->IsMoving()) {
            data.m_Movement.reset();
        }
    }
    m_Owner->RevertDefaultEnableRenderWeapon();
}

void SkillActionPlayer::UpdateEventPlayVoice_Exec(const SkillActionEvent_PlayVoice& ev) {
    // A named cue goes ahead of the skill's own voice and is played for any kind of owner.
    if (!ev.m_VoiceCueName.empty()) {
        m_Owner->PlayVoice(ev.m_VoiceCueName, 1);
        return;
    }
    // Only an owner whose resource says it is a player character speaks the skill's voice; one without a resource is
    // not known to be one, and stays silent as an enemy does.
    const Ref<CharacterResource>& resource = m_Owner->CharaResource();
    const bool isPlayer = resource && resource->ResourceType() == eCharaResourceType::Player;
    if (isPlayer && m_Command && m_BattleSystem) {
        m_BattleSystem->PlaySkillVoice(m_Owner, *m_Command);
    }
}

// These make the bodies available to callers in other source files. A new shot event needs a line
// here and its own branch in LaunchProjectile, where an unknown type would be taken for a
// penetrating shot.
template void SkillActionPlayer::LaunchProjectile(const SkillActionEvent_EffectProjectile_Straight&);
template void SkillActionPlayer::LaunchProjectile(const SkillActionEvent_EffectProjectile_Parabola&);
template void SkillActionPlayer::LaunchProjectile(const SkillActionEvent_EffectProjectile_Penetrate&);
