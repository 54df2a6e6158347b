/*
 * Brings the shop up behind the loading overlay and decides which screen opens first.
 * OnStateUpdate walks the steps: load the guide's scene and start the music, pick the next state
 * and background, wait for the background, hand the guide to the owner and close the overlay. The
 * state picked in UpdateLoadWait stays in m_NextState until UpdateEnd returns it. A step that is
 * not ready returns early and is tried again on the next update.
 */
#include "shop/scene/ShopState_Init.h"

#include "assets/sound/SoundManager.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "town/TownUtility.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "ui/widgets/guide/NPCCharaDisplayUI.h"

namespace {

using eBackGroundID = UIBackGroundManager::eBackGroundID;
using eShopStartType = GameGlobalParameter::eShopStartType;

} // namespace

int ShopState_Init::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First: UpdateFirst(); break;
    case eStep::Load_Wait: UpdateLoadWait(); break;
    case eStep::Load_WaitBG: UpdateLoadWaitBG(); break;
    case eStep::SetupUI: UpdateSetupUI(); break;
    case eStep::End: return UpdateEnd();
    }
    return STAY;
}

// The step stays at First until the game system is available, so nothing is loaded or played
// before then.
void ShopState_Init::UpdateFirst() {
    const auto game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    SceneLoader::Inst()->AdditiveChildSceneAsync(m_ChildSceneID);
    const auto& sound = game->SoundMng();
    sound->LoadCueSheet(eSoundCueSheetDB::Shop);
    const eSoundBgmListDB music = TownUtility::GetTownBgmID(ePlayBGMState::PlayState_Shop);
    // Music that is already playing goes on without starting over.
    if (!sound->IsPlayingBGM(music)) {
        sound->PlayBGM(music, 1.0f, 0, -1, -1);
    }
    m_Owner.SetIsTradeListReset(true);
    m_Owner.SetIsRequestVocie(true);
    ChangeStep(eStep::Load_Wait);
}

void ShopState_Init::UpdateLoadWait() {
    if (!SceneLoader::Inst()->IsCompleteAdditiveChildScene(m_ChildSceneID)) {
        return;
    }
    SceneLoader::Inst()->ActivationChildScene(m_ChildSceneID);
    GameGlobalParameter& handOver = *GameSystem::Inst()->GlobalParam();
    const eShopStartType start = handOver.ShopStartType();
    // The start type is copied, then put back to Top, so a request such as Weapon steers one visit
    // and does not carry over to the next.
    handOver.SetShopStartType(eShopStartType::Top);
    m_NextState = ShopMain::STATE_SHOP_TOP;
    eBackGroundID background = eBackGroundID::Shop;
    switch (start) {
    case eShopStartType::Trade:
        m_NextState = ShopMain::STATE_SHOP_TRADE_TOP;
        background = eBackGroundID::Trade;
        break;
    case eShopStartType::Weapon:
        m_NextState = ShopMain::STATE_SHOP_WEAPON_TOP;
        background = eBackGroundID::Weapon;
        break;
    case eShopStartType::Build:
        m_NextState = ShopMain::STATE_SHOP_BUILD_TOP;
        background = eBackGroundID::Build;
        break;
    case eShopStartType::Market:
        m_NextState = ShopMain::STATE_SHOP_MARKET;
        background = eBackGroundID::Trade;
        break;
    case eShopStartType::Top: {
        // The pending choice stays: the top state turns into the screen it names.
        const Ref<ShopMainBase::SelectData> pending = ShopMainBase::PopNextSceneData();
        ShopMainBase::PushNextSceneData(pending);
        if (pending) {
            const int button = static_cast<int>(pending->GetClickedMainButton());
            // Buttons 0 to 3 get the trade background: 2 gives Trade, while -1 or 4 gives Shop.
            // m_NextState stays STATE_SHOP_TOP either way.
            background = button >= 0 && button <= 3 ? eBackGroundID::Trade : eBackGroundID::Shop;
        }
        break;
    }
    }
    GameSystem::Inst()->BackGroundManager()->Open(UIBackGroundManager::eBackGroundOrderID::Low, background, false);
    ChangeStep(eStep::Load_WaitBG);
}

void ShopState_Init::UpdateLoadWaitBG() {
    if (!GameSystem::Inst()->BackGroundManager()->IsLoadingAny()) {
        ChangeStep(eStep::SetupUI);
    }
}

void ShopState_Init::UpdateSetupUI() {
    m_Owner.SetNpcUI(
        UIUtility::GetMenuComponent<NPCCharaDisplayUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName));
    // The overlay stays up until the guide's component is found, because Close comes after this
    // check.
    if (!m_Owner.NpcUI()) {
        return;
    }
    m_Owner.NpcUI()->Setup();
    GameSystem::Inst()->GetLoadingUI()->Close();
    ChangeStep(eStep::End);
}

int ShopState_Init::UpdateEnd() {
    // The next state starts once the overlay has finished closing.
    if (!GameSystem::Inst()->GetLoadingUI()->IsComplete()) {
        return STAY;
    }
    ChangeStep(eStep::None);
    return m_NextState;
}
