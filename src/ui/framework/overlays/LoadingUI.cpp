/*
 * Covers the screen during a load and uncovers it afterwards. Opening sets step In, and Update
 * watches the curtain: once it rests, OnCovered moves on to Overlay. Close sets Out, which
 * OnUncovered ends in None, while Abort goes to None directly. The touch blocker, the tip window,
 * the "now loading" mark and the progress bar follow these steps, and the display mode decides
 * whether curtain and tip take part.
 */
#include "ui/framework/overlays/LoadingUI.h"

#include "goals/mission/MissionManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "system/FadeManager.h"
#include "system/GameSystem.h"
#include "system/TouchEffectManager.h"
#include "system/scene/SceneChange.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/InvisibleGraphic.h"
#include "ui/framework/overlays/loading/LoadingUIAccessories.h"
#include "ui/framework/overlays/loading/LoadingUITipsWindow.h"

FIELDS(LoadingUI, m_Body, m_TipsWindow, m_TipsWindowAnim, m_TipsWindowButton, m_SceneChange, m_InvisibleGraphic,
       m_Accessories, m_ProgressBar, m_Gauge, m_FitSafeAreaTarget, m_SafeArea);

namespace {

// Undoes the overlay render mode that OnCovered sets for the touch effects; Close and Abort both
// call it, whatever the display mode.
void ReturnTouchEffectsToTheirCamera() {
    const GameSystem& game = *GameSystem::Inst();
    game.TouchEffectMng()->ChangeCamera(game.SystemUICamera());
    game.TouchEffectMng()->ChangeRenderMode(CanvasMode::Camera);
}

void DimWholeScreenBehindMessages(bool flag) {
    GameSystem::Inst()->CmnMsgWindow()->SetFullScreenFilterFlag(flag);
}

} // namespace

void LoadingUI::Prepare() {
    // A second run would hide a loading screen that is already up, for instance when Open was
    // called before OnStart.
    if (std::exchange(m_IsPrepared, true)) {
        return;
    }
    m_Body->SetActive(false);
    EnableTipsButton(false);
    m_InvisibleGraphic->GetNode()->SetActive(false);
    m_Accessories->Setup();
    DimWholeScreenBehindMessages(true);
}

bool LoadingUI::IsOverlay() const {
    // Answers from the touch blocker and not from m_Step, so it is true during In and Out as well
    // as during eStep::Overlay.
    return m_InvisibleGraphic->GetNode()->IsActiveSelf();
}

bool LoadingUI::IsCurtainMoving() const {
    // Without a curtain this is false, and steps In and Out then end at the next Update.
    return m_SceneChange && !m_SceneChange->IsComplete();
}

void LoadingUI::Open(eDisplayMode displayMode, eTipsCategory tipsCategory) {
    // Set before BeginOpening, which reads it for the fitting and the dimming.
    m_DisplayMode = displayMode;
    const bool hasCurtain = displayMode == eDisplayMode::Default;
    BeginOpening(hasCurtain ? tipsCategory : eTipsCategory::None);
    if (m_SceneChange && hasCurtain) {
        m_SceneChange->Play(SceneChange::eAnimType::In);
    } else if (m_SceneChange) {
        m_SceneChange->PlayQuick(SceneChange::eAnimType::Out);
    }
}

void LoadingUI::OpenQuickIfNotDisplay() {
    // The body is active in either display mode, so a loading screen that is already up keeps its
    // mode and its tip.
    if (m_Body->IsActiveSelf()) {
        return;
    }
    m_DisplayMode = eDisplayMode::Default;
    BeginOpening(eTipsCategory::None);
    if (m_SceneChange) {
        m_SceneChange->PlayQuick(SceneChange::eAnimType::In);
    }
}

void LoadingUI::BeginOpening(eTipsCategory tipsCategory) {
    Prepare();
    m_InvisibleGraphic->GetNode()->SetActive(true);
    m_ProgressBar->SetActive(false);
    // Reset together with the gauge: UpdateProgress skips a value equal to m_Progress, so the two
    // must agree.
    m_Progress = 0;
    m_Gauge->SetFillAmount(0);
    m_Body->SetActive(true);
    m_TipsWindowAnim->Hide();
    m_TipsCategory = tipsCategory;
    if (tipsCategory != eTipsCategory::None) {
        m_TipsWindow->Play(tipsCategory);
        EnableTipsButton(true);
    }
    m_Step = eStep::In;
    FitSafeArea(m_DisplayMode == eDisplayMode::NowLoadingOnly);
    if (m_DisplayMode == eDisplayMode::Default) {
        DimWholeScreenBehindMessages(true);
    }
    // This wipes any delay set earlier, which is why EnableDelay has to come after Open.
    m_DelayAccessoriesCount = -1;
}

// Widths of 0.75 and 1 give 0.75. A missing camera or a full width of zero gives 1, which means no
// narrowing.
float LoadingUI::InterfaceShare() {
    const GameSystem& game = *GameSystem::Inst();
    const auto& full = game.FullUICamera();
    return game.UICamera() && full && full->Viewport().width > 0
               ? game.UICamera()->Viewport().width / full->Viewport().width
               : 1;
}

