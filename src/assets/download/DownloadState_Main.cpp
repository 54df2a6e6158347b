/*
 * Runs the download scene as a chain of steps. Each update calls the handler of m_Step, which
 * either returns to be called again or sets the next step. The path leads from cleaning and asking
 * the player through bundles, media and preloading to the choice of the next scene. Steps without
 * a case, such as PreProcess_4, park the chain until the callback of a window or a request moves
 * it on. A download error keeps its step and is held by m_IsErrorWindow until the window closes.
 */
#include "assets/download/DownloadState_Main.h"

#include "assets/CacheCleaner.h"
#include "assets/bundles/AssetBundleManager.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "assets/bundles/DLSizeHandle.h"
#include "assets/download/DownloadUI.h"
#include "assets/movie/MovieCanvas.h"
#include "assets/movie/MoviePlayUI.h"
#include "assets/sound/MediaFileInstaller.h"
#include "assets/sound/SoundDLSizeCheck.h"
#include "assets/sound/SoundManager.h"
#include "assets/sound/VoiceController.h"
#include "character/runtime/CharacterResourceManager.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/AssetBundleDownloadListDB.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/save/LocalSaveData.h"
#include "engine/effects/EffectManager.h"
#include "net/APIUtility.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Files.h"
#include "platform/ui/Canvas.h"
#include "story/ADVAPI.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TouchEffectManager.h"
#include "system/TutorialManager.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/LoadingUI.h"

using GameDefine::eDLScene;

namespace {

// Each part's share of the progress bar, indexed by eDownloadPart. The shares add up to 1, so the
// bar ends full.
constexpr float DOWNLOAD_THRESHOLDS[] = {0.5f, 0.49f, 0.01f};
constexpr double BYTES_PER_MEGABYTE = 1024 * 1024;
constexpr const char* RESIDENT_MOTIONS = "anim/player/common_battle_body.cuast";
constexpr const char* RESIDENT_EFFECTS = "btl_always";

// The tutorial's stories.
constexpr int STORY_BEFORE_SUMMON = 1000000;
constexpr int STORY_AFTER_SUMMON = 1000001;
constexpr int STORY_PROLOGUE_1 = 1000002;
constexpr int STORY_PROLOGUE_2 = 1000003;
constexpr int STORY_PROLOGUE_END = 1000004;

GameSystem& Game() {
    return *GameSystem::Inst();
}

// Reads the master data, so it must not be called before the database is prepared. A value of 1
// switches the question off; any other leaves it on.
bool ConfirmsSize() {
    return GameDefine::IsDownloadConfirm() &&
           VelkaDefineDB_Ext::GetValue(Game().DbMng()->GetVelkaDefineDB(), eVelkaDefineDB::DisableDownloadSizeCheck) !=
               1;
}

// The message window is shared by the whole game, so the filter is set again before each use here.
CommonMessageWindow& DimmedWindow() {
    CommonMessageWindow& window = *Game().CmnMsgWindow();
    window.SetFullScreenFilterFlag(true);
    return window;
}

/// With nothing to do, all is done.
float ShareDone(float finished, int total) {
    // The test also prevents a division by zero. With 3 of 4 finished the result is 0.75.
    return total < 1 ? 1 : finished / static_cast<float>(total);
}

void LeaveInSilence(eSceneID scene) {
    Game().SoundMng()->StopBGM();
    Game().GetSceneLoader()->TransitSceneAsync(scene);
}

// The story has to be set before the transition begins, because the scene is told what to play
// through this parameter.
void LeaveForStory(int advID) {
    Game().GlobalParam()->SetAdvParam(advID, eSceneID::ADV, false);
    LeaveInSilence(eSceneID::ADV);
}

} // namespace

// Adds the full shares of the parts before this one to the finished fraction of its own. For index
// 1 at half way that is 0.5 + 0.49 * 0.5 = 0.745.
float DownloadState_Main::CalcProgress(eDownloadPart part, float progress) {
    const float* share = DOWNLOAD_THRESHOLDS + ToInt(part);
    return std::accumulate(DOWNLOAD_THRESHOLDS, share, 0.0f) + *share * progress;
}

