/*
 * Lays a skip button over a playing movie and asks for confirmation before skipping. In Tap mode a
 * tap or the back key shows the button for a limited time. Opening the question pauses the movie
 * and freezes both that timer and the taps; the answer either runs the owner's skip callback or
 * resumes everything. Update also watches the canvas and shuts the overlay down when the movie
 * ends. The owner should set Tap mode together with starting the movie.
 */
#include "assets/movie/MoviePlayUI.h"

#include "assets/movie/MovieCanvas.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"

ENUM(MoviePlayUI::eSkipMode, Disable, Always, Tap);
FIELDS(MoviePlayUI, m_MovieCanvas, m_SkipButton, m_SkipMode);
METHODS(MoviePlayUI, OpenSkipWindow);

namespace {

CommonMessageWindow& Messages() {
    return *GameSystem::Inst()->CmnMsgWindow();
}

} // namespace

void MoviePlayUI::SetSkipMode(eSkipMode mode) {
    m_SkipMode = mode;
    switch (mode) {
    case eSkipMode::Disable: SetEnableSkipButton(false); break;
    case eSkipMode::Always: SetEnableSkipButton(true); break;
    case eSkipMode::Tap:
        // The button starts hidden and waits for a tap, and its timer is allowed to run again in
        // case a question had frozen it.
        SetEnableSkipButton(false);
        m_IsSkipBtnDisplayTimerUpdate = true;
        break;
    }
}

void MoviePlayUI::SetEnableSkipButton(bool isShown) {
    if (m_SkipButton)
        m_SkipButton->GetNode()->SetActive(isShown);
}

bool MoviePlayUI::IsShownSkipButton() const {
    return m_SkipButton && m_SkipButton->GetNode()->IsActiveSelf();
}

void MoviePlayUI::SetConfirmSkip(Callback<> onConfirmSkip) {
    // Clearing first leaves a single handler, so setting a callback again replaces the old one.
    m_OnConfirmSkip.Clear();
    m_OnConfirmSkip += std::move(onConfirmSkip);
}

void MoviePlayUI::SetExecSkip(Callback<> onExecSkip) {
    m_OnExecSkip.Clear();
    m_OnExecSkip += std::move(onExecSkip);
}

void MoviePlayUI::OpenSkipWindow() {
    // The movie may end just as the button is pressed; then there is nothing to ask.
    if (IsMovieStopped())
        return;
    m_OnConfirmSkip();
    if (m_MovieCanvas)
        m_MovieCanvas->Pause();
    // Freezes the countdown while the question is open. With 1.2 seconds left, the button still
    // has 1.2 seconds after a no.
    m_IsSkipBtnDisplayTimerUpdate = false;
    m_IsEnableInput = false;

    const DatabaseManager& db = DatabaseManager::Current();
    Messages().ChangeYesButtonText(db.GetTextMessage(eText_MessageDB::MovieSkipYes));
    Messages().ChangeNoButtonText(db.GetTextMessage(eText_MessageDB::MovieSkipNo));
    Messages().Open(CommonMessageWindow::eType::YES_NO, eText_MessageDB::MovieSkipTitle, eText_MessageDB::MovieSkip,
                    Bind(this, &MoviePlayUI::OnConfirmSkipWindow));
}

void MoviePlayUI::OnConfirmSkipWindow(int answer) {
    if (answer == CommonMessageWindow::ANSWER_YES) {
        m_OnExecSkip();
        // The movie stays paused and taps stay off, as the owner is about to leave.
        return;
    }
    if (m_MovieCanvas)
        m_MovieCanvas->Resume();
    m_IsSkipBtnDisplayTimerUpdate = true;
    m_IsEnableInput = true;
}

bool MoviePlayUI::CheckEnableSkipButtonOnTap() {
    // Tells the caller whether this press brought the button up. It is refused while the question
    // is open or the button is already visible.
    if (!m_IsEnableInput || m_SkipMode != eSkipMode::Tap || IsShownSkipButton())
        return false;
    m_SkipBtnDisplayTimer = SKIP_BTN_DISPLAY_SEC_ON_TAP;
    SetEnableSkipButton(true);
    return true;
}

void MoviePlayUI::OnPointerClick(const PointerEventData&) {
    CheckEnableSkipButtonOnTap();
}

void MoviePlayUI::Destroy() {
    m_MovieCanvas = {};
    m_SkipButton = {};
    m_OnConfirmSkip.Clear();
    m_OnExecSkip.Clear();
}

void MoviePlayUI::Update() {
    if (m_SkipMode == eSkipMode::Tap)
        UpdateTapMode();
    // The press that reveals the button ends here, so it does not also press the button; a second
    // one does.
    if (UIUtility::GetInputAndroidBackKey() && CheckEnableSkipButtonOnTap())
        return;
    if (m_SkipMode != eSkipMode::Disable && m_SkipButton)
        UIUtility::UpdateAndroidBackKey(m_SkipButton);
}

void MoviePlayUI::UpdateTapMode() {
    // A timer at 0 does not count down, so a button shown without a tap is not hidden by it.
    if (IsShownSkipButton() && m_SkipBtnDisplayTimer > 0 && m_IsSkipBtnDisplayTimerUpdate) {
        m_SkipBtnDisplayTimer -= Time::Delta();
        if (m_SkipBtnDisplayTimer <= 0) {
            m_SkipBtnDisplayTimer = 0;
            SetEnableSkipButton(false);
        }
    }
    if (!IsMovieStopped())
        return;
    // The movie has ended: nothing is left to skip.
    if (IsShownSkipButton()) {
        m_SkipBtnDisplayTimer = 0;
        SetEnableSkipButton(false);
    }
    // Closes the shared message window whoever opened it, so another user of that window must
    // leave Tap mode first, as MoviePlayState_Play does for its error message.
    if (Messages().IsActive())
        Messages().Close();
    // Ends the watching as well: UpdateTapMode does not run again until Tap mode is set anew.
    m_SkipMode = eSkipMode::Disable;
    SetEnableSkipButton(false);
}

bool MoviePlayUI::IsMovieStopped() const {
    // Without a canvas the movie never counts as stopped, so the button and its question still
    // work.
    return m_MovieCanvas && !m_MovieCanvas->IsPlaying();
}
