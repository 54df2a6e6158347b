/*
 * Runs the title screen as a chain of steps, one per update. Begin hooks up the buttons and
 * prepares voice and music, BeginIntro waits for what the intro needs, and UpdateIntro plays it
 * until the screen can rest in Title_Wait. From there the button callbacks choose the way: to
 * Login for the offline data, or to TransitNextScene, where the screen is covered before the scene
 * is left. Steps change through SetStep, which keeps the touch area and the next-sheet control in
 * line with them.
 */
#include "system/title/TitleState_Title.h"

#include "assets/sound/SoundManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "data/save/LocalSaveData.h"
#include "goals/OfferManager.h"
#include "net/APIUtility.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "system/AspectScope.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "system/title/TitleBG.h"
#include "system/title/TitleLogoFadeManager.h"
#include "system/title/TitleLogoGroup.h"
#include "system/title/TitleMain.h"
#include "system/title/TitleUI.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/LoadingUI.h"

namespace {

// The scope may be absent, so callers test the handle before using it.
Handle<AspectScope> SystemCameraScope() {
    return GameSystem::Inst()->SystemUICamera()->GetComponent<AspectScope>();
}

} // namespace

int TitleState_Title::GetStateID() const {
    return TitleMain::STATE_TITLE;
}

TitleUI& TitleState_Title::UI() const {
    return *m_Owner.GetTitleUI();
}

void TitleState_Title::SetStep(eStep step) {
    m_Step = step;
    UI().SetDetectTouchActive(step == eStep::Title_2);
    // Entering Title_Wait does not show the control, it only leaves it as it is; OnStateUpdate
    // switches it on while that step lasts.
    if (step != eStep::Title_Wait) {
        UI().SetGoToNextSheetActive(false);
    }
}

int TitleState_Title::OnStateUpdate() {
    switch (m_Step) {
    case eStep::Title_0: Begin(); break;
    case eStep::Title_1: BeginIntro(); break;
    case eStep::Title_2: UpdateIntro(); break;
    case eStep::Title_Wait:
        // Repeated at each update, because message and login callbacks return to this step through
        // SetStep alone.
        UI().SetGoToNextSheetActive(true);
        UpdateBackKey();
        break;
    case eStep::Login: Login(); break;
    case eStep::LoadScript_Wait:
    case eStep::CreatingOfflineResource_Wait: UpdateOfflineResource(); break;
    case eStep::TransitNextScene: CoverScreen(); break;
    case eStep::UnloadResource: WaitUntilCovered(); break;
    case eStep::TransitNextScene_Wait: Leave(); break;
    default: break;
    }
    // A touch lasts until the end of one update, so one that arrives before the intro cannot skip
    // it later.
    m_DetectTouch = false;
    return STAY;
}

void TitleState_Title::Begin() {
    UI().OnClickGameStartButton += Bind(this, &TitleState_Title::TransitNextSceneStart);
    UI().OnClickDetectTouch += Bind(this, [this] { m_DetectTouch = true; });
    SubscribeToDataButtons();
    ChooseVoice();
    const GameSystem& game = *GameSystem::Inst();
    // When this gives false, BeginIntro does not wait for the music.
    m_IsPreparedBgm = game.SoundMng()->PrepareBGM(eSoundBgmListDB::BGM_TITLE);
    game.CmnMsgWindow()->SetFullScreenFilterFlag(true);
    SetStep(eStep::Title_1);
}

void TitleState_Title::ChooseVoice() {
    const LocalSaveData& saved = *LocalSaveData::Inst();
    const int cueSheet = saved.GetTitleCallCharacterCueSheetIndex();
    const int named = saved.GetTitleCallCharacterNamedListIndex();
    // A player who still needs to sign up gets cue sheet 0. Otherwise the game's own choice steps
    // in only when both saved indices are negative: -1 and 3 still count as a saved choice and are
    // passed on with the saved character ID.
    if (APIUtility::IsNeedSignup()) {
        UI().SetRequestVoice(0, -1, -1);
    } else if (cueSheet < 0 && named < 0) {
        UI().SetRequestVoice(GameSystem::Inst()->GetTitleCallCharacterCueSheetIndex(), -1, -1);
    } else {
        UI().SetRequestVoice(cueSheet, named, saved.GetTitleCallCharacterIdForSelector());
    }
}

