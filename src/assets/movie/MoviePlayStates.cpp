/*
 * Runs the movie scene in two states. The first finds out which movie was handed over, installs it
 * if needed, stops the music and waits for the loading screen to lift; the second plays it,
 * records its story and leaves. Each update acts on m_Step, and callbacks from windows and
 * requests move that step or set a flag which the next update reads. Returning STAY keeps the
 * state, while another value names the state to go to. After the tutorial's prologue, gacha and
 * banner data are fetched before the home scene is entered.
 */
#include "assets/movie/MoviePlayStates.h"

#include "assets/movie/MovieCanvas.h"
#include "assets/movie/MoviePlayUI.h"
#include "assets/sound/MediaFileInstaller.h"
#include "assets/sound/SoundManager.h"
#include "assets/sound/tables/MediaFileVersionDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserAdvData.h"
#include "data/player/UserDataManager.h"
#include "data/save/OfflineSaveData.h"
#include "gacha/Gacha.h"
#include "net/convert/WWWComUtil.h"
#include "net/endpoints/GachaEndpoints.h"
#include "platform/device/Files.h"
#include "system/GameDefine.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/info/EventBannerLoader.h"

namespace {

bool IsGameAvailable() {
    const Handle<GameSystem>& system = GameSystem::Inst();
    return system && system->IsAvailable();
}

GameSystem& Game() {
    return *GameSystem::Inst();
}

GameGlobalParameter& HandOver() {
    return *Game().GlobalParam();
}

constexpr const char* PLAY_ERROR_TITLE = "再生エラー";

/// Why a movie could not play, from the system's refusal of its file or its thread (none when the file is at fault).
/// A file's cause is told in the player's words of every file's.
std::string WhyMovieCannotPlay(const Cause& cause) {
    // An empty cause means that the system refused nothing, which leaves the file itself at fault.
    if (!cause)
        return "ムービーのデータが壊れているため、\n再生できませんでした。";
    // Threads are checked before the general case, whose wording is about files.
    if (cause.IsShortOfThreads())
        return "システムが新しいスレッドを始められないため、\nムービーを再生できませんでした。";
    return "ムービーを再生できませんでした。\n" + cause.ForPlayer();
}

} // namespace

int MoviePlayState_Init::OnStateUpdate() {
    switch (m_Step) {
    case eStep::First: ChooseMovie(); break;
    case eStep::Download:
        Game().GetMediaFileInstaller()->Install(DatabaseManager::Current().GetMediaFileVersionDB(),
                                                GameDefine::eDLScene::NotDLScene, m_Owner->MoviePlayFileName());
        // The installer works on in the background, so the next updates poll it in WaitForInstall.
        m_Step = eStep::Download_Wait;
        break;
    case eStep::Download_Wait: WaitForInstall(); break;
    case eStep::Transit:
        Game().SoundMng()->StopBGM();
        Game().GetLoadingUI()->Close();
        m_Step = eStep::Transit_Wait;
        break;
    case eStep::Transit_Wait:
        // Playback waits until the loading screen is gone; otherwise the movie's start would run
        // behind it.
        if (Game().GetLoadingUI()->IsComplete())
            m_Step = eStep::End;
        break;
    // Clearing the step first makes sure that the change of state is asked for once.
    case eStep::End: m_Step = eStep::None; return MoviePlayMain::STATE_PLAY;
    // The game asks before no download.
    case eStep::CheckDLSize_Wait:
    case eStep::DownloadConfirm_Wait:
    case eStep::None: break;
    }
    return STAY;
}

