#pragma once

#include "assets/sound/SoundSeRequest.h"
#include "growth/effect/GrowthEffectHandler.h"

class ABResourceLoader;
class ABResourceObjectHandler;
class CharaDetailUI;
class SpriteHandler;
class UserCharacterData;

/// The 3D effect that follows one kind of growth, over the detail screen: Prepare, Play once prepared, and Update in
/// every frame. A touch during the effect jumps to its loop, one during the loop fades it out, and one during the
/// fade ends it at once.
class GrowthEffectScene : public Tracked {
public:
    /// How long the model fades out after the last touch.
    static constexpr float FADE_OUT_SEC = 0.3f;

    virtual ~GrowthEffectScene() = default;

    /// Always accepts.
    bool Prepare(const Handle<Node>& parentTransform = {}, Vector3 position = {});
    bool IsCompletePrepare() const { return m_PrepareStep == ePrepareStep::End; }
    bool IsPrepareError() const { return m_PrepareStep == ePrepareStep::Prepare_Error; }
    bool IsPlaying() const { return m_MainStep != eMainStep::End; }
    void Update();
    void Skip();
    void DetectTouch() { m_DetectTouch = true; }
    bool Destroy();
    void PlayVoice();
    virtual eSoundVoiceListDB GetPlayInVoiceCueID() const = 0;

protected:
    enum class eMode { None = -1, Prepare, UpdateMain, Destroy };
    enum class ePrepareStep { None = -1, Prepare, Prepare_Wait, End, Prepare_Error };
    enum class eMainStep { None = -1, Play, Play_Wait, End };
    using eAnimType = GrowthEffectHandler::eAnimType;

    /// Begins the handler's effect and the sounds that go with it, then the main loop.
    void BeginPlay(Ref<UserCharacterData> userCharacterData);

    virtual const char* ResourcePath() const = 0;
    virtual const char* ObjectPath() const = 0;
    virtual std::vector<SoundSeRequest*> SeRequests() = 0;
    virtual void TakeHandler(const Handle<Node>& effect) = 0;
    virtual GrowthEffectHandler* Handler() const = 0;
    /// Connects the handler once it exists; `isFirst` on the preparation that made the model.
    virtual void ConnectHandler(bool isFirst) = 0;
    virtual void PlayHandler() = 0;
    /// Jumps the handler from its effect to its loop.
    virtual void SkipHandler() = 0;
    virtual void OnPrepare() {}
    virtual void OnStartLoading() {}
    /// True while what the kind needs besides the model is missing, or still loading.
    virtual bool IsMissingExtra() const { return false; }
    virtual bool IsLoadingExtra() const { return false; }
    virtual void OnDestroy() {}

    eMode m_Mode = eMode::None;
    bool m_IsDonePrepareFirst = false;
    Ref<ABResourceLoader> m_Loader;
    Ref<ABResourceObjectHandler> m_LoadingHndl;
    Handle<Node> m_EffectGO;
    Handle<Node> m_ParentTransform;
    Vector3 m_Position;
    Ref<UserCharacterData> m_UserCharacterData;
    ePrepareStep m_PrepareStep = ePrepareStep::None;
    eMainStep m_MainStep = eMainStep::None;
    bool m_DetectTouch = false;
    int m_RequestVoiceID = -1;

private:
    void UpdatePrepare();
    void UpdatePrepareWait();
    void CreateModel();
    void UpdateMain();
    void StopSounds();
};

/// The upgrade's effect: a picture and a sound for the grade of success, and the start of the experience gauge.
class UpgradeEffectScene : public GrowthEffectScene {
public:
    static constexpr const char* RESOURCE_PATH = "mix/mix_upgrade.cuast";
    static constexpr const char* OBJECT_PATH = "Mix_Upgrade";
    static constexpr float SE_DELAY_SEC = 0.18f;

    void Play(Ref<UserCharacterData> userCharacterData, int successLevel);
    void SetPlayExpGaugeCallback(Callback<> callback) { m_PlayExpGaugeCallback = std::move(callback); }
    /// Once a play: 8 frames in, or at a skip.
    void PlayExpGauge();
    eSoundVoiceListDB GetPlayInVoiceCueID() const override { return eSoundVoiceListDB::voice_006; }
    /// 70001 and 70002 for the grades 1 and 2, else 70000.
    static eSoundSeListDB SeOf(int successLevel);

private:
    const char* ResourcePath() const override { return RESOURCE_PATH; }
    const char* ObjectPath() const override { return OBJECT_PATH; }
    std::vector<SoundSeRequest*> SeRequests() override;
    void TakeHandler(const Handle<Node>& effect) override;
    GrowthEffectHandler* Handler() const override { return m_EffectHndl.Get(); }
    void ConnectHandler(bool isFirst) override;
    void PlayHandler() override;
    void SkipHandler() override;
    void OnDestroy() override;

