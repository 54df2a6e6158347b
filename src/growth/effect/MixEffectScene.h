/*
 * Declares the component that prepares and plays one growth effect in a layout, with the tables
 * that tie each kind to its bundle, model, clips and sound. A caller picks the kind, calls
 * Prepare, waits for IsCompletePrepare, checks IsPrepareError and then calls Play. The tables are
 * indexed by the enum values, so both must keep the same order.
 */
#pragma once

#include "assets/sound/SoundIds.h"

class ABResourceLoader;
class ABResourceObjectHandler;
class Camera;
class CorvelAnimCtrl;
class CsbHandler;
class SoundHandler;
class SpriteHandler;
class Texture;

/// One growth effect placed in a layout, with a camera of its own and the character's full illustration on the
/// effect's two card objects. It shares the bundles and models of the growth screens' effects and plays one sound
/// for each kind.
class MixEffectScene : public Component {
    COMPONENT(MixEffectScene, Component);

public:
    // The value is the index into RESOURCE_PATHS, MODEL_OBJECT_PATHS, ANIM_OBJECT_PATHS and
    // CUE_IDS; a new kind needs an entry at the same place in all four.
    enum class eMixType { Upgrade, LimitBreak, Evolution };
    enum class eAnimType { Effect, Loop };
    // The order matters: IsCompletePlay compares values and needs the steps from PlayEffect to
    // PlayLoop_Wait to stay together.
    enum class eStep {
        None = -1,
        Prepare,
        Prepare_Wait,
        Prepare_Error,
        PlayEffect,
        PlayEffect_Wait,
        PlayLoop,
        PlayLoop_Wait
    };

    static constexpr const char* LAYER_MASK = "Graphic2D";
    // Objects inside the model that take the character's illustration as their texture.
    static constexpr std::array<const char*, 2> OBJ_CHARA_ILLUSTS{"Mix_card", "Mix_card_2"};
    static constexpr std::array<const char*, 2> ANIM_KEYS{"effect", "loop"};
    static constexpr std::array<const char*, 3> RESOURCE_PATHS{"mix/mix_upgrade.cuast", "mix/mix_limitbreak.cuast",
                                                               "mix/mix_evolution.cuast"};
    static constexpr std::array<const char*, 3> MODEL_OBJECT_PATHS{"Mix_Upgrade", "Mix_LimitBreak", "Mix_Evolution"};
    // First by eMixType, then by eAnimType, in the order of ANIM_KEYS.
    static constexpr std::array<std::array<const char*, 2>, 3> ANIM_OBJECT_PATHS{{
        {"CorvelAC_Mix_Upgrade@effect", "CorvelAC_Mix_Upgrade@loop"},
        {"CorvelAC_Mix_LimitBreak@effect", "CorvelAC_Mix_LimitBreak@loop"},
        {"CorvelAC_Mix_Evolution@effect", "CorvelAC_Mix_Evolution@loop"},
    }};
    static constexpr std::array<eSoundSeListDB, 3> CUE_IDS{
        eSoundSeListDB::MIX_UPGRADE_0, eSoundSeListDB::MIX_LIMITBREAK_0, eSoundSeListDB::MIX_EVOLUTION};

    MixEffectScene();
    ~MixEffectScene() override;

    /// Loads the bundle only until the model exists, and the illustration only for a new character.
    void Prepare(int charaID);
    /// Also after an error.
    bool IsCompletePrepare() const { return m_Step != eStep::Prepare && m_Step != eStep::Prepare_Wait; }
    bool IsPrepareError() const { return m_Step == eStep::Prepare_Error; }
    void Play(eAnimType animType);
    bool IsPlaying() const;
    // True outside the play steps, so also before the first Play: Prepare_Error (2) gives true,
    // PlayEffect_Wait (4) gives false.
    bool IsCompletePlay() const { return m_Step < eStep::PlayEffect || m_Step > eStep::PlayLoop_Wait; }
    void OnSkip();
    float GetPlayingSec(eAnimType animType) const;
    float GetMaxSec(eAnimType animType) const;
    void Suspend();
    void SetStep(eStep step) { m_Step = step; }
    eStep Step() const { return m_Step; }
    void Destroy();
    static void SetLayerRecursively(const Handle<Node>& object, std::string_view layer);
    void ApplyCharaIllustTexture();

    eMixType MixType() const { return m_MixType; }
    // To be set before the first Prepare. Once the model exists, a new kind would change the sound
    // but not the model, until Destroy.
    void SetMixType(eMixType type) { m_MixType = type; }

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;
    void UpdatePrepareWait();
    void CreateModel();
    void EnableCamera(bool enabled);

    eMixType m_MixType = eMixType::Upgrade;
    Handle<Camera> m_Camera;
    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    eStep m_Step = eStep::None;
    // True from the first completed preparation until Destroy; it keeps the bundle from being
    // loaded again.
    bool m_IsDonePrepareFirst = false;
    std::unique_ptr<ABResourceLoader> m_Loader;
    Ref<ABResourceObjectHandler> m_LoadingHndl;
    Ref<SpriteHandler> m_SpriteHndl;
    Handle<Node> m_BaseTransform;
    Handle<CsbHandler> m_CsbHndl;
    Handle<Node> m_BodyObj;
    Ref<Texture> m_Texture;
    // The character whose picture is held or loading, or -1 for none.
    int m_CharaID = -1;
    Ref<SoundHandler> m_SoundHndl;
};
