/*
 * Declares a component that is prepared ahead of time and then played on demand, with its state
 * split between a step and a flag. The step tells what Update has to do, while m_IsDonePrepare
 * tells whether a model is ready.
 */
#pragma once

#include "engine/core/model/CsbHndlWrapper.h"

class ABResourceLoader;
class ABResourceObjectHandler;
class CorvelAnimCtrl;
class SpriteHandler;

/// The master's picture with the master orb, before a master skill, in the interface's layer. It is prepared once with
/// the battle's orb and can then play any number of times.
class BattleMasterSkillCutIn : public Component {
    COMPONENT(BattleMasterSkillCutIn, Component);

public:
    // Prepare and Play do their starting work directly, so there are only steps for waiting on
    // them. Wait means prepared and not yet played.
    enum class eStep { None = -1, Prepare_Wait, Prepare_Error, Wait, Play_Wait };

    static constexpr const char* LAYER_MASK = "UI";
    static constexpr const char* PLAY_KEY = "Take 001";
    static constexpr const char* RESOURCE_PATH = "battle/masterskillcutin/masterskillcutin.cuast";
    static constexpr const char* OBJ_MODEL_PATH = "MasterSkillCutIn";
    static constexpr const char* OBJ_ANIM_PATH = "CorvelAC_MasterSkillCutIn@Take 001";
    static constexpr const char* OBJ_CHARA_ILLUST = "chara";
    static constexpr const char* OBJ_ORB_ILLUST = "orb2";

    /// Ignored once prepared.
    void Prepare(int masterOrbID, int sortingOrder);
    /// Ignored until prepared.
    void Play(int masterSkillIndex);
    // Stays true through the plays, until Destroy.
    bool IsCompletePrepare() const { return m_IsDonePrepare; }
    bool IsPrepareError() const { return m_Step == eStep::Prepare_Error; }
    // None covers both the time before Prepare and the time after a play. A failed preparation
    // never counts as complete, so check IsPrepareError as well.
    bool IsCompletePlay() const { return m_Step == eStep::None || m_Step == eStep::Wait; }
    bool IsPlaying() const;
    void SetStep(eStep step) { m_Step = step; }
    void Destroy();

private:
    void OnDestroy() override { Destroy(); }
    void Update() override;
    void UpdatePrepareWait();

    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    eStep m_Step = eStep::None;
    bool m_IsDonePrepare = false;
    std::unique_ptr<ABResourceLoader> m_Loader;
    Ref<ABResourceObjectHandler> m_LoadingHndl;
    Ref<SpriteHandler> m_MasterIllustSpriteHndl;
    Ref<SpriteHandler> m_MasterOrbSpriteHndl;
    Handle<Node> m_BaseTransform;
    Handle<CsbHandler> m_CsbHndl;
    CsbHndlWrapper m_CsbHndlWrapper;
    Handle<Node> m_BodyObj;
    int m_MasterOrbID = -1;
    // Index into the orb's cue names.
    int m_MasterSkillIndex = 0;
    // Reset by each Play, so the voice is requested once per play.
    bool m_IsRequestedVoice = false;
    int m_SortingOrder = 0;
};
