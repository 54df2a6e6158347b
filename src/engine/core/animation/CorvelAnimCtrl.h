#pragma once

#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "platform/animation/ClipPlayer.h"

class ClipState;

/// One clip on one model.
struct ClipTargetHandler {
    Handle<CorvelAnimClipHolder> m_Clip;
    Handle<CsbHandler> m_Target;
    // The holder's clips, which go on playing when its bundle is unloaded.
    Ref<AnimationClip> m_JointClip;
    Ref<CabHandler> m_KeyframeClip;
    /// Where the joint clip's state was last found in its player, which is asked for it every frame.
    mutable ClipPlayer::StateHint m_JointStateHint;
};

/// All that plays under one name.
struct ReferenceAnimHandler {
    int CalcNumOfCabAnimNode() const;

    std::string m_ClipName;
    /// The longest of its clips, in seconds.
    float m_AnimationTime = 0;
    std::vector<ClipTargetHandler> m_ClipTargetHandlerList;
};

/// Plays the named clips of one or more models as one: Open, AddClip for each, Close, then Play. It keeps the time
/// itself, so that the joints' clips and the keyframe clips stay in step.
class CorvelAnimCtrl : public Component {
    COMPONENT(CorvelAnimCtrl, Component);

public:
    enum ePlayState { ePlayState_Invalid = -1, ePlayState_Play, ePlayState_Pause, ePlaySteta_Manual };

    void Init();
    void Open();
    /// Under the text between the first and the second "@" of the clip's name. False when either is none.
    bool AddClip(const Handle<CsbHandler>& targetMsb, const Handle<CorvelAnimClipHolder>& clipHolder);
    void Close();

    /// Only the joints are cross-faded. After its end Once shows the first frame, and ClampForever the last.
    void Play(std::string_view clipName, float blendSec = 0, WrapMode wrap = WrapMode::Loop);
    void Pause();
    /// Poses the models at that time of the current clip. In manual mode nothing else does.
    void UpdateAnimation(float sec);

    ePlayState GetPlayState() const { return m_bManualUpdate ? ePlaySteta_Manual : m_PlayState; }
    void EnableManualUpdate(bool manual) { m_bManualUpdate = manual; }
    void SetAnimationPlaySpeed(float spd) { m_AnimationPlaySpeed = spd; }
    /// Empty for an unknown name.
    Ref<ReferenceAnimHandler> GetReferenceAnimHandler(std::string_view clipName) const;

    bool m_bManualUpdate = false;
    /// Each frame advances by one fixed step, whatever the frame time and the speed.
    bool m_bFixedDeltaTime = false;
    float m_AnimationPlaySpeed = 1;
    float m_AnimationPlayTime = 0;
    /// From 0 to 1 after wrapping; below 0 from Play to the first pose.
    float m_NormalizedPlayTime = 0;
    WrapMode m_WrapMode = WrapMode::Loop;
    std::vector<Ref<ReferenceAnimHandler>> m_ReferenceAnimHandlerList;

private:
    void Update() override;
    void LateUpdate() override;
    void BindTargets();
    void NotifyEvents(ClipTargetHandler record);

    float m_OldNormalizedPlayTime = 0;
    ePlayState m_PlayState = ePlayState_Invalid;
    /// One for each node of the current clip, record by record.
    std::vector<TargetInstance> m_TargetInstanceCache;
    Ref<ReferenceAnimHandler> m_CurAnim;
};