void DownloadState_Main::ShowProgress(eDownloadPart part, float progress) {
    m_Owner.GetDownloadUI()->UpdateDownloadStatus(CalcProgress(part, progress));
}

// The answer is STAY for every step: the scene is left through the scene loader, not by a change
// of state.
int DownloadState_Main::OnStateUpdate() {
    switch (m_Step) {
    case eStep::PreProcess_0: StartCleaning(); break;
    case eStep::PreProcess_1: ChooseDownload(); break;
    case eStep::PreProcess_2: ShowScreen(); break;
    case eStep::PreProcess_3: AskPlayer(); break;
    case eStep::PreProcess_End: StartMovie(); break;
    case eStep::DownloadAssetBundle: RequestBundles(); break;
    case eStep::DownloadAssetBundle_Wait: WaitForBundles(); break;
    case eStep::DownloadMedia: InstallMedia(); break;
    case eStep::DownloadMedia_Wait: WaitForMedia(); break;
    case eStep::PostProcess: Preload(); break;
    case eStep::PostProcess_Wait: WaitForPreload(); break;
    case eStep::Movie_Wait: WaitForMovie(); break;
    case eStep::TransitNextScene: CoverScreen(); break;
    case eStep::TransitNextScene_Wait: Leave(); break;
    case eStep::ToADVPrologueIntro2OnTutorial_0: ReportPrologueRead(); break;
    // Goes back to Leave, which reads the tutorial's position again and chooses from it.
    case eStep::ToADVPrologueIntro2OnTutorial_2: m_Step = eStep::TransitNextScene_Wait; break;
    case eStep::ToBattleOnTutorial_0: RequestTutorialQuest(); break;
    case eStep::ToBattleOnTutorial_2:
        // Cleared first, so that further updates do nothing while the next scene loads.
        m_Step = eStep::None;
        LeaveInSilence(eSceneID::Battle);
        break;
    default: break;
    }
    return STAY;
}

void DownloadState_Main::StartCleaning() {
    if (!GameSystem::Inst() || !Game().IsAvailable())
        return;
    // Stays on through the whole download; Leave turns it off.
    Device::Services().SetKeepAwake(true);
    m_RemoveOldCache = m_Owner.StartRoutine(AssetBundles::Utility::RemoveOldCacheAsync());
    m_Step = eStep::PreProcess_1;
}

void DownloadState_Main::ChooseDownload() {
    // The old cache is to be gone before anything is chosen or measured, so the step repeats while
    // the routine's handle is set.
    if (m_RemoveOldCache)
        return;
    constexpr eTutorialSeq PROLOGUE = eTutorialSeq::ADVGachaAfterPlayed_NextIsADVPrologueIntro1Play;
    const TutorialManager& tutorial = *Game().TutorialMng();
    // Relies on the declared order of eTutorialSeq. The prologue's own position is not early, so a
    // player who has signed up gets the full list there.
    const bool isEarly = !tutorial.IsFinishedTutorialSeq() && tutorial.GetTutoarialSeq() < PROLOGUE;
    m_DLScene = APIUtility::IsNeedSignup() || isEarly ? eDLScene::DL_First : eDLScene::DL_Always;
    // The movie accompanies the download at this one tutorial position, and only if its file is
    // already installed.
    m_IsMovie = tutorial.GetTutoarialSeq() == PROLOGUE &&
                MediaFileInstaller::IsExist(std::string(MovieDefine::MV_PROLOGUE) + MovieDefine::EXT_MVF);
    // Only starts the preparation; ShowScreen waits for it, since the download lists come from the
    // database.
    Game().PrepareDatabase();
    m_Step = eStep::PreProcess_2;
}

