#include "ui/framework/overlays/OverlayUIPlayerBase.h"

#include "platform/ui/Canvas.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/OverlayUIPlayerManager.h"

namespace {

/// In front of the screens, which stand at 100.
constexpr float PLANE_DISTANCE = 95;

} // namespace

void OverlayUIPlayerBase::Open(Ref<OverlayUIArgBase> arg, Callback<> onClose, Callback<> onEnd) {
    const GameSystem& game = *GameSystem::Inst();
    if (const auto& header = game.GetGlobalUI()) {
        m_SavedBackButtonCallBack = header->GetBackButtonCallBack();
        header->SetBackButtonCallBack(Bind(this, &OverlayUIPlayerBase::OnClickBackButtonCallBack));
        m_IsHoldingBackButton = true;
    }
    m_Arg = std::move(arg);
    m_OnClose = std::move(onClose);
    m_OnEnd = std::move(onEnd);
    m_OverlayStep = eLoadStep::Load;
    if (const auto& loading = game.GetLoadingUI()) {
        loading->Open(LoadingUI::eDisplayMode::NowLoadingOnly);
    }
}

void OverlayUIPlayerBase::Destroy() {
    const GameSystem& game = *GameSystem::Inst();
    const bool wasHolding = std::exchange(m_IsHoldingBackButton, false);
    // An overlay opened over this one took its back handler, and ends later: it gives back this one's instead.
    if (!wasHolding ||
        (game.OverlayUIMng() && game.OverlayUIMng()->HandOnBackButton(*this, m_SavedBackButtonCallBack))) {
        return;
    }
    if (const auto& header = game.GetGlobalUI()) {
        header->SetBackButtonCallBack(m_SavedBackButtonCallBack);
    }
}

void OverlayUIPlayerBase::UpdateStep() {
    const GameSystem& game = *GameSystem::Inst();
    SceneLoader& loader = *game.GetSceneLoader();
    const eChildSceneID scene = GetUISceneID();
    if (m_OverlayStep == eLoadStep::Load && loader.IsCompleteUnloadChildScene(scene)) {
        loader.AdditiveChildSceneAsync(scene);
        m_OverlayStep = eLoadStep::LoadWait;
    } else if (m_OverlayStep == eLoadStep::LoadWait && loader.IsCompleteAdditiveChildScene(scene)) {
        loader.ActivationChildScene(scene);
        m_OverlayStep = eLoadStep::Setup;
    } else if (m_OverlayStep == eLoadStep::Setup && SetupAndPlayIn()) {
        if (const auto& loading = game.GetLoadingUI()) {
            loading->Close();
        }
        m_OverlayStep = eLoadStep::Loaded;
    } else if (m_OverlayStep == eLoadStep::Loaded && (!m_UI || m_UI->IsMenuEnd())) {
        // The screen may go before it has played out, with the screen below it: a back key that reaches that screen
        // while the overlay is open leaves both. The overlay then ends as if it had been closed.
        loader.UnloadChildSceneAsync(scene);
        m_OverlayStep = eLoadStep::UnloadWait;
        Destroy();
        m_OnEnd();
        m_OverlayStep = eLoadStep::None;
    }
}

bool OverlayUIPlayerBase::SetupAndPlayIn() {
    m_UI = UIUtility::GetMenuComponent<MenuUIBase>(SceneDefine::GetSceneInfo(GetUISceneID()).m_SceneName);
    if (!m_UI) {
        return false;
    }
    m_UI->GetComponent<Canvas>()->SetPlaneDistance(PLANE_DISTANCE);
    Setup(m_Arg);
    m_UI->PlayIn();
    return true;
}

void OverlayUIPlayerBase::GoToMenuEnd() {
    if (m_UI) {
        m_UI->PlayOut();
        m_OnClose();
    }
}
