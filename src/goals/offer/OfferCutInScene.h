#pragma once

// The OfferCutInScene family: OfferCutInScene, a full-screen cut-in loaded from a bundle of its own, and the two of
// the main offers, MainOfferStartCutInScene and MainOfferEndCutInScene, which play their sound with it.

#include "assets/sound/SoundIds.h"

class ABResourceLoader;
class ABResourceObjectHandler;
class OfferCutInHandler;
class SoundHandler;

/// Prepare, then Update in every frame; Play once prepared, and wait while IsPlaying. A tap fades it out.
class OfferCutInScene {
public:
    enum class eMode { None = -1, Prepare, UpdateMain, Destroy };
    enum class ePrepareStep { None = -1, Prepare, Prepare_Wait, End, Prepare_Error };
    enum class eMainStep { None = -1, Play, End };

    static constexpr float SKIP_FADE_SEC = 0.3f;

    OfferCutInScene(std::string resourcePath, std::string objectPath);
    virtual ~OfferCutInScene() = default;

    bool Prepare(const Handle<Node>& parentTransform, Vector3 position);
    void Update();
    bool IsCompletePrepare() const { return m_PrepareStep == ePrepareStep::End; }
    bool IsPrepareError() const { return m_PrepareStep == ePrepareStep::Prepare_Error; }
    virtual void Play();
    bool IsPlaying() const { return m_Mode == eMode::UpdateMain && m_MainStep != eMainStep::End; }
    virtual void OnSkip();
    virtual void Destroy();

    /// The player tapped it away.
    bool Skipped() const { return m_Skipped; }
    const Handle<OfferCutInHandler>& EffectHndl() const { return m_EffectHndl; }

private:
    void UpdatePrepare();
    void UpdateMain();

    eMode m_Mode = eMode::None;
    bool m_IsDonePrepareFirst = false;
    Ref<ABResourceLoader> m_Loader;
    Ref<ABResourceObjectHandler> m_LoadingHndl;
    Handle<Node> m_EffectGO;
    Handle<OfferCutInHandler> m_EffectHndl;
    Handle<Node> m_ParentTransform;
    Vector3 m_Position;
    bool m_Skipped = false;
    std::string m_ResourcePath;
    std::string m_ObjectPath;
    ePrepareStep m_PrepareStep = ePrepareStep::None;
    eMainStep m_MainStep = eMainStep::None;
};

/// A cut-in with a sound effect of its own, which stops with a skip.
class SoundedOfferCutInScene : public OfferCutInScene {
public:
    SoundedOfferCutInScene(std::string resourcePath, std::string objectPath, eSoundSeListDB sound)
        : OfferCutInScene(std::move(resourcePath), std::move(objectPath)), m_Sound(sound) {}

    void Play() override;
    void OnSkip() override;
    void Destroy() override;

private:
    void StopSound();

    eSoundSeListDB m_Sound;
    Ref<SoundHandler> m_SoundHndl;
};

/// As a main offer is taken up.
class MainOfferStartCutInScene : public SoundedOfferCutInScene {
public:
    MainOfferStartCutInScene()
        : SoundedOfferCutInScene("mainofferstartcutin.cuast", "MainOfferStartCutIn",
                                 eSoundSeListDB::OFFER_MAIN_START_CUTIN) {}
};

/// As a main offer is completed.
class MainOfferEndCutInScene : public SoundedOfferCutInScene {
public:
    MainOfferEndCutInScene()
        : SoundedOfferCutInScene("mainofferendcutin.cuast", "MainOfferEndCutIn", eSoundSeListDB::OFFER_MAIN_END_CUTIN) {
    }
};
