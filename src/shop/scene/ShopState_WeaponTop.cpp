/*
 * Runs the weapon workshop's menu and the extension of the weapon storage. UpdatePlayIn hooks up
 * the screen, OnClickButtonCallBack closes the menu for a choice that leads to another screen, and
 * UpdateMain turns that choice into the next state when the closing animation has ended. The
 * extension is the exception: it goes from LimitExtend through a question, a request and a
 * response while the menu stays open.
 */
#include "shop/scene/ShopState_WeaponTop.h"

#include "assets/sound/SoundIds.h"
#include "assets/sound/VoiceController.h"
#include "data/master/TextIds.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/player/UserDataManager.h"
#include "net/APIUtility.h"
#include "net/ResultCode.h"
#include "net/endpoints/WeaponEndpoints.h"
#include "shop/ShopManager.h"
#include "shop/scene/ShopLimitExtension.h"
#include "shop/scene/ShopWeaponTopUI.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/guide/NPCCharaDisplayUI.h"

namespace {

using eMainButton = ShopWeaponTopUI::eMainButton;

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

} // namespace

void ShopState_WeaponTop::UpdatePlayIn() {
    m_UI = UIUtility::GetMenuComponent<ShopWeaponTopUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    if (!m_UI) {
        // Nothing is hooked up and the step does not move on until the component is found.
        return;
    }
    m_UI->Setup();
    m_UI->OnClickMainButton().Add(Bind(this, &ShopState_WeaponTop::OnClickButtonCallBack));
    if (!Header()->IsOpen()) {
        Header()->Open();
    }
    Header()->SetBackButtonCallBack(Bind(this, &ShopState_WeaponTop::OnClickBackButton));
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::ShopWeapon);
    m_UI->PlayIn();
    if (const Handle<NPCCharaDisplayUI>& npc = m_Owner.NpcUI()) {
        // The flag is cleared with the voice, so one request gives one greeting, and a return
        // without a new request is silent.
        if (m_Owner.IsRequestVocie()) {
            npc->PlayInVoice(eSoundVoiceControllListDB::Vimsy_in);
            m_Owner.SetIsRequestVocie(false);
        }
        npc->PlayInNpc(eNpc::Weapon);
    }
    ChangeStep(eStep::Main);
}

void ShopState_WeaponTop::UpdateMain() {
    if (!m_UI || !m_UI->IsMenuEnd()) {
        return;
    }
    // A shortcut is checked first, because the button pressed last says nothing about where a
    // shortcut leads.
    if (Header()->IsSelectedShortCut()) {
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
    } else {
        switch (m_UI->SelectButton()) {
        case eMainButton::Create: m_NextState = ShopMain::STATE_SHOP_WEAPON_CREATE; break;
        case eMainButton::Upgrade: m_NextState = ShopMain::STATE_SHOP_WEAPON_UPGRADELIST; break;
        case eMainButton::Sale: m_NextState = ShopMain::STATE_SHOP_WEAPON_SALE; break;
        case eMainButton::Evolution: m_NextState = ShopMain::STATE_SHOP_WEAPON_EVOLUTION_LIST; break;
        case eMainButton::SKillLvUp: m_NextState = ShopMain::STATE_SHOP_WEAPON_SKILL_LVUP_LIST; break;
        // OnClickButtonCallBack returns before PlayOut for LimitExtend, so finding it here means
        // that the menu was closed another way, such as by the back button. It therefore leads to
        // the shop top, just like no choice at all.
        case eMainButton::LimitExtend:
        case eMainButton::None: m_NextState = ShopMain::STATE_SHOP_TOP; break;
        }
    }
    LeaveScreen();
}

void ShopState_WeaponTop::OnClickBackButton(bool isCallFromShortCut) {
    // A shortcut to the screen that is already open is dropped before the character or the menu
    // starts to leave.
    if (isCallFromShortCut && Header()->SelectedShortCutButton() == GlobalUI::eShortCutButton::ShopWeapon) {
        Header()->ResetSelectedShortCut();
        return;
    }
    if (m_Owner.NpcUI()) {
        m_Owner.NpcUI()->PlayOut();
    }
    GameSystem::Inst()->VoiceCtrl()->Request(eSoundCueSheetDB::Voice_Original_005, "voice_224", true);
    Header()->CloseSceneInfo();
    if (m_UI) {
        m_UI->PlayOut();
    }
}

void ShopState_WeaponTop::OnClickButtonCallBack() {
    // Must come before the closing calls below: the extension asks its question over the open
    // menu, and closing would end in UpdateMain leaving the screen.
    if (m_UI->SelectButton() == eMainButton::LimitExtend) {
        LimitExtend();
        return;
    }
    Header()->CloseSceneInfo();
    m_UI->PlayOut();
}

// Hands the shared extension dialog the weapon texts and settings, with the player's present limit
// and extension count. The dialog's answer comes back to OnConfirmLimitAdd, and only there is a
// request sent.
void ShopState_WeaponTop::LimitExtend() {
    const UserData& profile = *UserDataManager::Current().GetUserData();
    ShopLimitExtension::Ask({eText_MessageDB::WeaponLimitExtendTitle, eText_MessageDB::WeaponLimitExtendErr,
                             eText_MessageDB::WeaponLimitExtendGemIsShort, eText_MessageDB::WeaponLimitExtend,
                             eText_MessageDB::WeaponLimitExtendSub, eVelkaDefineDB::WeaponLimitExtendNum,
                             eVelkaDefineDB::WeaponLimitExtendAmount, eVelkaDefineDB::WeaponLimitExtendMax},
                            profile.WeaponLimit(), profile.WeaponLimitCount(),
                            Bind(this, &ShopState_WeaponTop::OnConfirmLimitAdd));
}

// Every answer but yes ends the extension with nothing sent.
void ShopState_WeaponTop::OnConfirmLimitAdd(int button) {
    if (button == CommonMessageWindow::ANSWER_YES) {
        GameSystem::Inst()->ShopMng()->Request_WeaponLimitAdd(Bind(this, &ShopState_WeaponTop::OnResponseLimitAdd));
    }
}

void ShopState_WeaponTop::OnResponseLimitAdd(const Ref<CorvelwwwParam>& /*request*/,
                                             const Ref<PlayerResponseTypes::Weaponlimitadd>& record) {
    // The shop manager has shown the window of success and of the storage at its most.
    if (record && record->GetResult() != WWWTypes::ResultCode::SUCCESS &&
        record->GetResult() != WWWTypes::ResultCode::WEAPON_EXT_LIMIT) {
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(record->GetResult()));
    }
}

void ShopState_WeaponTop::GoToMenuEnd() {
    m_UI->PlayOut();
}