void DownloadState_Main::ShowScreen() {
    if (!Game().IsCompletePrepareDatabase())
        return;
    // Done before the files are measured, so that the size check sees the cache after the
    // clearing.
    if (m_DLScene != eDLScene::DL_First)
        CacheCleaner::ClearFromTargetsDB();
    PrepareDownloadFiles();
    m_Owner.GetDownloadUI()->Setup(m_IsMovie);
    m_Owner.GetDownloadUI()->PlayIn();
    Game().GetLoadingUI()->Close();

    SoundManager& sound = *Game().SoundMng();
    if (m_IsMovie)
        sound.StopBGM();
    else if (!sound.IsPlayingBGM(eSoundBgmListDB::BGM_TITLE))
        sound.PlayBGM(eSoundBgmListDB::BGM_TITLE);
    m_Step = eStep::PreProcess_3;
}

// The counts are needed for the progress bar in any case. The two size handles are created only
// when the player is to be asked; otherwise they stay null, which the functions below read as
// finished and as zero bytes.
void DownloadState_Main::PrepareDownloadFiles() {
    const DatabaseManager& db = *Game().DbMng();
    m_DownloadSize = 0;
    m_ABDLDB = m_DLScene == eDLScene::DL_First ? &db.ABDLDB_First() : &db.ABDLDB_Always();
    m_AssetBundleDownloadCountMax = Count(AssetBundleDownloadListDB_Ext::GetPaths(*m_ABDLDB));
    MediaFileInstaller::VersionMap versions;
    std::vector<std::string> files;
    m_MediaFileDownloadCountMax =
        MediaFileInstaller::ParseMediaFileVersionDB(db.GetMediaFileVersionDB(), m_DLScene, versions, files);
    if (!ConfirmsSize())
        return;
    m_ABDLSizeHndl = CorvelResourceManager::CheckDLSize(AssetBundleDownloadListDB_Ext::GetPaths(*m_ABDLDB));
    m_SoundDLSizeHndl = Game().CheckSoundDLSize(m_DLScene);
    m_Owner.GetDownloadUI()->SetDLSizeChecking(true);
}

// A missing handle counts as done. A failed sound check is started again and the answer is false
// for this update, so AskPlayer keeps waiting until a check succeeds.
bool DownloadState_Main::IsCompletePrepareDownloadFiles() {
    if (m_SoundDLSizeHndl && m_SoundDLSizeHndl->IsError()) {
        m_SoundDLSizeHndl->Restart();
        return false;
    }
    return (!m_ABDLSizeHndl || m_ABDLSizeHndl->IsDone()) && (!m_SoundDLSizeHndl || m_SoundDLSizeHndl->IsDone());
}

// Does more than add: it also deletes the outdated bundles that the check listed. Call it after
// IsCompletePrepareDownloadFiles is true, as workers fill that list until then. The result is in
// megabytes, so 3,145,728 bytes give 3.0.
double DownloadState_Main::CollectDownloadSize() {
    int64_t bytes = m_SoundDLSizeHndl ? m_SoundDLSizeHndl->GetResultCode() : 0;
    if (m_ABDLSizeHndl) {
        for (const std::string& outdated : m_ABDLSizeHndl->GetListToDelete())
            Files::Remove(outdated);
        // The outdated files are already part of this number, because DoWork_Check counts their
        // full size when it lists them.
        bytes += m_ABDLSizeHndl->GetResultCode();
    }
    return static_cast<double>(bytes) / BYTES_PER_MEGABYTE;
}

