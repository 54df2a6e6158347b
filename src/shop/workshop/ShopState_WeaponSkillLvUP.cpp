/*
 * Shows the skill level-up screen for the shop's target weapon and handles its entry and exit; no
 * execute handler is bound here. Back sets the next state and starts the play-out, and UpdateMain
 * leaves once the menu has ended.
 */
#include "shop/workshop/ShopState_WeaponSkillLvUP.h"

#include "shop/workshop/ShopWeaponSkillLvUPUI.h"
#include "system/GameSystem.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

} // namespace

void ShopState_WeaponSkillLvUP::UpdatePlayIn() {
    m_UI = UIUtility::GetMenuComponent<ShopWeaponSkillLvUPUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    // Without the component the step does not change to Main and no callback is set.
    if (!m_UI) {
        return;
    }
    m_UI->Setup(m_Owner.TargetWeaponMngID());
    Header()->SetBackButtonCallBack(Bind(this, &ShopState_WeaponSkillLvUP::OnClickBackButton));
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::WeaponSkillLvUP);
    m_UI->PlayIn();
    ChangeStep(eStep::Main);
}

void ShopState_WeaponSkillLvUP::UpdateMain() {
    if (!m_UI || !m_UI->IsMenuEnd()) {
        return;
    }
    m_UI->Destroy();
    LeaveScreen();
}

void ShopState_WeaponSkillLvUP::OnClickBackButton(bool /*isCallFromShortCut*/) {
    // Must be set here, as UpdateMain leaves without choosing a state.
    m_NextState = Header()->IsSelectedShortCut() ? GameStateMain::COMMON_STATE_FINAL
                                                 : ShopMain::STATE_SHOP_WEAPON_SKILL_LVUP_LIST;
    Header()->CloseSceneInfo();
    if (m_UI) {
        m_UI->PlayOut();
    }
}
