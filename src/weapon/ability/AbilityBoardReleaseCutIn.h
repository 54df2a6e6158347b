/*
 * Declares the two halves of the cut-in: a component that owns the animation and the fade of the
 * model, and a plain class that loads that component's node, times it and ends it. The owner calls
 * Prepare, updates until it is complete or has failed, calls Play, and keeps updating until
 * IsPlaying is false.
 */
#pragma once

// The AbilityBoardReleaseCutIn family: AbilityBoardReleaseCutInHandler and AbilityBoardReleaseCutInScene.

#include "engine/core/model/CsbHndlWrapper.h"

class ABResourceLoader;
class ABResourceObjectHandler;
class CorvelAnimClipHolder;
class CorvelAnimCtrl;
class SoundHandler;

/// The model of the cut-in that greets a character's new ability board.
class AbilityBoardReleaseCutInHandler : public Component {
    COMPONENT(AbilityBoardReleaseCutInHandler, Component);

public:
    static constexpr const char* LAYER_MASK = "Graphic2D";
    static constexpr const char* PLAY_KEY = "Take 001";

    void Play();
    bool IsPlayingAnim() const;
    void Fade(float startAlpha, float endAlpha, float sec) { m_CsbHndlWrapper.Fade(startAlpha, endAlpha, sec); }
    bool IsFading() const { return m_CsbHndlWrapper.IsFading(); }

private:
    void OnCreate() override;
    // Keeps the wrapper running in every frame, also while the clip is holding its last pose.
    void Update() override { m_CsbHndlWrapper.Update(); }

    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    std::vector<Handle<CorvelAnimClipHolder>> m_CorvelAnimClipHolders;
    Handle<CsbHandler> m_CsbHndl;
    CsbHndlWrapper m_CsbHndlWrapper;
};

/// Plays the board's cut-in: Prepare, Play once prepared, and Update in every frame. A tap skips it into a short
/// fade; without a tap it fades once its clip has ended.
class AbilityBoardReleaseCutInScene {
public:
    static constexpr float FADE_OUT_SEC = 0.3f;

    AbilityBoardReleaseCutInScene();
    // Defined in the .cpp because the unique_ptr member needs the complete ABResourceLoader to
    // delete it.
    ~AbilityBoardReleaseCutInScene();

    bool Prepare(const Handle<Node>& parentTransform, float position_x, float position_y, float position_z);
    bool IsCompletePrepare() const { return m_PrepareStep == ePrepareStep::End; }
    // A failed load stops here and does not become complete, so a caller that waits for
    // preparation has to test both.
    bool IsPrepareError() const { return m_PrepareStep == ePrepareStep::Prepare_Error; }
    void Play();
    // False before Play as well as after the end, so it tells a finished cut-in from a running one
    // only once Play has been called.
    bool IsPlaying() const { return m_Mode == eMode::UpdateMain && m_MainStep != eMainStep::End; }
    void Update();
    void OnSkip();
    void Fadeout();
    void DestroySound();
    void Destroy();
    bool Skipped() const { return m_Skipped; }

private:
    enum class eMode { None = -1, Prepare, UpdateMain, Destroy };
    enum class ePrepareStep { None = -1, Prepare, Prepare_Wait, End, Prepare_Error };
    enum class eMainStep { None = -1, Play, End };

    void UpdatePrepare();
    void UpdateMain();

    eMode m_Mode = eMode::None;
    // Set once the load has been dealt with, even if the bundle had no layout; Destroy clears it.
    bool m_IsDonePrepareFirst = false;
    std::unique_ptr<ABResourceLoader> m_Loader;
    Ref<ABResourceObjectHandler> m_LoadingHndl;
    Handle<Node> m_EffectGO;
    Handle<AbilityBoardReleaseCutInHandler> m_EffectHndl;
    Handle<Node> m_ParentTransform;
    Vector3 m_Position;
    bool m_Skipped = false;
    // Tells "not fading yet" from "fade finished", which IsFading alone cannot do.
    bool m_IsStartedFadeout = false;
    // Kept so that a skip or Destroy can stop the sound.
    Ref<SoundHandler> m_SoundHndl;
    std::string m_ResourcePath = "abilityboardreleasecutin.cuast";
    std::string m_ObjectPath = "AbilityBoardReleaseCutIn";
    ePrepareStep m_PrepareStep = ePrepareStep::None;
    eMainStep m_MainStep = eMainStep::None;
};
