#pragma once

#include "assets/sound/SoundIds.h"
#include "battle/BattlerMap.h"
#include "battle/action/BattleCamera.h"
#include "battle/action/SkillActionEffectSet.h"
#include "battle/action/SkillActionGraphics.h"
#include "battle/action/SkillActionMovement.h"
#include "battle/action/SkillActionPlan.h"
#include "battle/action/SkillActionProjectile.h"
#include "battle/battler/CharacterBattle.h"
#include "platform/animation/AnimationClip.h"
#include "platform/scene/Component.h"

#include <map>
#include <set>

class BattleCommandData;
class SkillActionBattle;
class TrailHandler;

/// Plays one command from its plan and graphics on a clock of 30 frames a second that follows the actor's animation,
/// firing each event once when its frame comes, and queues the result pop-ups of every target.
class SkillActionPlayer : public Component {
    COMPONENT(SkillActionPlayer, Component);

public:
    struct AttachedEffectData {
        Handle<EffectHandler> m_EffectHndl;
        /// The depth the effect keeps while it rides on its weapon.
        float m_OriginalPosZ = 0;
        bool m_IsDetached = false;
        void Clear() { *this = {}; }
    };

    struct WeaponThrowData {
        std::unique_ptr<SkillActionMovementParabola> m_Movement;
        std::string m_CallbackKey;
        bool m_RotationLinkAnim = false;
        /// The weapon, and the hand it left.
        Handle<Node> m_RotationTarget;
        Handle<Node> m_RotationSource;
        bool m_IsAutoDetachOnArrival = false;
        std::vector<int16_t> m_AttachedEffectUniqueIDs;
        std::vector<int16_t> m_AttachedTrailUniqueIDs;
        void Clear() { *this = {}; }
    };

    /// What the actor's animation reports: seconds played, its length and its wrap mode.
    using RefAnimTime = CharacterBattle::RefAnimTime;
    using GetRefAnimTimeDelegate = std::function<RefAnimTime()>;
    using CharaList = std::optional<std::vector<Handle<CharacterHandler>>>;

    /// Seconds of one frame of the clock.
    static constexpr float FRAME_SEC = 0.033333335f;

    void Setup(SkillActionBattle* battleSystem);
    bool Play(const SkillActionPlan* sap, const SkillActionGraphics* sag, const Handle<CharacterHandler>& owner,
              Ref<BattleCommandData> command, CharaList tgtCharaList, CharaList myCharaList,
              GetRefAnimTimeDelegate getRefAnimTimeCallback);
    bool IsPlaying() const { return m_IsPlaying; }
    int PlayingKeyFrame() const { return m_PlayingKeyFrame; }
    Handle<Node> OwnerTransform() const;
    void ClearGetRefAnimTimeCallback() { GetRefAnimTimeCallback = nullptr; }
    /// The battler's word for it, when its action animation has ended.
    void ClearRefAnimTime() { ClearGetRefAnimTimeCallback(); }
    /// Solves the rest of the play at once.
    void Skip();
    void Destroy();

    // The result pop-ups, one after another for each target.
    void UpdateEffectSet();
    void StackEffectSetDictionary(const Ref<SkillActionEffectSet>& effectSet);
    bool IsRemainStackEffectSet() const { return !m_StackEffectSets.Empty(); }
    bool IsPlayingEffect() const;

    void OnGUIDraw() {}

    // What the events do; the late pass calls them.
    void UpdateEventSolve_Exec(const SkillActionEvent_Solve& ev, const Handle<CharacterHandler>& targetCharaHndl,
                               bool isSolveOnSkip);
    void UpdateEventDamageAnim_Exec(const SkillActionEvent_DamageAnim& ev,
                                    const Handle<CharacterHandler>& targetCharaHndl);
    void UpdateEventDamageEffect_Exec(const SkillActionEvent_DamageEffect& ev,
                                      const Handle<CharacterHandler>& targetCharaHndl);
    void PlayDamageEffect(const SkillActionInfo_DamageEffect& info, const Handle<CharacterHandler>& targetCharaHndl,
                          bool isCriticalHit, int registHit_Or_DefaultHit_Or_WeakHit);
    void OnArrivalProjectile(const std::string& callbackKey, Vector3 arrivalPos,
                             const Handle<CharacterHandler>& targetCharaHndl);