void DownloadState_Main::AskPlayer() {
    DownloadUI& screen = *m_Owner.GetDownloadUI();
    // Besides the size checks, this waits for the loading cover to finish closing and for at least
    // one slide picture.
    if (!IsCompletePrepareDownloadFiles() || !Game().GetLoadingUI()->IsComplete() || screen.GetLoadedSprNum() == 0)
        return;
    m_DownloadSize = CollectDownloadSize();
    screen.SetDLSizeChecking(false);

    // Parks the chain before a window opens, so the next update does not ask again and the
    // callback's step is not overwritten.
    m_Step = eStep::PreProcess_4;
    // The size question comes first. When both windows would apply, the caution is not shown in
    // this run.
    if (m_DownloadSize > 0 && ConfirmsSize()) {
        const DatabaseManager& db = *Game().DbMng();
        DimmedWindow().Open(CommonMessageWindow::eType::YES_NO,
                            db.GetTextMessage(eText_MessageDB::DownloadConfirmTitle),
                            db.GetTextMessage(eText_MessageDB::DownloadConfirm, m_DownloadSize), "",
                            Bind(this, &DownloadState_Main::OnConfirmDownloadSize));
    } else if (m_DLScene == eDLScene::DL_First && !LocalSaveData::Inst()->IsConfirmedDownloadCaution()) {
        DimmedWindow().Open(CommonMessageWindow::eType::OK, eText_MessageDB::DownloadCautionTitle,
                            eText_MessageDB::DownloadCaution,
                            Bind(this, &DownloadState_Main::OnConfirmFirstDownloadCaution));
    } else {
        m_Step = eStep::PreProcess_End;
    }
}

void DownloadState_Main::OnConfirmDownloadSize(int answer) {
    // After a refusal the step stays parked while the game returns to the title.
    if (answer == CommonMessageWindow::ANSWER_YES)
        m_Step = eStep::PreProcess_End;
    else
        APIUtility::ReturnTitle(true);
}

void DownloadState_Main::OnConfirmFirstDownloadCaution(int) {
    // Saved at once, so that later runs skip the caution.
    LocalSaveData::Inst()->SetIsConfirmedDownloadCaution(true);
    LocalSaveData::Inst()->Save();
    m_Step = eStep::PreProcess_End;
}

void DownloadState_Main::StartMovie() {
    if (m_IsMovie) {
        MoviePlayUI& overlay = *m_Owner.GetMoviePlayUI();
        overlay.SetSkipMode(MoviePlayUI::eSkipMode::Disable);
        overlay.SetExecSkip(Bind(this, &DownloadState_Main::OnExecSkipMovie));
        MovieCanvas& movie = *m_Owner.GetMovieCanvas();
        movie.SetFile(MovieDefine::MV_PROLOGUE);
        // The download may outlast the movie, so it repeats until WaitForPreload ends the loop.
        movie.SetLoop(true);
        movie.Play();
    }
    Game().TouchEffectMng()->ChangeRenderMode(CanvasMode::Overlay);
    m_Step = eStep::DownloadAssetBundle;
}

void DownloadState_Main::RequestBundles() {
    const std::vector<std::string> paths = AssetBundleDownloadListDB_Ext::GetPaths(*m_ABDLDB);
    for (const std::string& path : paths)
        CorvelResourceManager::LoadHandler(path, {CorvelResource::Option::DownloadOnly});
    // Counted again from the list actually requested, since WaitForBundles measures against this
    // number.
    m_AssetBundleDownloadCountMax = Count(paths);
    ShowProgress(eDownloadPart::AB, 0);
    m_Step = eStep::DownloadAssetBundle_Wait;
}

void DownloadState_Main::WaitForBundles() {
    const int running = CorvelResourceManager::GetLoadingCount();
    // With 200 bundles and 50 still running, 150 of 200 are finished: 0.75 of this part, or 0.375
    // of the whole bar.
    ShowProgress(eDownloadPart::AB,
                 ShareDone(static_cast<float>(m_AssetBundleDownloadCountMax - running), m_AssetBundleDownloadCountMax));
    // The bar still moves while the error window is open, but no second window opens and the step
    // cannot end.
    if (m_IsErrorWindow)
        return;
    // Errors are tested before the count, so a failed load that is no longer running does not pass
    // for a finished one.
    if (CorvelResourceManager::isError())
        OpenErrorWindow(Bind(this, &DownloadState_Main::OnConfirmAssetBundleDownloadError));
    else if (running == 0)
        m_Step = eStep::DownloadMedia;
}

void DownloadState_Main::InstallMedia() {
    Game().VoiceCtrl()->Release();
    Game().GetMediaFileInstaller()->Install(Game().DbMng()->GetMediaFileVersionDB(), m_DLScene);
    m_Step = eStep::DownloadMedia_Wait;
}

