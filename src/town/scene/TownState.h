#pragma once

// The town scene's states: the base TownState, the first state TownState_Init that loads the screens and prepares
// the town, and TownState_Main that runs the town mode.

#include "town/scene/TownMain.h"

/// A state of the town scene.
class TownState : public GameStateBase {
public:
    explicit TownState(TownMain& owner) : m_Owner(owner) {}

    int GetStateID() const override { return STAY; }
    int OnStateUpdate() override { return STAY; }

protected:
    /// The scene owns its states.
    TownMain& m_Owner;
    /// What the update returns.
    int m_NextState = STAY;
};

/// Loads the home screen and then the town screen, prepares the town, fetches the favourites' pictures, and starts
/// the home mode, or the town mode when the scene before asked for it.
class TownState_Init : public TownState {
public:
    enum class eStep {
        None = -1,
        First,
        TownUIPrepare_Start,
        TownUIPrepare_Processing,
        HomeUIPrepare_Start,
        HomeUIPrepare_Processing,
        BuilderPrepare_Start,
        BuilderPrepare_Processing,
        MissionUIPrepare_Start,
        MissionUIPrepare_Processing,
        CharaIllustDownload,
        CharaIllustDownloadWait,
        TownUIStart,
        End
    };

    using TownState::TownState;

    int GetStateID() const override { return TownMain::STATE_INIT; }
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;
    eStep Step() const { return m_Step; }

private:
    void First();
    void StartLoading(eChildSceneID screen, eStep next);
    void WaitLoading(eChildSceneID screen, eStep next);
    void BuilderPrepareProcessing();
    static void DownloadFavourites();
    int End();

    eStep m_Step = eStep::None;
};

/// The town mode: runs the town's frame until the town screen has played out, then goes where the player asked.
class TownState_Main : public TownState {
public:
    enum class eStep { None = -1, First, Main, End };

    using TownState::TownState;

    int GetStateID() const override { return TownMain::STATE_MAIN; }
    void OnStateEnter() override { m_Step = eStep::First; }
    void OnStateExit() override { m_Owner.DestroyReq(); }
    int OnStateUpdate() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

    /// The scene that a transit leaves for; None where the state stays.
    static eSceneID SceneOfTransit(TownMain::eTransit transit);

private:
    void First();
    void Main();
    void OnTransitCallBack();
    /// Whether the town screen has played out.
    bool IsMenuEnd() const;

    eStep m_Step = eStep::None;
};
