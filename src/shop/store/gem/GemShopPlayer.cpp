/*
 * Carries the gem shop from the loading of its scene to its unloading. Open starts the run and
 * Update acts on the step that m_Step names, polling the scene loader and the screen. The age
 * window and the product request have no poll: their callbacks move m_Step on instead. During
 * Main, m_ReloadStep drives a smaller sequence that plays the screen out, refills it and plays it
 * in. Input stays blocked while the shop loads or reloads.
 */
#include "shop/store/gem/GemShopPlayer.h"

#include "platform/ui/Canvas.h"
#include "shop/store/AgeConfirmWindow.h"
#include "shop/store/gem/GemShopUI.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/UIUtility.h"

FIELDS(GemShopPlayer);

namespace {

constexpr eChildSceneID SCENE_ID = eChildSceneID::GemShopUI;
/// A little nearer than the screens that it covers.
constexpr float PLANE_DISTANCE = 95;

} // namespace

void GemShopPlayer::Open(int /*type*/, Callback<> onEnd, GemShopCommon::eCategory firstCategory) {
    if (IsOpen()) {
        return;
    }
    // Released by AskAge when its window opens, or else by OnCompleteInitProducts.
    BlockInput(true);
    SceneLoader::Inst()->AdditiveChildSceneAsync(SCENE_ID);
    m_FirstCategory = firstCategory;
    m_OnEndCallBack = std::move(onEnd);
    m_ReloadStep = eReloadStep::None;
    m_Step = eStep::LoadWait;
}

void GemShopPlayer::ForceHide() {
    m_API_Purchase.Clear();
    m_API_SetShown.Clear();
    // A shop hidden so never ends for whoever opened it, and what that one left waiting goes now.
    m_OnEndCallBack = {};
    // A product answer that arrives after this finds a step other than InitProducts_Wait and is
    // dropped before it touches m_UI.
    m_Step = eStep::Hide;
}

void GemShopPlayer::Update() {
    switch (m_Step) {
    case eStep::LoadWait: UpdateLoadWait(); break;
    case eStep::SetupAndPlayIn: SetupUI(); break;
    case eStep::SetAge: AskAge(); break;
    case eStep::SetAge_Cancel: BeginUnload(); break;
    case eStep::InitProducts: InitProducts(); break;
    case eStep::Main: UpdateMain(); break;
    case eStep::UnloadResourceWait: UpdateUnloadResourceWait(); break;
    case eStep::UnloadWait: UpdateUnloadWait(); break;
    default: break;
    }
}

void GemShopPlayer::UpdateLoadWait() {
    if (SceneLoader::Inst()->IsCompleteAdditiveChildScene(SCENE_ID)) {
        SceneLoader::Inst()->ActivationChildScene(SCENE_ID);
        m_Step = eStep::SetupAndPlayIn;
    }
}

void GemShopPlayer::SetupUI() {
    m_UI = UIUtility::GetMenuComponent<GemShopUI>(SceneDefine::GetSceneInfo(SCENE_ID).m_SceneName);
    // While the component is not found the step stays as it is, so the next Update looks again.
    if (!m_UI) {
        return;
    }
    m_UI->GetNode()->GetComponent<Canvas>()->SetPlaneDistance(PLANE_DISTANCE);
    m_UI->Setup(m_FirstCategory);
    m_UI->OnRequestPurchase() += Bind(this, &GemShopPlayer::OnRequestPurchase);
    m_UI->OnList() += Bind(&m_API_SetShown, &GemShopAPI_SetShown::AddShownList);
    m_Step = GameSystem::Inst()->StoreMng()->IsNeedCheckAge() ? eStep::SetAge : eStep::InitProducts;
}

void GemShopPlayer::AskAge() {
    const auto goOnTo = [this](eStep step) {
        return Bind(this, [this, step] {
            BlockInput(true);
            m_Step = step;
        });
    };
    // Update has no case for this step, so the window is opened once. It is set before Open so
    // that an answer given within that call would not be overwritten.
    m_Step = eStep::SetAge_Wait;
    BlockInput(false);
    GameSystem::Inst()->GetAgeConfirmWindow()->Open(goOnTo(eStep::InitProducts), goOnTo(eStep::SetAge_Cancel));
}