void DownloadState_Main::WaitForMedia() {
    const MediaFileInstaller& installer = *Game().GetMediaFileInstaller();
    ShowProgress(eDownloadPart::Media, ShareDone(installer.FinishedFileCount(), m_MediaFileDownloadCountMax));
    // Here errors are looked at only after the installer has stopped, unlike with the bundles,
    // where one failure is reported while others still run.
    if (installer.IsInstalling() || m_IsErrorWindow)
        return;
    if (installer.IsError()) {
        OpenErrorWindow(Bind(this, &DownloadState_Main::OnConfirmMediaDownloadError));
        return;
    }
    // The sound files are in place: what they added or replaced is read ahead, before the scenes load their sheets.
    Game().SoundMng()->ReadCueSheetsAhead();
    m_Step = eStep::PostProcess;
}

// The step is left as it is, so the same waiting handler carries on once the flag is cleared. A
// playing movie is paused meanwhile.
void DownloadState_Main::OpenErrorWindow(Callback<int> onClosed) {
    DimmedWindow().Open(CommonMessageWindow::eType::OK, eText_MessageDB::DownloadErrTitle, eText_MessageDB::DownloadErr,
                        std::move(onClosed));
    m_IsErrorWindow = true;
    if (m_Owner.GetMovieCanvas()->IsPlaying())
        m_Owner.GetMovieCanvas()->Pause();
}

void DownloadState_Main::OnErrorWindowClosed() {
    m_IsErrorWindow = false;
    if (m_Owner.GetMovieCanvas()->IsPaused())
        m_Owner.GetMovieCanvas()->Resume();
}

// Asks for the manifest update again, then retries each failed load by name. The step is still
// DownloadAssetBundle_Wait, so WaitForBundles goes on with the retried loads after the flag is
// cleared.
void DownloadState_Main::OnConfirmAssetBundleDownloadError(int) {
    AssetBundleManager::RestartManifestUpdate();
    for (const std::string& name : CorvelResourceManager::GetErrors().Keys())
        CorvelResourceManager::RetryHandler(CorvelResourceManager::LoadHandler(name));
    OnErrorWindowClosed();
}

void DownloadState_Main::OnConfirmMediaDownloadError(int) {
    Game().GetMediaFileInstaller()->RetryInstall();
    OnErrorWindowClosed();
}

void DownloadState_Main::Preload() {
    // Repeats on each update until the deferred objects are ready; the loads below start once, in
    // the update that finds them complete.
    if (!Game().IsCompletePrepareDeferredSetupObject()) {
        Game().PrepareDeferredSetupObject();
        return;
    }
    ShowProgress(eDownloadPart::PostProcess, 0);
    Game().SoundMng()->LoadCueSheet(eSoundCueSheetDB::BGM);
    Game().CharaResMng()->Load(RESIDENT_MOTIONS);
    Game().EffectMng()->LoadPack(RESIDENT_EFFECTS);
    m_Step = eStep::PostProcess_Wait;
}

// The three loads run side by side but are tested in a fixed order, so an effect pack that
// finishes first does not show until the others are done. The part is just 0.01 of the bar: its
// first quarter moves it from 0.99 to 0.9925.
void DownloadState_Main::WaitForPreload() {
    if (Game().SoundMng()->IsLoadingCueSheets())
        return;
    ShowProgress(eDownloadPart::PostProcess, 0.25f);
    if (Game().CharaResMng()->IsLoadingAny())
        return;
    ShowProgress(eDownloadPart::PostProcess, 0.5f);
    if (Game().EffectMng()->IsLoadingAny())
        return;
    ShowProgress(eDownloadPart::PostProcess, 1);

    m_Step = m_IsMovie ? eStep::Movie_Wait : eStep::TransitNextScene;
    if (!m_IsMovie)
        return;
    // Without the loop the movie can reach its end, which WaitForMovie looks for. It is paused
    // while the closing window is open.
    m_Owner.GetMovieCanvas()->SetLoop(false);
    m_Owner.GetMovieCanvas()->Pause();
    DimmedWindow().Open(CommonMessageWindow::eType::OK, eText_MessageDB::DownloadEndTitle, eText_MessageDB::DownloadEnd,
                        Bind(this, &DownloadState_Main::OnCofirmDownloadEnd));
}

