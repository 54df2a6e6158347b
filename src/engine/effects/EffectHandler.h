#pragma once

#include "engine/effects/EffectControllParam.h"
#include "engine/effects/EffectHandlerBase.h"
#include "platform/animation/AnimationClip.h"

class CorvelAnimClipHolder;
class CorvelAnimCtrl;
class CsbHandler;

/// One instance of an effect: a model, its particle emitters and one clip.
class EffectHandler : public EffectHandlerBase {
    COMPONENT(EffectHandler, EffectHandlerBase);

public:
    static constexpr std::string_view PLAY_KEY = "Take 001";

    /// Once, when the instance is made.
    void Setup();
    /// From the beginning, and without any particle of an earlier use. With no parent it stays where it hangs.
    void Play(Vector3 position, Quaternion rotation, Vector3 localScale, const Handle<Node>& parent,
              bool isLocalPosition, WrapMode wrapMode, float animationPlaySpeed);
    /// While the clip runs or any particle lives.
    bool IsPlaying() const;
    float GetPlayingSec() const;
    float GetMaxSec() const;
    /// Loop for an effect that goes on until it is stopped, ClampForever for one that plays once.
    WrapMode GetWrapMode() const;
    const Handle<CorvelAnimCtrl>& GetAnimCtrl() const { return m_CorvelAnimCtrl; }
    const Handle<CsbHandler>& GetCsbHandler() const { return m_CsbHndl; }

    void OnDestroyToCache() override;
    void EmitterKill();
    /// Pauses the clip and ends the emission. Particles that are out live on.
    void Stop();
    /// Stops, and fades the meshes away.
    void DisableOtherThanParticles(float fadeSec);

    void SetSortingOrder(int sortingOrder);
    void SetLayer(int layerNo, bool needSetChildrens = true);
    void SetScale(float scale) { SetScale(Vector3::One() * scale); }
    void SetScale(Vector3 scale) { GetNode()->SetLocalScale(scale); }
    /// Multiplies the scale of every later Play.
    void SetDispScale(float scale) { m_dispRate = scale; }

    void SetMeshColor(Color color);
    void SetMeshColorA(float a);
    float CurrentAlpha() const { return m_CurrentAlpha; }
    void ResetMeshColor();
    void ChangeMeshColor(Color startColor, Color endColor, float sec);
    /// Lowers the alpha from 1 to 0. Unless cancelled at its end, a fade holds its last alpha against the clip.
    void FadeIn(float sec, bool isCancelOnFadeComplete);
    /// Raises the alpha from 0 to 1.
    void FadeOut(float sec, bool isCancelOnFadeComplete);

    void ApplyControllParam_Visible(int index);
    void ApplyControllParam_Color(int index);

private:
    enum class eFadeType { ChangeColor = -1, AlphaDown, AlphaUp };

    void LateUpdate() override;
    /// Ahead of the model, which pushes its colours out in the same phase.
    int ExecutionOrder() const override { return -1; }
    void BeginFade(eFadeType type, float sec, bool isCancelOnFadeComplete);

    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    Handle<CorvelAnimClipHolder> m_CorvelAnimClipHolder;
    Handle<CsbHandler> m_CsbHndl;
    std::optional<EffectControllParam_Visible> m_ControllParam_Visible;
    std::optional<EffectControllParam_Color> m_ControllParam_Color;
    Color m_StartColor;
    Color m_EndColor;
    float m_MeshColorTime = 0;
    float m_MeshColorTimer = 0;
    /// The last alpha given to the meshes alone.
    float m_CurrentAlpha = 1;
    bool m_IsUpdateMeshColor = false;
    bool m_IsCancelOnFadeComplete = false;
    eFadeType m_FadeType = eFadeType::ChangeColor;
    float m_dispRate = 1;
};