void GemShopPlayer::InitProducts() {
    // Set before the request, because OnCompleteInitProducts ignores an answer that comes in
    // another step, even one given within the call.
    m_Step = eStep::InitProducts_Wait;
    GameSystem::Inst()->StoreMng()->Request_InitializeProducts(Bind(this, &GemShopPlayer::OnCompleteInitProducts), true,
                                                               true);
}

void GemShopPlayer::OnCompleteInitProducts() {
    if (m_Step != eStep::InitProducts_Wait) {
        return; // The game has returned to the title meanwhile.
    }
    m_UI->Refresh();
    m_UI->PlayIn();
    BlockInput(false);
    m_Step = eStep::Main;
}

void GemShopPlayer::UpdateMain() {
    // A reload plays the screen out and in again: its ended screen is not the player's close, so the overlay stays.
    if (m_ReloadStep != eReloadStep::None) {
        UpdateReload();
    } else if (m_UI->IsMenuEnd()) {
        BeginUnload();
    }
}

void GemShopPlayer::BeginReloadUI(int /*buttonIndex*/) {
    // Only marks the reload; UpdateMain carries it out, one stage per Update.
    m_ReloadStep = eReloadStep::Close;
    BlockInput(true);
}

void GemShopPlayer::UpdateReload() {
    switch (m_ReloadStep) {
    case eReloadStep::None: break;
    case eReloadStep::Close:
        m_UI->PlayOut();
        m_ReloadStep = eReloadStep::Refresh;
        break;
    case eReloadStep::Refresh:
        // The cells are rebuilt once the screen has played out, so the player does not see them
        // change.
        if (m_UI->IsMenuEnd()) {
            m_UI->Refresh();
            m_ReloadStep = eReloadStep::Open;
        }
        break;
    case eReloadStep::Open:
        m_UI->PlayIn();
        m_ReloadStep = eReloadStep::WaitOpen;
        break;
    case eReloadStep::WaitOpen:
        if (m_UI->IsOpened()) {
            BlockInput(false);
            m_ReloadStep = eReloadStep::None;
        }
        break;
    }
}

void GemShopPlayer::BeginUnload() {
    m_UI->UnloadResource();
    m_Step = eStep::UnloadResourceWait;
}

void GemShopPlayer::UpdateUnloadResourceWait() {
    if (!m_UI->IsCompleteUnload()) {
        return;
    }
    std::exchange(m_UI, nullptr)->Destroy();
    SceneLoader::Inst()->UnloadChildSceneAsync(SCENE_ID);
    m_Step = eStep::UnloadWait;
    // Cleared before the flow starts: if the callback ran within the call, clearing the flag
    // afterwards would leave UpdateUnloadWait waiting forever.
    m_FinishProductSetShown = false;
    m_API_SetShown.SetShownFlow(Bind(this, [this] { m_FinishProductSetShown = true; }));
}

void GemShopPlayer::UpdateUnloadWait() {
    // The scene's unloading and the report of the shown products run side by side and may finish
    // in either order; the shop ends when both are done.
    if (!m_FinishProductSetShown || !SceneLoader::Inst()->IsCompleteUnloadChildScene(SCENE_ID)) {
        return;
    }
    GameSystem::Inst()->RequesetUnloadUnusedAssets();
    // The block and the step are settled before the callback, so that it can open the shop again:
    // Open returns at once unless the step is Hide.
    BlockInput(false);
    m_Step = eStep::Hide;
    // The member is emptied before the call, so a callback stored by a new Open inside it
    // survives.
    std::exchange(m_OnEndCallBack, {})();
}

void GemShopPlayer::OnRequestPurchase(int id) {
    // Bound anew for each purchase, since every opening of the shop looks up its own m_UI.
    m_API_Purchase.RefreshUI = Bind(m_UI, &GemShopUI::Refresh);
    m_API_Purchase.OpenScrollListWindow = Bind(m_UI, &GemShopUI::OpenPurchaseListWindow);
    m_API_Purchase.Purchase(id, Bind(this, &GemShopPlayer::BeginReloadUI));
}

void GemShopPlayer::BlockInput(bool isBlocked) {
    UIInputBlock::Global()->SetBlockObj(GetNode(), isBlocked);
}
