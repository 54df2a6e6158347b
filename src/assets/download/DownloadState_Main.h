/*
 * Carries the download through one sequence of steps, from cleaning and choosing what to fetch,
 * over bundles, media and preloading, to the next scene or the tutorial's story or battle. m_Step
 * holds the current place, and long work is split into a starting step and a waiting one.
 * Callbacks steer the sequence by writing members: the tutorial ones set the step itself, while a
 * wish to end the movie is kept as a separate flag, so it can arrive during whichever step is
 * running.
 */
#pragma once

#include "assets/download/DownloadMain.h"
#include "system/GameDefine.h"

class ADVAPI;
class AssetBundleDownloadListDB;
class SoundDLSizeCheck;
// An enum class declared without its enumerators has int as its underlying type, so the full
// definition must keep int.
enum class eText_MessageDB;
namespace CorvelResource {
class DLSizeHandle;
}

/// The whole download, from cleaning the cache to asking for the next scene.
class DownloadState_Main : public DownloadState {
public:
    /// The shares of the progress bar, in order.
    enum class eDownloadPart { AB, Media, PostProcess, Num };

    using DownloadState::DownloadState;

    int GetStateID() const override { return DownloadMain::STATE_MAIN; }
    // The step is the one member set on entry; the others start from their initializers below.
    void OnStateEnter() override { m_Step = eStep::PreProcess_0; }
    int OnStateUpdate() override;

    static float CalcProgress(eDownloadPart part, float progress);

private:
    enum class eStep {
        None = -1,
        PreProcess_0,
        PreProcess_1,
        PreProcess_2,
        PreProcess_3,
        /// A dialog is open.
        PreProcess_4,
        PreProcess_End,
        DownloadAssetBundle,
        DownloadAssetBundle_Wait,
        DownloadMedia,
        DownloadMedia_Wait,
        PostProcess,
        PostProcess_Wait,
        Movie_Wait,
        TransitNextScene,
        TransitNextScene_Wait,
        ToADVPrologueIntro2OnTutorial_0,
        ToADVPrologueIntro2OnTutorial_1,
        ToADVPrologueIntro2OnTutorial_2,
        ToBattleOnTutorial_0,
        ToBattleOnTutorial_1,
        ToBattleOnTutorial_2
    };

    // The steps.
    void StartCleaning();
    void ChooseDownload();
    void ShowScreen();
    void AskPlayer();
    void StartMovie();
    void RequestBundles();
    void WaitForBundles();
    void InstallMedia();
    void WaitForMedia();
    void Preload();
    void WaitForPreload();
    void WaitForMovie();
    void CoverScreen();
    void Leave();
    void ReportPrologueRead();
    void RequestTutorialQuest();

    void PrepareDownloadFiles();
    bool IsCompletePrepareDownloadFiles();
    /// Deletes the outdated files, and gives the megabytes to fetch.
    double CollectDownloadSize();
    void ShowProgress(eDownloadPart part, float progress);
    void OpenErrorWindow(Callback<int> onClosed);
    void OnErrorWindowClosed();

    void OnConfirmDownloadSize(int answer);
    void OnConfirmFirstDownloadCaution(int answer);
    void OnConfirmAssetBundleDownloadError(int answer);
    void OnConfirmMediaDownloadError(int answer);
    // Whatever the answer, closing this window counts as a skip: it sets the same flag as
    // OnExecSkipMovie.
    void OnCofirmDownloadEnd(int /*answer*/) { m_RequestedMovieSkip = true; }
    void OnExecSkipMovie() { m_RequestedMovieSkip = true; }
    // Sets the step and nothing else, so the follow-up work does not run inside the callback.
    void OnCompleteTutorialAdvAdd() { m_Step = eStep::ToADVPrologueIntro2OnTutorial_2; }
    void OnCompleteTutorialQuest() { m_Step = eStep::ToBattleOnTutorial_2; }

    eStep m_Step = eStep::None;
    RoutineHandle m_RemoveOldCache;
    // A plain pointer that this class does not own or free.
    const AssetBundleDownloadListDB* m_ABDLDB = nullptr;
    int m_AssetBundleDownloadCountMax = 0;
    int m_MediaFileDownloadCountMax = 0;
    /// Megabytes.
    double m_DownloadSize = 0;
    Ref<CorvelResource::DLSizeHandle> m_ABDLSizeHndl;
    Ref<SoundDLSizeCheck> m_SoundDLSizeHndl;
    GameDefine::eDLScene m_DLScene = GameDefine::eDLScene::DL_Always;
    /// The prologue loops in place of the slides.
    bool m_IsMovie = false;
    bool m_RequestedMovieSkip = false;
    bool m_IsErrorWindow = false;
    Ref<ADVAPI> m_AdvAPI;
};