void LoadingUI::FitSafeArea(bool flag) {
    const float share = InterfaceShare();
    // Recorded even when there is nothing to fit, as Update would otherwise call this again every
    // frame.
    m_Fitted = {Screen::Size(), share};
    if (m_FitSafeAreaTarget) {
        const float scale = flag ? share : 1;
        m_FitSafeAreaTarget->SetLocalScale({scale, scale, 1});
        // Narrower, and still as high as the screen.
        m_FitSafeAreaTarget->SetSizeDelta({0, (1 - scale) * GetNode()->Size().y / scale});
    }
    if (m_SafeArea) {
        // A fitted target is that area already.
        const float width = flag && m_FitSafeAreaTarget ? 1 : share;
        // Centres the area: a width of 0.8 gives anchors at 0.1 and 0.9, and a width of 1 gives 0
        // and 1.
        m_SafeArea->SetAnchors({(1 - width) / 2, 0}, {(1 + width) / 2, 1});
        m_SafeArea->SetOffsets({}, {});
    }
}

void LoadingUI::Close() {
    Prepare();
    m_InvisibleGraphic->GetNode()->SetActive(true);
    m_Accessories->Close();
    m_ProgressBar->SetActive(false);
    m_Body->SetActive(true);
    CloseTips();
    GameSystem::Inst()->FadeMng()->SetFadeRatio(0);
    // A curtain that is not down has nothing to lift: playing it out would first drop it over the screen.
    const bool isCurtainDown = m_DisplayMode == eDisplayMode::Default && m_Step != eStep::None;
    const bool isLifting = std::exchange(m_Step, eStep::Out) == eStep::Out;
    if (m_SceneChange && !isCurtainDown) {
        m_SceneChange->PlayQuick(SceneChange::eAnimType::Out);
    } else if (m_SceneChange && !isLifting) {
        m_SceneChange->Play(SceneChange::eAnimType::Out);
    }
    DimWholeScreenBehindMessages(false);
    ReturnTouchEffectsToTheirCamera();
}

void LoadingUI::Abort() {
    Prepare();
    // With None, Update has no step left to finish, so OnUncovered does not run and everything it
    // would hide is hidden here.
    m_Step = eStep::None;
    m_TipsCategory = eTipsCategory::None;
    m_Body->SetActive(false);
    CloseTips();
    // Comes after CloseTips, which may just have started the closing animation.
    m_TipsWindowAnim->Hide();
    m_Accessories->Close();
    m_DelayAccessoriesCount = -1;
    m_InvisibleGraphic->GetNode()->SetActive(false);
    if (m_SceneChange) {
        m_SceneChange->PlayQuick(SceneChange::eAnimType::Out);
    }
    ReturnTouchEffectsToTheirCamera();
}

void LoadingUI::CloseTips() {
    if (m_TipsWindowAnim->State() == AnimUIPlayer::STATE_IN) {
        m_TipsWindowAnim->Show();
    }
    // The state is read anew and not in an else, so a tip window caught while entering is shown in
    // full and then played out in the same call.
    if (m_TipsWindowAnim->State() == AnimUIPlayer::STATE_WAIT) {
        m_TipsWindowAnim->PlayOut();
    }
    EnableTipsButton(false);
}

void LoadingUI::EnableTipsButton(bool flag) {
    if (m_TipsWindowButton) {
        m_TipsWindowButton->SetEnabled(flag);
    }
}

void LoadingUI::UpdateProgress(float progress) {
    // A value reported while the curtain moves is dropped, not kept for later; the bar appears
    // with the next report after that.
    if (IsCurtainMoving()) {
        return;
    }
    m_ProgressBar->SetActive(true);
    progress = std::clamp(progress, 0.0f, 1.0f);
    if (std::exchange(m_Progress, progress) != progress) {
        m_Gauge->SetFillAmount(progress);
    }
}

void LoadingUI::Update() {
    // The window may change its shape while the screen is covered.
    if (m_Body->IsActiveSelf() && m_Fitted != std::pair(Screen::Size(), InterfaceShare())) {
        FitSafeArea(m_DisplayMode == eDisplayMode::NowLoadingOnly);
    }
    // One branch at most runs per frame, and the delay counts down only in Overlay, so the time
    // the curtain takes is not part of it.
    if (m_Step == eStep::In && !IsCurtainMoving()) {
        OnCovered();
    } else if (m_Step == eStep::Out && !IsCurtainMoving()) {
        OnUncovered();
    } else if (m_Step == eStep::Overlay && m_DelayAccessoriesCount > 0) {
        // Stopping at exactly 0 makes the test below true once: 0.01 left and a frame of 0.016
        // give 0, the mark opens, and the branch is not entered again.
        m_DelayAccessoriesCount = std::max(0.0f, m_DelayAccessoriesCount - Time::Delta());
        if (m_DelayAccessoriesCount == 0) {
            m_Accessories->Open();
        }
    }
}

void LoadingUI::OnCovered() {
    if (m_DisplayMode == eDisplayMode::Default) {
        GameSystem::Inst()->TouchEffectMng()->ChangeRenderMode(CanvasMode::Overlay);
        if (m_TipsCategory != eTipsCategory::None) {
            m_TipsWindowAnim->PlayIn();
        }
    }
    // At -1 there is no delay and the mark opens now; at DELAY_SEC it is left to Update.
    if (m_DelayAccessoriesCount <= 0) {
        m_Accessories->Open();
    }
    // From here IsComplete is true, which releases whoever waits for the cover, such as
    // GlobalUI::LeaveByShortCut.
    m_Step = eStep::Overlay;
}

void LoadingUI::OnUncovered() {
    m_InvisibleGraphic->GetNode()->SetActive(false);
    if (const auto& missions = MissionManager::Inst()) {
        missions->ExecuteReserveGetAllOnLoadOpen();
    }
    m_TipsWindowAnim->Hide();
    m_Body->SetActive(false);
    m_Step = eStep::None;
}
