/*
 * Upgrades the shop's target weapon with the items selected on its screen. The execute button's
 * selection goes to the shop manager as a request, and the reply either starts the effect or shows
 * an error, both without leaving the screen. Back starts the play-out, and UpdateMain chooses
 * between a shortcut and the upgrade list when the menu has ended.
 */
#include "shop/workshop/ShopState_WeaponUpgrade.h"

#include "assets/sound/VoiceController.h"
#include "net/APIUtility.h"
#include "shop/ShopDefine.h"
#include "shop/ShopManager.h"
#include "shop/workshop/ShopWeaponUpgradeUI.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

} // namespace

void ShopState_WeaponUpgrade::UpdatePlayIn() {
    m_UI = UIUtility::GetMenuComponent<ShopWeaponUpgradeUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    // The step moves to Main only with the component found and its callbacks bound.
    if (!m_UI) {
        return;
    }
    m_UI->Setup(m_Owner.TargetWeaponMngID());
    m_UI->OnClickExecuteButton().Add(Bind(this, &ShopState_WeaponUpgrade::OnClickExecuteButton));
    Header()->SetBackButtonCallBack(Bind(this, &ShopState_WeaponUpgrade::OnClickBackButton));
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::WeaponUpgradeConfirm);
    m_UI->PlayIn();
    GameSystem::Inst()->TutorialMng()->OpenTipsWindowIfNotOccurred(eTutorialTipsListDB::FIRST_WPN_UPGRADE);
    ChangeStep(eStep::Main);
}

void ShopState_WeaponUpgrade::UpdateMain() {
    if (!m_UI || !m_UI->IsMenuEnd()) {
        return;
    }
    m_UI->Destroy();
    // Read at the end of the play-out, so the back handler needs to store nothing.
    m_NextState =
        Header()->IsSelectedShortCut() ? GameStateMain::COMMON_STATE_FINAL : ShopMain::STATE_SHOP_WEAPON_UPGRADELIST;
    LeaveScreen();
}

void ShopState_WeaponUpgrade::OnClickBackButton(bool /*isCallFromShortCut*/) {
    Header()->CloseSceneInfo();
    if (m_UI) {
        m_UI->PlayOut();
    }
}

void ShopState_WeaponUpgrade::OnClickExecuteButton(int64_t weaponMngID, const EditDefine::ItemCounts& selection) {
    GameSystem::Inst()->ShopMng()->Request_WeaponUpgrade(
        weaponMngID, selection, Bind(this, &ShopState_WeaponUpgrade::OnResponse_WeaponUpgrade));
}

void ShopState_WeaponUpgrade::OnResponse_WeaponUpgrade(ShopDefine::eWeaponUpgradeResult result,
                                                       const std::string& message) {
    using eResult = ShopDefine::eWeaponUpgradeResult;
    switch (result) {
    case eResult::Success:
        if (m_UI) {
            // The reply carries only a result and a message, so the kind of success that the
            // effect shows is read from the manager.
            m_UI->StartUpgradeEffect(GameSystem::Inst()->ShopMng()->WeaponUpgradeSuccessType());
        }
        break;
    // These refusals share one path: the message from the reply is shown, and the screen stays
    // open.
    case eResult::UpgradeLimit:
    case eResult::GoldIsShort:
    case eResult::ItemIsShort: APIUtility::ShowErrorWindowOk(message); break;
    }
}
