/*
 * Connects the comic's buttons and the back key to the player, and animates the indicators for
 * auto play and waiting for a tap. Each button callback first checks that the player is there and
 * idle, then passes the request on. Skipping takes a detour through a yes/no message, whose answer
 * arrives in OnAnswerSkip. Setup hands over the player on which all of this depends.
 */
#include "comic/ui/ComicUI.h"

#include "comic/player/ComicPlayer.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "system/InputTouch.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CommonMessageWindow.h"

FIELDS(ComicUI, m_ToggleIcon, m_SlideMenuAnim, m_CellCountText, m_AutoUIObj, m_WaitTapUIObj, m_AutoUIAnimTransform,
       m_SlideMenuAutoMoveAnim, m_WaitTapUIAnimTransform);
REQUIRED(ComicUI, m_ToggleIcon, m_SlideMenuAnim, m_CellCountText, m_AutoUIObj, m_WaitTapUIObj, m_AutoUIAnimTransform,
         m_SlideMenuAutoMoveAnim, m_WaitTapUIAnimTransform);
METHODS(ComicUI, OnClickSkipButtonCallBack, OnClickAutoButtonCallBack, OnClickAutoReleaseButtonCallBack,
        OnClickPrevButtonCallBack, OnClickNextButtonCallBack, OnClickToggleSlideMenuButtonCallBack);

namespace {

// An animation on its way out does not count, so it can be called back in before it has gone.
bool IsShownOrComing(const AnimUIPlayer& anim) {
    return anim.State() == AnimUIPlayer::STATE_IN || anim.State() == AnimUIPlayer::STATE_WAIT;
}

} // namespace

void ComicUI::Setup(const Handle<ComicPlayer>& player) {
    m_Player = player;
    SetSlideMenu(false);
    m_SlideMenuAutoMoveAnim->Show();
}

void ComicUI::SetSlideMenu(bool open) {
    if (open) {
        m_SlideMenuAnim->PlayIn();
        m_ToggleIcon->SetLocalScale({1, 1, 1});
    } else {
        m_SlideMenuAnim->PlayOut();
        // The negative x scale mirrors the icon while the menu is closed.
        m_ToggleIcon->SetLocalScale({-1, 1, 1});
    }
}

bool ComicUI::IsAvailable() const {
    return m_Player && m_Player->IsIdle();
}

void ComicUI::SetCellCount(int current, int max) {
    m_CellCountText->SetText(Format("{0}/{1}", current, max));
}

void ComicUI::SetEnableAutoUI(bool flag) {
    // Repeating the same flag must not start the menu's animation again.
    if (m_AutoUIObj->IsActiveSelf() == flag)
        return;
    m_AutoUIObj->SetActive(flag);
    if (flag)
        m_SlideMenuAutoMoveAnim->PlayOut();
    else
        m_SlideMenuAutoMoveAnim->Show();
}

void ComicUI::SetEnableWaitTapUI(bool flag) {
    // Comparing with the animation's state lets callers repeat a flag without restarting the
    // animation.
    const bool isShown = IsShownOrComing(*m_WaitTapUIObj);
    if (flag && !isShown)
        m_WaitTapUIObj->PlayIn();
    else if (!flag && isShown)
        m_WaitTapUIObj->PlayOut();
}

void ComicUI::Update() {
    Super::Update();
    UpdateBackKey();
    UpdateIndicators();
}

void ComicUI::UpdateBackKey() {
    // A message that the same press has just answered counts as shown, or the key would ask again at once.
    const bool isMessageShown = GameSystem::Inst()->CmnMsgWindow()->IsActive() || m_WasMessageShown;
    // Stored only after the old value was used above, and before the return below, so that it is
    // kept up on every frame. A message closed since the last Update thus still blocks the key for
    // one frame.
    m_WasMessageShown = GameSystem::Inst()->CmnMsgWindow()->IsActive();
    // A finger on the screen also blocks the key.
    if (!Input::IsBackPressed() || InputTouch::Inst()->GetAvailableTouchCnt() >= 1 || isMessageShown ||
        !IsAvailable() || !IsEnableInput())
        return;
    OnClickSkipButtonCallBack();
}

void ComicUI::UpdateIndicators() {
    m_UIAnimCount += Time::Delta();
    m_AutoUIAnimTransform->SetLocalEulerAngles({0, 0, m_UIAnimCount * AUTO_ICON_ROTATE_PER_SEC});
    // The sine makes a full swing in 2 seconds: the icon is at the full positive offset after 0.5
    // seconds, back at 0 after 1, and at the full negative offset after 1.5.
    m_WaitTapUIAnimTransform->SetLocalPosition({0, std::sin(m_UIAnimCount * PI) * WAITTAP_ICON_MOVE_Y, 0});
}

void ComicUI::OnClickSkipButtonCallBack() {
    if (!IsAvailable())
        return;
    const DatabaseManager& db = DatabaseManager::Current();
    GameSystem::Inst()->CmnMsgWindow()->Open(
        CommonMessageWindow::eType::YES_NO, db.GetTextCommon(eText_CommonDB::ADVSkipButton),
        db.GetTextCommon(eText_CommonDB::ADVSkipWindowHeaderMessage), "", Bind(this, &ComicUI::OnAnswerSkip));
    // Auto play ends as soon as the question is asked, and answering no does not turn it on again.
    m_Player->SetAuto(false);
}

void ComicUI::OnAnswerSkip(int answer) {
    // The answer comes later than the click, so the player is checked again.
    if (answer == CommonMessageWindow::ANSWER_YES && m_Player)
        m_Player->Skip();
}

void ComicUI::OnClickAutoButtonCallBack() {
    if (!IsAvailable())
        return;
    // The menu is closed before auto play begins, and releasing auto play does not open it again.
    SetSlideMenu(false);
    m_Player->SetAuto(true);
}

void ComicUI::OnClickAutoReleaseButtonCallBack() {
    if (IsAvailable())
        m_Player->SetAuto(false);
}

void ComicUI::OnClickPrevButtonCallBack() {
    if (IsAvailable())
        m_Player->PrevCell();
}

void ComicUI::OnClickNextButtonCallBack() {
    if (IsAvailable())
        m_Player->NextCell();
}

void ComicUI::OnClickToggleSlideMenuButtonCallBack() {
    if (!IsAvailable())
        return;
    const int state = m_SlideMenuAnim->State();
    // A menu that is still closing counts as closed, so a click midway opens it again, and one
    // midway through opening closes it.
    SetSlideMenu(state == AnimUIPlayer::STATE_HIDE || state == AnimUIPlayer::STATE_OUT);
}