void DownloadState_Main::WaitForMovie() {
    const MovieCanvas& movie = *m_Owner.GetMovieCanvas();
    // Neither paused nor playing means that the movie has ended. The pause has to be tested too,
    // or the open window would count as the end.
    if (m_RequestedMovieSkip || (!movie.IsPaused() && !movie.IsPlaying()))
        m_Step = eStep::TransitNextScene;
}

// Starts the cover and the unloading together; Leave waits for both before it changes the scene.
void DownloadState_Main::CoverScreen() {
    Game().GetLoadingUI()->Open(LoadingUI::eDisplayMode::Default);
    Game().RequesetUnloadUnusedAssets();
    m_Step = eStep::TransitNextScene_Wait;
}

void DownloadState_Main::Leave() {
    if (!Game().GetLoadingUI()->IsComplete() || !Game().IsCompleteUnloadUnusedAssets())
        return;
    Device::Services().SetKeepAwake(false);
    // The default for the cases that start a transition. The two that first need a request replace
    // it with their own step.
    m_Step = eStep::None;
    // A player without an account goes to the signup whatever the tutorial's position says.
    if (APIUtility::IsNeedSignup()) {
        Game().GetSceneLoader()->TransitSceneAsync(eSceneID::Signup);
        return;
    }
    using enum eTutorialSeq;
    switch (Game().TutorialMng()->GetTutoarialSeq()) {
    case SignupComplete_NextIsPresentGet: LeaveInSilence(eSceneID::Present); break;
    case PresentGot_NextIsADVGachaPrevPlay: LeaveForStory(STORY_BEFORE_SUMMON); break;
    case ADVGachaPrevPlayed_NextIsGachaPlay: LeaveInSilence(eSceneID::Gacha); break;
    case GachaDecided_NextIsADVGachaAfterPlay: LeaveForStory(STORY_AFTER_SUMMON); break;
    // No scene is loaded yet: the first prologue story is reported to the server as read, and
    // Leave then runs a second time.
    case ADVGachaAfterPlayed_NextIsADVPrologueIntro1Play: m_Step = eStep::ToADVPrologueIntro2OnTutorial_0; break;
    case ADVPrologueIntro1Played_NextIsADVPrologueIntro2Play: LeaveForStory(STORY_PROLOGUE_2); break;
    case ADVPrologueIntro2Played_NextIsQuestLogSet: m_Step = eStep::ToBattleOnTutorial_0; break;
    case QuestLogSeted_NextIsADVPrologueEnd: LeaveForStory(STORY_PROLOGUE_END); break;
    case ADVPrologueEndPlayed:
        Game().GlobalParam()->SetMoviePlayParam(MovieDefine::MV_OPENING, eSceneID::Town);
        Game().GetSceneLoader()->TransitSceneAsync(eSceneID::MoviePlay);
        break;
    default: LeaveInSilence(eSceneID::Town); break;
    }
}

void DownloadState_Main::ReportPrologueRead() {
    // Set before the request, so that a step set by its callback is not overwritten. This step has
    // no case and simply waits.
    m_Step = eStep::ToADVPrologueIntro2OnTutorial_1;
    // Kept in a member so that the request object outlives this call.
    m_AdvAPI = MakeRef<ADVAPI>();
    m_AdvAPI->Request_AdvAdd(STORY_PROLOGUE_1, Bind(this, &DownloadState_Main::OnCompleteTutorialAdvAdd), true);
}

void DownloadState_Main::RequestTutorialQuest() {
    // Parks the chain in the same way until the callback for the quest request arrives.
    m_Step = eStep::ToBattleOnTutorial_1;
    Game().TutorialMng()->Request_TutorialQuest(Bind(this, &DownloadState_Main::OnCompleteTutorialQuest));
}