void MoviePlayState_Init::ChooseMovie() {
    // The step stays at First, so this is tried again on the next update until the game is ready.
    if (!IsGameAvailable())
        return;
    // No skip button while nothing plays. In Tap mode the overlay would take the idle canvas for a
    // movie that has ended.
    m_Owner->GetMoviePlayUI()->Setup(MoviePlayUI::eSkipMode::Disable);
    const std::string& handedOver = HandOver().MoviePlayFileNameWithoutExt();
    m_Owner->SetMoviePlayFileName(handedOver.empty() ? MovieDefine::MV_PROLOGUE : handedOver);
    // The extension is added without a check, unlike in MovieCanvas::SetFile, so the handed-over
    // name must come without it. The version is looked up by the bare name.
    const std::string file = m_Owner->MoviePlayFileName() + MovieDefine::EXT_MVF;
    const uint32_t version = MediaFileVersionDB_Ext::GetVersion(DatabaseManager::Current().GetMediaFileVersionDB(),
                                                                m_Owner->MoviePlayFileName());
    m_Step = MediaFileInstaller::IsExist(file, version) ? eStep::Transit : eStep::Download;
}

void MoviePlayState_Init::WaitForInstall() {
    const MediaFileInstaller& installer = *Game().GetMediaFileInstaller();
    // The flag keeps a failed install from opening another window on each update while the first
    // is still open.
    if (installer.IsInstalling() || m_IsOpenedErrorWindow)
        return;
    if (!installer.IsError()) {
        m_Step = eStep::Transit;
        return;
    }
    m_IsOpenedErrorWindow = true;
    Game().CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, eText_MessageDB::DownloadErrTitle,
                                eText_MessageDB::DownloadErr, Bind(this, &MoviePlayState_Init::OnCloseErrorWindow));
}

void MoviePlayState_Init::OnCloseErrorWindow(int) {
    // The step is still Download_Wait, so once the flag is cleared WaitForInstall follows the
    // retry and can report a further failure.
    Game().GetMediaFileInstaller()->RetryInstall();
    m_IsOpenedErrorWindow = false;
}

int MoviePlayState_Play::OnStateUpdate() {
    switch (m_Step) {
    case eStep::Play: StartMovie(); break;
    case eStep::Playing: WaitForEnd(); break;
    case eStep::End: return End();
    case eStep::GetGachaState: RequestGachaState(); break;
    case eStep::EventBannerState: RequestEventBanners(); break;
    // The loader needs this call on every update while its answer is pending; the callback given
    // in RequestEventBanners ends the wait.
    case eStep::EventBannerStateWait: Game().EventBannerLoad()->UpdatePrepare(); break;
    case eStep::EventBannerStateEnd: return GoHome();
    case eStep::Request_Wait:
    case eStep::GetGachaStateWait:
    case eStep::None: break;
    }
    return STAY;
}

void MoviePlayState_Play::StartMovie() {
    if (!IsGameAvailable())
        return;
    MoviePlayUI& overlay = *m_Owner->GetMoviePlayUI();
    // Tap mode and Play belong in the same update. If the overlay updated between them, it would
    // find the movie stopped and switch itself back to Disable.
    overlay.SetSkipMode(MoviePlayUI::eSkipMode::Tap);
    // Just sets a flag; WaitForEnd acts on it, so the scene is not left from inside the overlay's
    // callback.
    overlay.SetExecSkip(Bind(this, [this] { m_RequestedMovieSkip = true; }));
    MovieCanvas& canvas = *m_Owner->GetMovieCanvas();
    canvas.SetFile(m_Owner->MoviePlayFileName());
    canvas.SetLoop(false);
    canvas.Play();
    m_Step = eStep::Playing;
}

void MoviePlayState_Play::WaitForEnd() {
    const MovieCanvas& canvas = *m_Owner->GetMovieCanvas();
    // Holds the scene while the player reads the message, since a failed movie would otherwise
    // count as over.
    if (m_IsTellingFailure)
        return;
    // One that cannot play tells the player why before it ends; the log alone would leave the list come back as if
    // the movie had been watched.
    if (const std::optional<Cause> failure = canvas.Failure(); failure && !m_RequestedMovieSkip) {
        m_IsTellingFailure = true;
        // Its overlay closes the window that asks whether to skip once the movie has stopped; this one stays.
        m_Owner->GetMoviePlayUI()->SetSkipMode(MoviePlayUI::eSkipMode::Disable);
        Game().CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, PLAY_ERROR_TITLE, WhyMovieCannotPlay(*failure), "",
                                    Bind(this, [this](int) {
                                        m_IsTellingFailure = false;
                                        // Handled like a skip. The failure is still reported by
                                        // the canvas, and this flag is what keeps the window from
                                        // opening again.
                                        m_RequestedMovieSkip = true;
                                    }));
        return;
    }
    // One that cannot play ends at once, as if it had been watched.
    const bool isOver = !canvas.IsPaused() && !canvas.IsPlaying();
    if (!isOver && !m_RequestedMovieSkip)
        return;
    // A skipped movie is recorded just like one watched to its end.
    RecordStory();
    m_Step = eStep::End;
}

