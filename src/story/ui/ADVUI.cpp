/*
 * Joins the story screen's panels and decides whether taps and the back button reach the player.
 * One input flag guards both: opening a log or the skip window turns it off and ends auto mode,
 * and closing one turns it on again. Some of these methods call each other, so the last call to
 * touch the flag wins and their order matters. Setup must run before the talk window or the logs
 * are used.
 */
#include "story/ui/ADVUI.h"

#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "story/player/ADVPlayer.h"
#include "story/stage/StageSpace.h"
#include "story/ui/ADVBackLog.h"
#include "story/ui/ADVBackLogItem.h"
#include "story/ui/ADVFade.h"
#include "story/ui/ADVNovel.h"
#include "story/ui/ADVRubyPool.h"
#include "story/ui/ADVSystemPanel.h"
#include "story/ui/ADVTalkWindow.h"
#include "system/InputTouch.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/CustomWindow.h"

FIELDS(ADVUI, m_Player, m_TalkWindow, m_ADVNovel, m_SystemPanel, m_AutoButton, m_RubyPool, m_BG, m_BackLog,
       m_SkipWindow, m_SkipLog, m_Fade, m_BackLogItemTemplate);
REQUIRED(ADVUI, m_Player, m_TalkWindow, m_ADVNovel, m_SystemPanel, m_BG, m_BackLog, m_SkipWindow, m_SkipLog, m_Fade,
         m_BackLogItemTemplate);
METHODS(ADVUI, OpenBackLog, CloseBackLog, OpenSkipWindow, CloseSkipWindow, OpenSkipLog, CloseSkipLog, Skip,
        OnClickSkipWindowFooter);

namespace {

constexpr float LIST_TOP = 1;

} // namespace

void ADVUI::Setup(const Ref<ADVParser>& parser) {
    // The box must exist before the parser is handed over, because the talk window drops calls
    // while it has none.
    m_TalkWindow->AcquireTalkCustomWindow();
    m_TalkWindow->SetupParser(parser);
    m_ADVNovel->Setup();
    m_BackLog->Setup();
    m_SkipLog->Setup();
    m_SkipLog->SetStartScrollPosition(LIST_TOP);
    m_BackLogItem = Instantiate(m_BackLogItemTemplate, GetNode());
    m_BackLogItem->GetNode()->SetActive(false);
}

void ADVUI::Destroy() {
    m_TalkWindow->Destroy();
    m_BackLog->Destroy();
    m_SkipLog->Destroy();
}

// The back button counts only with no finger on the screen, no log or skip window open, and a
// script that is playing. With the interface hidden, the first press goes to ToggleShowUI instead
// of opening the skip window.
void ADVUI::Update() {
    if (!Input::IsBackPressed() || InputTouch::Inst()->GetAvailableTouchCnt() > 0 || !IsIdle() || !m_Player->IsPlay() ||
        m_Player->IsEnd() || !m_IsEnableInput) {
        return;
    }
    if (m_IsEnableRender) {
        OpenSkipWindow();
    } else {
        m_Player->ToggleShowUI();
    }
}

bool ADVUI::IsIdle() const {
    return !m_SkipWindow->IsOpen() && !m_BackLog->IsOpen() && !m_SkipLog->IsOpen();
}

void ADVUI::OnPointerClick(const PointerEventData& /*event*/) {
    if (m_IsEnableInput) {
        m_Player->Tap();
    }
}

void ADVUI::EnableInput(bool flag) {
    m_IsEnableInput = flag;
    // The cover is the exact opposite of the flag, so change input through here and not by setting
    // the flag alone.
    m_BG->SetEnabled(!flag);
}

void ADVUI::EnableRender(bool flag) {
    m_IsEnableRender = flag;
    // A panel switches its own node as it opens and closes, so each hangs in a holder that is switched here.
    m_TalkWindow->GetNode()->Parent()->SetActive(flag);
    m_SystemPanel->GetNode()->Parent()->SetActive(flag);
}

void ADVUI::EnableAuto(bool flag, bool anim) {
    m_TalkWindow->EnableAuto(flag);
    // The menu takes the opposite flag: anim true means immediate false.
    EnableMenuPanelAutoAnimation(flag, !anim);
}