    // Where the graphics go.
    Vector3 GetPartyCenter(bool isTgt) const;
    std::optional<std::vector<Vector3>> GetEffectPos(eSkillActionEffectPosType posType,
                                                     eSkillActionLocatorType locatorType, Vector3 offset,
                                                     bool isLocalPos,
                                                     std::vector<Handle<CharacterHandler>>* out_targetCharaHndls) const;
    Vector3 GetEffectProjectileStartPos(eSkillActionEffectProjectileStartPosType posType,
                                        eSkillActionLocatorType locatorType, Vector3 offset) const;
    Handle<Node> GetEffectAttachTo(eSkillActionEffectAttachTo attachTo, eSkillActionLocatorType locatorType) const;
    Handle<Node> GetTrailAttachTo(eSkillActionTrailAttachTo attachTo, eSkillActionLocatorType locatorType) const;
    Vector3 GetWeaponThrowPos(eSkillActionWeaponThrowPosType posType, eSkillActionLocatorType locatorType,
                              Vector3 offset) const;
    void DetachEffect(int16_t uniqueID);
    void DetachTrail(int16_t uniqueID);

    const std::map<int16_t, std::unique_ptr<SkillActionProjectile>>& Projectiles() const {
        return m_ProjectileEffectList;
    }
    const std::vector<Handle<EffectHandler>>& ActiveEffects() const { return m_ActiveEffectList; }

    /// The sound of a hit effect, and the sound of how the hit landed.
    static eSoundSeListDB HitSound(const SkillActionInfo_DamageEffect& info);
    static std::optional<eSoundSeListDB> HitKindSound(bool isCritical, int hitKind);
    static BattleCamera::eShakeType HitShake(int hitKind);

    GetRefAnimTimeDelegate GetRefAnimTimeCallback;

private:
    void LateUpdate() override;
    void AdvanceClock();
    void DarkenForSkill();
    /// Fires the events of one kind whose frame lies in this update's window.
    template <class Event, class Fire>
    void FireWindow(eSkillActionEventType kind, const std::vector<Event>& events, Fire fire);
    void FireEvents();
    void UpdateWeaponThrows();
    void ReturnEndedEffects();
    void KeepAttachedEffectsFacing();
    void UpdatePlayingStatus();
    bool HasWaitingEvent() const;
    void SolveCallback(const std::string& callbackKey, const Handle<CharacterHandler>& target, bool isSkip);

    // The graphics events.
    void UpdateEventEffectPlay_Exec(const SkillActionEvent_EffectPlay& ev);
    template <class Event>
    void LaunchProjectile(const Event& ev);
    void UpdateEventEffectAttach_Exec(const SkillActionEvent_EffectAttach& ev);
    void UpdateEventTrailAttach_Exec(const SkillActionEvent_TrailAttach& ev);
    void UpdateEventWeaponThrow_Exec(const SkillActionEvent_WeaponThrow_Parabola& ev);
    void UpdateEventWeaponVisible_Exec(const SkillActionEvent_WeaponVisible& ev);
    void UpdateEventWeaponReset_Exec();
    void UpdateEventPlayVoice_Exec(const SkillActionEvent_PlayVoice& ev);
    void OnWeaponArrival(WeaponThrowData& data);

    std::string ResolveEffectID(const std::string& effectID) const;
    Vector3 ScaledOffset(Vector2 offset) const;
    Quaternion CameraFacing() const;
    Vector3 CharaPos(const Handle<CharacterHandler>& chara, eSkillActionLocatorType locatorType) const;

    const SkillActionPlan* m_SAP = nullptr;
    const SkillActionGraphics* m_SAG = nullptr;
    Handle<CharacterHandler> m_Owner;
    Ref<BattleCommandData> m_Command;
    CharaList m_TgtCharaList;
    CharaList m_MyCharaList;
    SkillActionBattle* m_BattleSystem = nullptr;
    Handle<Node> m_PlayerPartyCenter;
    Handle<Node> m_EnemyPartyCenter;
    std::vector<Handle<EffectHandler>> m_ActiveEffectList;
    std::map<int16_t, AttachedEffectData> m_AttachedEffectList;
    std::map<int16_t, Handle<TrailHandler>> m_AttachedTrailList;
    std::map<int16_t, std::unique_ptr<SkillActionProjectile>> m_ProjectileEffectList;
    std::array<WeaponThrowData, 2> m_WeaponThrowDatas;
    BattlerMap<std::vector<Ref<SkillActionEffectSet>>> m_StackEffectSets;
    BattlerMap<Ref<SkillActionEffectSet>> m_PlayingEffectSets;
    eElementType m_BaseElementType = eElementType::None;
    bool m_IsOverRefAnimTime = false;
    /// Seconds since the play began.
    float m_PlayingSec = 0;
    /// Frames of the clock after this update and after the one before.
    int m_PlayingKeyFrame = 0;
    int m_PlayingKeyFrameOld = 0;
    /// By event kind, the first event not yet fired.
    std::array<int, ToInt(eSkillActionEventType::Num)> m_CurrentDataIndices{};
    /// Callbacks that have run, by key and target name.
    std::set<std::string> m_CallbackEnd;
    bool m_IsPlaying = false;
};
