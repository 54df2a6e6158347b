/*
 * Declares a component whose progress is held in one step value: Play sets it, Update moves it on,
 * and callers poll it through the small query methods.
 */
#pragma once

class ABResourceLoader;
class ABResourceObjectHandler;
class AdjustOrthographicCamera;
class Camera;
class CorvelAnimCtrl;
class CsbHandler;
class SpriteHandler;
class Texture;

/// The support character's entrance: its picture on a model of its own, on a camera of its own. Bundle and picture
/// load at each preparation, behind the loading screen.
class BattleFriendCutIn : public Component {
    COMPONENT(BattleFriendCutIn, Component);

public:
    // The usual path is Prepare, Prepare_Wait, Play, Play_Wait, None. Prepare_Error is left only
    // by another Play, or by SetStep.
    enum class eStep { None = -1, Prepare, Prepare_Wait, Prepare_Error, Play, Play_Wait };

    static constexpr const char* LAYER_MASK = "Graphic2D";
    static constexpr const char* OBJ_CHARA_ILLUST = "chara";
    static constexpr const char* PLAY_KEY = "Take 001";
    static constexpr const char* RESOURCE_PATH = "battle/friendcutin/friendcutin.cuast";
    static constexpr const char* OBJ_MODEL_PATH = "FriendCutIn";
    static constexpr const char* OBJ_ANIM_PATH = "CorvelAC_FriendCutIn@Take 001";
    static constexpr float ORTHOGRAPHIC_SIZE = 3.75f;

    void Play(int charaID);
    // Also true before the first Play. It stays false after a failed preparation, so a waiting
    // caller must ask IsPrepareError too.
    bool IsCompletePlay() const { return m_Step == eStep::None; }
    bool IsPrepareError() const { return m_Step == eStep::Prepare_Error; }
    bool IsPlaying() const;
    void SetStep(eStep step) { m_Step = step; }
    void Destroy();

private:
    void OnStart() override;
    void OnDestroy() override { Destroy(); }
    void Update() override;
    void UpdatePrepareWait();
    void ApplyTexture();
    void EnableCamera(bool isEnabled);
    void CloseLoading();

    Handle<Camera> m_Camera;
    Handle<AdjustOrthographicCamera> m_AdjustOrthographicCamera;
    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    eStep m_Step = eStep::None;
    // True from the end of a successful preparation until Destroy.
    bool m_IsDonePrepare = false;
    std::unique_ptr<ABResourceLoader> m_Loader;
    Ref<ABResourceObjectHandler> m_LoadingHndl;
    // Held across plays and unloaded in Destroy.
    Ref<SpriteHandler> m_SpriteHndl;
    Handle<Node> m_BaseTransform;
    Handle<CsbHandler> m_CsbHndl;
    Handle<Node> m_BodyObj;
    Ref<Texture> m_Texture;
    int m_CharaID = -1;
    // Remembers that this component opened the loading screen and still owes it a close.
    bool m_IsOpenedLoading = false;
};
