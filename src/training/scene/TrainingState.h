#pragma once

// The TrainingState family: TrainingState, TrainingState_Init and TrainingState_Main.

#include "training/scene/TrainingMain.h"

/// A state of the training scene.
class TrainingState : public GameStateBase {
public:
    explicit TrainingState(TrainingMain& owner) : m_Owner(owner) {}

    int GetStateID() const override { return STAY; }
    int OnStateUpdate() override { return STAY; }

protected:
    /// The scene owns its states.
    TrainingMain& m_Owner;
    int m_NextState = STAY;
};

/// Music, background, the screen's template and the list of trainings, in whichever order they come; then the screen.
class TrainingState_Init : public TrainingState {
public:
    using TrainingState::TrainingState;

    int GetStateID() const override { return TrainingMain::STATE_INIT; }
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;

private:
    enum class eStep { None = -1, First, Load_Wait, End };
    enum class ePrepareTarget { BG, UI, TrainingList, Num };

    void UpdateFirst();
    void UpdateLoadWait();
    int UpdateEnd();
    void SetupAndPlayUI();
    void OnResponseGetList() { m_IsDoneFlgs[ToInt(ePrepareTarget::TrainingList)] = true; }

    eStep m_Step = eStep::None;
    std::array<bool, ToInt(ePrepareTarget::Num)> m_IsDoneFlgs{};
};

/// Waits for the screen to end, then leaves for the scene that its ending names.
class TrainingState_Main : public TrainingState {
public:
    using TrainingState::TrainingState;

    int GetStateID() const override { return TrainingMain::STATE_MAIN; }
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;
    /// The screen and its template go with this state.
    void OnDispose() override;

private:
    enum class eStep { None = -1, First, Main };

    int UpdateMain();
    void GotoADV();
    void GotoCharaQuest();
    void GotoReTraining();
    void GotoGlobalShortcut();
    void GotoHome();
    void Goto(eSceneID scene);

    eStep m_Step = eStep::None;
};
