#pragma once

// The MixWpnUpgradeEffectScene family: MixWpnUpgradeEffectScene and MixWpnCreateEffectScene.

class ABResourceLoader;
class ABResourceObjectHandler;
class CorvelAnimCtrl;
class CsbHandler;

/// The workshop's result effect: a model from a bundle of its own, kept hidden and played once over the interface
/// each time an operation has succeeded. One preparation serves any number of plays.
class MixWpnUpgradeEffectScene : public Component {
    COMPONENT(MixWpnUpgradeEffectScene, Component);

public:
    enum class eStep { None = -1, Prepare_Wait, Prepare_Error, Wait, Play_Wait };

    static constexpr const char* LAYER_MASK = "UI";
    static constexpr const char* PLAY_KEY = "Take 001";
    static constexpr const char* RESOURCE_PATH = "mix/mix_wpnupgrade.cuast";
    static constexpr const char* OBJ_MODEL_PATH = "Mix_WpnUpgrade";
    static constexpr const char* OBJ_ANIM_PATH = "CorvelAC_Mix_WpnUpgrade@Take 001";
    /// The model's pieces are authored in hundredths of the screen's pixels.
    static constexpr float MODEL_SCALE = 100;

    MixWpnUpgradeEffectScene();
    ~MixWpnUpgradeEffectScene() override;

    /// Ignored once prepared.
    void Prepare(int sortingOrder);
    bool IsCompletePrepare() const { return m_IsDonePrepare; }
    bool IsPrepareError() const { return m_Step == eStep::Prepare_Error; }
    /// Ignored before the preparation has completed.
    void Play();
    bool IsPlaying() const;
    bool IsCompletePlay() const { return m_Step == eStep::None; }
    /// Prepared, or never to be: an effect whose bundle failed is left out, and the screens go on to their result.
    bool IsReadyOrFailed() const { return IsCompletePrepare() || IsPrepareError(); }
    bool IsOverOrFailed() const { return IsCompletePlay() || IsPrepareError(); }
    void SetStep(eStep step) { m_Step = step; }
    eStep Step() const { return m_Step; }
    /// Forgets the model; the objects go with the screen.
    void Destroy();

    Vector3 Scale() const { return m_Scale; }
    void SetScale(Vector3 scale) { m_Scale = scale; }

protected:
    virtual const char* ResourcePath() const { return RESOURCE_PATH; }
    virtual const char* ModelPath() const { return OBJ_MODEL_PATH; }
    virtual const char* AnimPath() const { return OBJ_ANIM_PATH; }
    /// The scale the model shows at, before MODEL_SCALE.
    virtual Vector3 PlayScale() const { return m_Scale; }

private:
    void Update() override;
    void UpdatePrepareWait();
    void CreateModel();

    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    eStep m_Step = eStep::None;
    bool m_IsDonePrepare = false;
    std::unique_ptr<ABResourceLoader> m_Loader;
    Ref<ABResourceObjectHandler> m_LoadingHndl;
    Handle<Node> m_BaseTransform;
    Handle<CsbHandler> m_CsbHndl;
    Handle<Node> m_BodyObj;
    int m_SortingOrder = 0;
    Vector3 m_Scale{1, 1, 1};
};

/// The making's effect: the same behaviour from its own bundle, always at its natural size.
class MixWpnCreateEffectScene : public MixWpnUpgradeEffectScene {
    COMPONENT(MixWpnCreateEffectScene, MixWpnUpgradeEffectScene);

public:
    static constexpr const char* RESOURCE_PATH = "mix/mix_wpncreate.cuast";
    static constexpr const char* OBJ_MODEL_PATH = "Mix_WpnCreate";
    static constexpr const char* OBJ_ANIM_PATH = "CorvelAC_Mix_WpnCreate@Take 001";

private:
    const char* ResourcePath() const override { return RESOURCE_PATH; }
    const char* ModelPath() const override { return OBJ_MODEL_PATH; }
    const char* AnimPath() const override { return OBJ_ANIM_PATH; }
    Vector3 PlayScale() const override { return {1, 1, 1}; }
};
