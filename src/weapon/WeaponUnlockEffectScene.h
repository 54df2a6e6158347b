/*
 * Declares a presentation that keeps three separate states: m_Mode selects the work of Update(),
 * m_PrepareStep follows the loading and m_MainStep follows the presentation itself. The queries
 * read the last two, which change inside Update(), so callers poll them after it.
 */
#pragma once

#include "assets/sound/SoundSeRequest.h"

class ABResourceLoader;
class ABResourceObjectHandler;
class SpriteHandler;
class WeaponUnlockEffectHandler;

/// Presents one received weapon after another: Prepare, Play once it is prepared, and Update in every frame. A tap
/// skips the entrance, and the next one ends the presentation.
class WeaponUnlockEffectScene {
public:
    bool Prepare(int charaID, int weaponID, const Handle<Node>& parentTransform = {}, Vector3 position = {});
    bool IsCompletePrepare() const { return m_PrepareStep == ePrepareStep::End; }
    bool IsPrepareError() const { return m_PrepareStep == ePrepareStep::Prepare_Error; }

    void Play();
    // Also true before the first Play(), since None is not End; it has meaning only once Play()
    // has been called.
    bool IsPlaying() const { return m_MainStep != eMainStep::End; }

    void Update();
    bool Destroy();

    const Handle<WeaponUnlockEffectHandler>& EffectHndl() const { return m_EffectHndl; }

private:
    enum class eMode { None = -1, Prepare, UpdateMain, Destroy };
    enum class ePrepareStep { None = -1, Prepare, Prepare_Wait, End, Prepare_Error };
    enum class eMainStep { None = -1, Play, Play_Wait, End };
    // The values index m_SeRequests, so the order of that array must match.
    enum eSE { APPEAR, APPEAR_LOOP };

    static constexpr float SE_DELAY_SEC = 1.4f;

    void StartLoading();
    ePrepareStep WaitForLoading();
    void CreateModel();
    void UpdateMain();
    void OnTap();
    void ReleaseSprites();

    eMode m_Mode = eMode::None;
    bool m_LoadedGachaPlayCueSheet = false;
    Ref<ABResourceLoader> m_Loader;
    // Set while the model loads, and null again once the model has been created.
    Ref<ABResourceObjectHandler> m_LoadingHndl;
    Ref<SpriteHandler> m_SpriteHndl_CharaIllust;
    Ref<SpriteHandler> m_SpriteHndl_WeaponIcon;
    /// One model serves every presentation.
    Handle<Node> m_EffectGO;
    // Tested in every UpdateMain(), because the model can disappear before Destroy() is called.
    Handle<WeaponUnlockEffectHandler> m_EffectHndl;
    // Parent and position are read when the model is created; a reused model stays where it is.
    Handle<Node> m_ParentTransform;
    Vector3 m_Position;
    int m_CharaID = -1;
    int m_WeaponID = -1;
    std::array<SoundSeRequest, 2> m_SeRequests = {
        {{eSoundSeListDB::GACHA_02, SE_DELAY_SEC}, {eSoundSeListDB::GACHA_03, SE_DELAY_SEC}}};
    ePrepareStep m_PrepareStep = ePrepareStep::None;
    eMainStep m_MainStep = eMainStep::None;
};
