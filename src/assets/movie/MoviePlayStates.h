#pragma once

#include "assets/movie/MoviePlayMain.h"

class CorvelwwwParam;
namespace GachaResponseTypes {
struct GetAll;
}

/// A state of the movie scene. The back key is the skip button's.
class MoviePlayState : public GameStateBase {
public:
    explicit MoviePlayState(Handle<MoviePlayMain> owner) : m_Owner(std::move(owner)) {}

protected:
    Handle<MoviePlayMain> m_Owner;
    int m_NextState = -1;
};

/// Installs the movie if it is missing, then stops the music and lifts the loading screen.
class MoviePlayState_Init : public MoviePlayState {
public:
    using MoviePlayState::MoviePlayState;

    int GetStateID() const override { return MoviePlayMain::STATE_INIT; }
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;

private:
    enum class eStep {
        None = -1,
        First,
        CheckDLSize_Wait,
        DownloadConfirm_Wait,
        Download,
        Download_Wait,
        Transit,
        Transit_Wait,
        End,
    };

    void ChooseMovie();
    void WaitForInstall();
    void OnCloseErrorWindow(int answer);

    eStep m_Step = eStep::None;
    bool m_IsOpenedErrorWindow = false;
};

/// Plays the movie to its end or until it is skipped, then leaves for the scene that the hand-over names. After the
/// prologue of the tutorial, it first learns of the lotteries and the event banners for the home screen.
class MoviePlayState_Play : public MoviePlayState {
public:
    using MoviePlayState::MoviePlayState;

    int GetStateID() const override { return MoviePlayMain::STATE_PLAY; }
    void OnStateEnter() override { m_Step = eStep::Play; }
    int OnStateUpdate() override;

private:
    enum class eStep {
        None = -1,
        Play,
        Playing,
        Request_Wait,
        End,
        GetGachaState,
        GetGachaStateWait,
        EventBannerState,
        EventBannerStateWait,
        EventBannerStateEnd,
    };

    void StartMovie();
    void WaitForEnd();
    void RecordStory();
    int End();
    void RequestGachaState();
    void OnResponseGachaGetAll(const Ref<CorvelwwwParam>& param, const Ref<GachaResponseTypes::GetAll>& response);
    void RequestEventBanners();
    int GoHome();

    eStep m_Step = eStep::None;
    bool m_RequestedMovieSkip = false;
    /// The window that tells why the movie could not play is open.
    bool m_IsTellingFailure = false;
};