void TitleState_Title::BeginIntro() {
    GameSystem& game = *GameSystem::Inst();
    // Returning without changing the step makes the next update try again; the same holds for the
    // global UI below.
    if (m_IsPreparedBgm && !game.SoundMng()->IsCompletePrepareBGM()) {
        return;
    }
    if (!game.GetGlobalUI()) {
        game.PrepareDeferredSetupObject();
        return;
    }
    // WaitUntilCovered reverts this on the way out.
    if (const auto scope = SystemCameraScope()) {
        scope->FixSafeAreaVertical();
    }
    UI().SetupUserInfoText();
    UI().ShowUIHeader();
    // Skipping the logos skips the intro too.
    if (m_Owner.LogoGroup()->IsSkipped()) {
        SkipIntro();
    } else {
        m_Owner.GetTitleBG()->Play(TitleBG::eAnimType::Intro);
    }
    m_Owner.GetFadeManager()->FadeIn(Color::White());
    game.SoundMng()->ResumeBGM();
    SetStep(eStep::Title_2);
}

void TitleState_Title::UpdateIntro() {
    TitleBG& background = *m_Owner.GetTitleBG();
    if (background.CurrentAnimType() == TitleBG::eAnimType::Intro && m_DetectTouch) {
        SkipIntro();
    } else if (background.CurrentAnimType() == TitleBG::eAnimType::Intro) {
        // The end of the animation counts as reaching both times. At 8.0 seconds the logo is due
        // and the footer is not, but if the animation stops there, both are started before the
        // loop takes over.
        const bool isOver = !background.IsPlaying();
        if (!UI().IsDisplay(eTitleUIAnim::TitleLogo) && (isOver || background.GetPlayTime() > DISPLAY_TITLELOGO_SEC)) {
            UI().PlayUITitleLogo();
        }
        if (!UI().IsDisplay(eTitleUIAnim::Footer) && (isOver || background.GetPlayTime() > DISPLAY_FOTTER_SEC)) {
            UI().PlayUIFooter();
        }
        if (isOver) {
            background.Play(TitleBG::eAnimType::Loop);
        }
    }
    // The type is read afresh, since a skip or the end of the intro may have just switched to the
    // loop. The footer must also finish its animation before the screen accepts the player's
    // choice.
    if (background.CurrentAnimType() == TitleBG::eAnimType::Loop && UI().IsCompleteUIAnim(eTitleUIAnim::Footer)) {
        UI().SetGoToNextSheetActive(true);
        m_Owner.SetupSortOrderCineSco();
        SetStep(eStep::Title_Wait);
    }
}

void TitleState_Title::SkipIntro() {
    m_Owner.GetTitleBG()->Play(TitleBG::eAnimType::Loop);
    UI().ShowUIOnSkip();
}

void TitleState_Title::UpdateBackKey() {
    if (!Input::IsBackPressed()) {
        return;
    }
    CommonMessageWindow& message = *GameSystem::Inst()->CmnMsgWindow();
    // An open message takes the key as its No button, so a second quit question is not opened on
    // top of it.
    if (message.IsActive()) {
        message.OnClickButtonNo();
    } else if (!UI().IsWindowOpen()) { // A window takes the key itself.
        message.Open(CommonMessageWindow::eType::YES_NO, eText_MessageDB::AppQuitConfirmTitle,
                     eText_MessageDB::AppQuitConfirmMessage, Bind(this, [](int answer) {
                         if (answer == CommonMessageWindow::ANSWER_YES) {
                             World::RequestQuit();
                         }
                     }));
    }
}

// Shared by the start button and by OnClosedConfirm; Leave tells the two apart by
// m_IsRequestReturnTitle.
void TitleState_Title::TransitNextSceneStart() {
    const GameSystem& game = *GameSystem::Inst();
    game.SoundMng()->LoadCueSheet(eSoundCueSheetDB::BGM);
    game.UserDataMng()->SetDataFromOfflineSaveData();
    game.OfferMng()->SetSubOfferFromOfflineSaveData();
    SetStep(eStep::TransitNextScene);
}

void TitleState_Title::CoverScreen() {
    if (LoadingUI& loading = *GameSystem::Inst()->GetLoadingUI(); !loading.IsOverlay()) {
        loading.Open();
    }
    SetStep(eStep::UnloadResource);
}

void TitleState_Title::WaitUntilCovered() {
    // The camera's safe area changes back only when the loading screen reports that it is
    // complete, which keeps the jump in layout behind it.
    if (!GameSystem::Inst()->GetLoadingUI()->IsComplete()) {
        return;
    }
    if (const auto scope = SystemCameraScope()) {
        scope->RevertSafeAreaVertical();
    }
    SetStep(eStep::TransitNextScene_Wait);
}

void TitleState_Title::Leave() {
    // Set first, so that later updates do not leave a second time while the scene is changing.
    SetStep(eStep::None);
    UI().GetNode()->SetActive(false);
    m_Owner.SetActiveCineSco(false);
    GameSystem& game = *GameSystem::Inst();
    if (m_IsRequestReturnTitle) {
        APIUtility::ReturnTitle();
    } else {
        game.GetSceneLoader()->TransitSceneAsync(eSceneID::Menu);
    }
    game.SetCineScoImagesm(true);
}