    Handle<UpgradeEffectHandler> m_EffectHndl;
    std::optional<SoundSeRequest> m_SeRequest;
    int m_SuccessLevel = 0;
    Callback<> m_PlayExpGaugeCallback;
    bool m_IsDonePlayExpGauge = false;
};

/// The limit break's effect: the clover gains a leaf for each new limit break.
class LimitBreakEffectScene : public GrowthEffectScene {
public:
    using eSEIndex = LimitBreakEffectHandler::eSEIndex;

    static constexpr const char* RESOURCE_PATH = "mix/mix_limitbreak.cuast";
    static constexpr const char* OBJECT_PATH = "Mix_LimitBreak";

    void Play(Ref<UserCharacterData> userCharacterData, int beforeLevel, int afterLevel);
    void PlaySound(eSEIndex seIndex);
    eSoundVoiceListDB GetPlayInVoiceCueID() const override { return eSoundVoiceListDB::voice_008; }

private:
    const char* ResourcePath() const override { return RESOURCE_PATH; }
    const char* ObjectPath() const override { return OBJECT_PATH; }
    std::vector<SoundSeRequest*> SeRequests() override;
    void TakeHandler(const Handle<Node>& effect) override;
    GrowthEffectHandler* Handler() const override { return m_EffectHndl.Get(); }
    void ConnectHandler(bool isFirst) override;
    void PlayHandler() override;
    void SkipHandler() override;

    Handle<LimitBreakEffectHandler> m_EffectHndl;
    /// By eSEIndex.
    std::array<SoundSeRequest, 4> m_SeRequest = {{{eSoundSeListDB::MIX_LIMITBREAK_0, 0.1f},
                                                  {eSoundSeListDB::MIX_LIMITBREAK_1, 0.2f},
                                                  {eSoundSeListDB::MIX_LIMITBREAK_2, 0},
                                                  {eSoundSeListDB::MIX_LIMITBREAK_3, 0.3f}}};
    int m_BeforeLevel = 0;
    int m_AfterLevel = 0;
};

/// The evolution's effect: the card before turns into the card after, and the detail screen shows the levels.
class EvolutionEffectScene : public GrowthEffectScene {
public:
    static constexpr const char* RESOURCE_PATH = "mix/mix_evolution.cuast";
    static constexpr const char* OBJECT_PATH = "Mix_Evolution";

    explicit EvolutionEffectScene(Handle<CharaDetailUI> ownerUI) : m_OwnerUI(std::move(ownerUI)) {}

    void SetCharacterID(int before, int after);
    void Play(Ref<UserCharacterData> userCharacterData);
    eSoundVoiceListDB GetPlayInVoiceCueID() const override { return eSoundVoiceListDB::voice_006; }

private:
    const char* ResourcePath() const override { return RESOURCE_PATH; }
    const char* ObjectPath() const override { return OBJECT_PATH; }
    std::vector<SoundSeRequest*> SeRequests() override { return {&m_SeRequest}; }
    void TakeHandler(const Handle<Node>& effect) override;
    GrowthEffectHandler* Handler() const override { return m_EffectHndl.Get(); }
    void ConnectHandler(bool isFirst) override;
    void PlayHandler() override;
    void SkipHandler() override;
    void OnPrepare() override { ReleaseCards(); }
    void OnStartLoading() override;
    bool IsMissingExtra() const override;
    bool IsLoadingExtra() const override;
    void OnDestroy() override;
    void ReleaseCards();

    Handle<EvolutionEffectHandler> m_EffectHndl;
    SoundSeRequest m_SeRequest{eSoundSeListDB::MIX_EVOLUTION, 0.73f};
    Ref<SpriteHandler> m_CharacterIllustBefore;
    Ref<SpriteHandler> m_CharacterIllustAfter;
    Handle<CharaDetailUI> m_OwnerUI;
    int m_CharacterIDBefore = -1;
    int m_CharacterIDAfter = -1;
};