void MoviePlayState_Play::RecordStory() {
    const int advID = m_Owner->AdvID();
    // A story already known is not added or saved again.
    if (UserDataManager::Current().GetUserAdvData()->IsOccurredAdv(advID))
        return;
    OfflineSaveData::Inst()->GetUserAdvData()->AddOccurredAdvID(advID);
    OfflineSaveData::Inst()->Save();
    // Brings the player data in memory in line with the save just written, so that IsOccurredAdv
    // knows the story from here on.
    UserDataManager::Current().SetDataFromOfflineSaveData();
}

int MoviePlayState_Play::End() {
    // End runs from OnStateUpdate, so the step is cleared before the callback and the leaving
    // below can happen a second time.
    m_Step = eStep::None;
    GameGlobalParameter& handOver = HandOver();
    if (handOver.MoviePlayEndCallback()) {
        // Taken out of the hand-over before the call: it runs once, and a callback that sets up
        // another movie does not have its new values wiped afterwards.
        const GameGlobalParameter::MovieEndCallback onEnd = std::exchange(handOver.MoviePlayEndCallback(), {});
        const GameGlobalParameter::Texts params = std::exchange(handOver.MoviePlayEndCallbackParams(), {});
        onEnd(params);
    }
    // Read after the callback, so a target scene set by the callback is honoured.
    if (handOver.MoviePlayToNextSceneID() != eSceneID::None)
        m_Owner->SetNextTransitSceneID(handOver.MoviePlayToNextSceneID());
    // The prologue's end does not leave yet: the state stays for the two requests, and GoHome then
    // sets Town as the target, replacing the one chosen above.
    if (Game().TutorialMng()->GetTutoarialSeq() == eTutorialSeq::ADVPrologueEndPlayed) {
        m_Step = eStep::GetGachaState;
        return STAY;
    }
    return GameStateMain::COMMON_STATE_FINAL;
}

void MoviePlayState_Play::RequestGachaState() {
    Game().ClearUnplayedGachaAdvertise();
    // Set before the request, so that an answer given during the call is not overwritten by the
    // waiting step.
    m_Step = eStep::GetGachaStateWait;
    Game().GetGacha()->Request_GachaGetAll(Bind(this, &MoviePlayState_Play::OnResponseGachaGetAll), false);
}

void MoviePlayState_Play::OnResponseGachaGetAll(const Ref<CorvelwwwParam>&,
                                                const Ref<GachaResponseTypes::GetAll>& response) {
    // A refusal leaves the step waiting while its window leads back to the title.
    if (!response || !response->IsSuccess())
        return;
    WWWComUtil::SetPlayedGachaAdvertiseList(*response);
    m_Step = eStep::EventBannerState;
}

void MoviePlayState_Play::RequestEventBanners() {
    EventBannerLoader& banners = *Game().EventBannerLoad();
    // The waiting step comes first here too, as the callback below moves the step to its end.
    m_Step = eStep::EventBannerStateWait;
    banners.Prepare();
    banners.Request_EventBanner(Bind(this, [this] { m_Step = eStep::EventBannerStateEnd; }));
}

int MoviePlayState_Play::GoHome() {
    m_Step = eStep::None;
    // Tells the town scene, through the hand-over, to start in home mode.
    HandOver().SetIsHomeModeStart(true);
    m_Owner->SetNextTransitSceneID(eSceneID::Town);
    return GameStateMain::COMMON_STATE_FINAL;
}
