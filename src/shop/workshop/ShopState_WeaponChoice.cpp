/*
 * Runs the screen where the player picks a weapon, for upgrade, evolution and skill level-up
 * alike. What differs between them, such as the list's setup, title, voice, tips and following
 * state, comes from m_Choice, which the constructors at the end fill in. The buttons only start
 * the closing animation; UpdateMain waits for it to end and then decides where to go from what was
 * pressed.
 */
#include "shop/workshop/ShopState_WeaponChoice.h"

#include "assets/sound/VoiceController.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "weapon/WeaponListUI.h"

namespace {

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

} // namespace

void ShopState_WeaponChoice::UpdatePlayIn() {
    m_UI = UIUtility::GetMenuComponent<WeaponListUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    // The step isn't changed, so the screen is looked for again the next time this runs.
    if (!m_UI) {
        return;
    }
    ((*m_UI).*m_Choice.setup)();
    m_UI->OnClickButton().Add(Bind(this, &ShopState_WeaponChoice::OnClickListButton));
    Header()->SetBackButtonCallBack(Bind(this, &ShopState_WeaponChoice::OnClickBackButton));
    Header()->SetSceneInfo(eBackButtonIconType::Back, m_Choice.title);
    // Tests the first character and not the pointer, so the voice may be an empty string but never
    // null.
    if (*m_Choice.voice) {
        GameSystem::Inst()->VoiceCtrl()->Request(eSoundCueSheetDB::Voice_Original_005, m_Choice.voice, true);
    }
    m_UI->PlayIn();
    if (m_Choice.tips) {
        GameSystem::Inst()->TutorialMng()->OpenTipsWindowIfNotOccurred(*m_Choice.tips);
    }
    ChangeStep(eStep::Main);
}

void ShopState_WeaponChoice::OnClickListButton() {
    m_UI->PlayOut();
}

void ShopState_WeaponChoice::UpdateMain() {
    if (!m_UI || !m_UI->IsMenuEnd()) {
        return;
    }
    // Asked first, so that a chosen shortcut wins over whatever the list reports as its button.
    if (Header()->IsSelectedShortCut()) {
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
    } else if (m_UI->SelectButton() == WeaponListUI::eButton::Weapon) {
        // Handed to the owner before leaving, because the next state is given only its id and not
        // the weapon.
        m_Owner.SetTargetWeaponMngID(m_UI->SelectedWeaponMngID());
        m_NextState = m_Choice.nextStateID;
    } else {
        // The back button ends up here too: it closes the list without a weapon having been
        // picked.
        m_NextState = ShopMain::STATE_SHOP_WEAPON_TOP;
    }
    LeaveScreen();
}

void ShopState_WeaponChoice::OnClickBackButton(bool /*isCallFromShortCut*/) {
    // The header's title goes at once, while the list is still playing out.
    Header()->CloseSceneInfo();
    if (m_UI) {
        m_UI->PlayOut();
    }
}

// The only one of the three that names a voice, and the only one without tips.
ShopState_WeaponUpgradeList::ShopState_WeaponUpgradeList(ShopMain& owner)
    : ShopState_WeaponChoice(owner,
                             {ShopMain::STATE_SHOP_WEAPON_UPGRADELIST, ShopMain::STATE_SHOP_WEAPON_UPGRADE,
                              eSceneInfo::WeaponUpgrade, "voice_210", std::nullopt, &WeaponListUI::SetupUpgrade}) {}

// Opens its tips the first time the list is shown, then leads to the evolution screen.
ShopState_WeaponEvolutionList::ShopState_WeaponEvolutionList(ShopMain& owner)
    : ShopState_WeaponChoice(owner, {ShopMain::STATE_SHOP_WEAPON_EVOLUTION_LIST, ShopMain::STATE_SHOP_WEAPON_EVOLUTION,
                                     eSceneInfo::WeaponEvolution, "", eTutorialTipsListDB::FIRST_WPN_EVOLUTION,
                                     &WeaponListUI::SetupEvolution}) {}

// Differs from the evolution list only in its states, title, tips and list setup.
ShopState_WeaponSkillLvUPList::ShopState_WeaponSkillLvUPList(ShopMain& owner)
    : ShopState_WeaponChoice(owner, {ShopMain::STATE_SHOP_WEAPON_SKILL_LVUP_LIST,
                                     ShopMain::STATE_SHOP_WEAPON_SKILL_LVUP, eSceneInfo::WeaponSkillLvUP, "",
                                     eTutorialTipsListDB::FIRST_WPN_SKILL_LVUP, &WeaponListUI::SetUpSkillLvUP}) {}
