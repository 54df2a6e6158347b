#pragma once

// The GachaPlayMain family: GachaPlayMain, GachaPlayState and GachaPlayState_Main.

#include "gacha/play/GachaPlayScene.h"
#include "system/scene/GameStateMain.h"

/// The play scene: it presents the results of the last draw one by one, then lists them.
class GachaPlayMain : public GameStateMain {
    COMPONENT(GachaPlayMain, GameStateMain);

public:
    static constexpr int STATE_MAIN = 1;

    void Destroy() override;
    bool IsCompleteDestroy() override;

    const std::unique_ptr<GachaPlayScene>& GetGachaPlayScene() const { return m_GachaPlayScene; }
    void SetGachaPlayScene(std::unique_ptr<GachaPlayScene> scene) { m_GachaPlayScene = std::move(scene); }

protected:
    Ref<GameStateBase> ChangeState(int stateID) override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStart() override;

    std::unique_ptr<GachaPlayScene> m_GachaPlayScene;
};

/// A state of the play scene.
class GachaPlayState : public GameStateBase {
public:
    explicit GachaPlayState(GachaPlayMain& owner) : m_Owner(owner) {}

    int GetStateID() const override { return STAY; }
    int OnStateUpdate() override { return STAY; }

protected:
    GachaPlayMain& m_Owner;
};

/// Makes the play scene from the last results, lets it play, and picks the scene that follows.
class GachaPlayState_Main : public GachaPlayState {
public:
    enum class eStep { None = -1, First, Prepare, Prepare_Wait, Play, Main, Destory, Destory_Wait, End };

    using GachaPlayState::GachaPlayState;

    int GetStateID() const override { return GachaPlayMain::STATE_MAIN; }
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;

private:
    void StepFirst();
    void StepPrepare();
    void StepPrepareWait();
    void StepPlay();
    /// The final state once the pass has ended; else STAY.
    int StepMain();

    eStep m_Step = eStep::None;
};
