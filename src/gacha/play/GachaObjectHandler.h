#pragma once

#include "engine/core/model/CsbHndlWrapper.h"

class Camera;
class ClipPlayer;
class CorvelAnimClipHolder;
class CorvelAnimCtrl;
class CorvelAnimEventNotifier;
struct CabAnimEvent;
enum class eClassType;

/// The summoning model of the play scene: its clips by kind, the magic circle of a class at each of its three levels,
/// fades and tints of its pieces but the background, its camera, and the screen fades that its clips ask for.
class GachaObjectHandler : public Component {
    COMPONENT(GachaObjectHandler, Component);

public:
    enum class eAnimType {
        Start,
        Branch_lv1,
        Branch_lv1_loop,
        Branch_lv2,
        Branch_lv2_loop,
        Branch_lv3,
        Branch_lv3_cutIn_loop,
        Branch_lv3_loop,
        Num
    };
    enum class eAnimEvent { FadeOut = 1 };

    static constexpr int LV_NUM = 3;
    static constexpr int CLASS_NUM = 5;
    /// The circles' locators, by class and level.
    static const std::array<std::array<const char*, LV_NUM>, CLASS_NUM> MAGIC_CIRCLE_PATHS;
    /// The piece that fades and tints leave alone.
    static constexpr const char* BG_OBJ_NAME = "gacha_com_bg_rgb";
    static const std::array<const char*, static_cast<size_t>(eAnimType::Num)> ANIM_KEYS;

    /// Binds the model found below this node by its resource name; without it the handler stays unbound.
    void Setup(const std::string& resourceName, const std::vector<Handle<CorvelAnimClipHolder>>& clipHolders);
    void Destroy();
    void AttachCamera(const Handle<Camera>& camera);
    void DetachCamera();
    void ResetCamera();
    void SetMagicCircle(eClassType classType);
    std::array<Handle<Node>, LV_NUM> GetMagicCircleObject(eClassType classType) const;
    void Play(eAnimType animType, float blendSec);
    void Pause();
    bool IsPlaying() const;
    void ResetMeshVisibility();
    void KillParticle();
    void Fade(float startAlpha, float endAlpha, float sec);
    /// Multiplies the working alpha of every piece but the background.
    void SetMeshAlpha(float a);
    void SetMeshColor(const Color& color);
    void ResetMeshColor();
    float GetCurrentAnimationEndTime(eAnimType animType) const;
    float GetCurrentAnimationNowTime() const;
    bool IsBound() const { return static_cast<bool>(m_CorvelAnimCtrl); }

private:
    void Update() override;
    void OnDestroy() override;
    void OnCorvelAnimEvent(const CabAnimEvent& ev);
    template <class Visit>
    void ForEachPiece(Visit visit);

    Handle<Node> m_BaseTransform;
    Handle<ClipPlayer> m_Anim;
    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    Handle<CorvelAnimEventNotifier> m_CorvelAnimEvNotify;
    Handle<CsbHandler> m_CsbHndl;
    float m_StartAlpha = 0;
    float m_EndAlpha = 0;
    float m_FadeTime = 0;
    float m_FadeTimer = 0;
    bool m_IsUpdateMeshColor = false;
};