void ADVUI::EnableMenuPanelAutoAnimation(bool flag, bool immediate) {
    using eMenuState = ADVSystemPanel::eMenuState;
    m_SystemPanel->ChangeMenuState(flag ? eMenuState::AutoMode : eMenuState::Hide, immediate);
}

void ADVUI::SetTextMode(eTextMode mode) {
    // The exchange stores the new mode and compares the old one with it, so setting the same mode
    // again closes nothing. Going from TalkWindow to Novel closes the talk window but does not
    // open the novel panel.
    if (std::exchange(m_TextMode, mode) == mode) {
        return;
    }
    if (mode == eTextMode::Novel) {
        m_TalkWindow->Close();
    } else {
        m_ADVNovel->Close();
    }
}

void ADVUI::AddBackLogText(const std::string& ADVCharaID, const std::string& dispTalker, const std::string& text,
                           const std::vector<RubyData>& rubyList) {
    m_BackLog->AddText(ADVCharaID, dispTalker, text, rubyList);
}

void ADVUI::AddSkipLogText(const std::string& ADVCharaID, const std::string& dispTalker, const std::string& text,
                           const std::vector<RubyData>& rubyList) {
    m_SkipLog->AddText(ADVCharaID, dispTalker, text, rubyList);
}

// Needs Setup to have run, since the item is made there.
Handle<ADVCalcText> ADVUI::GetBackLogCalcText() const {
    return m_BackLogItem->GetCalcTextObj();
}

// Only scales, with no shift of origin, so (0, 0) stays where it is.
Vector2 ADVUI::ConvertPositionTo3D(float x, float y) const {
    return Vector2(x, y) / StageSpace::PIXELS_PER_UNIT;
}

void ADVUI::OpenBackLog() {
    m_BackLog->Open();
    EnableInput(false);
    // Left on, auto mode would flush finished messages behind the log. CloseBackLog does not turn
    // it on again.
    m_Player->EnableAuto(false, true);
}

void ADVUI::CloseBackLog() {
    m_BackLog->Close();
    EnableInput(true);
}

void ADVUI::OpenSkipWindow() {
    EnableInput(false);
    if (!m_SkipWindow->IsOpenOrIn()) {
        m_SkipWindow->Open();
    }
    // Set even when the window was already open or opening, because CloseSkipWindow turns it off.
    m_SkipWindow->GetCanvasGroup()->SetBlocksRaycasts(true);
    m_Player->EnableAuto(false, true);
}

void ADVUI::CloseSkipWindow() {
    EnableInput(true);
    m_SkipWindow->Close();
    m_SkipWindow->GetCanvasGroup()->SetBlocksRaycasts(false);
}

void ADVUI::OnClickSkipWindowFooter() {
    if (m_SkipWindow->LastPressedFooterButtonID() == CustomWindow::FOOTER_YES) {
        Skip();
    } else {
        // Every footer button other than yes counts as a refusal.
        CloseSkipWindow();
    }
}

void ADVUI::OpenSkipLog() {
    m_Player->CreateSkipLogText();
    m_SkipLog->Open();
    EnableInput(false);
    m_Player->EnableAuto(false, true);
    CloseSkipWindow();
    // CloseSkipWindow has just turned input on, so it must go off again while the log is up.
    EnableInput(false);
    m_SkipLog->GetCanvasGroup()->SetBlocksRaycasts(true);
}

void ADVUI::CloseSkipLog() {
    // Empties the log before the next OpenSkipLog asks the player for its text again.
    m_SkipLog->ClearText();
    m_SkipLog->Close();
    // The skip window turns input off as it opens, so input is not turned off again before it.
    OpenSkipWindow();
    m_SkipLog->GetCanvasGroup()->SetBlocksRaycasts(false);
}

// CloseSkipLog brings the skip window back and CloseSkipWindow then closes it, which turns input
// on. The last EnableInput therefore has to follow both, so that no tap reaches the player as the
// script is skipped.
void ADVUI::Skip() {
    CloseSkipLog();
    CloseSkipWindow();
    EnableInput(false);
    m_Player->SkipScript();
}
