/*
 * Runs the build shop's menu and decides where it leads. A click either opens a dialog over the
 * menu, as the storage extensions do, or starts the closing animation. UpdateMain reads the
 * selected button only after the menu has closed, so the selection must stay valid until then and
 * be cleared when a choice is withdrawn. The extension requests run through callbacks and do not
 * change the step.
 */
#include "shop/scene/ShopState_BuildTop.h"

#include "assets/sound/SoundIds.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/TutorialIds.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/player/UserDataManager.h"
#include "net/APIUtility.h"
#include "net/ResultCode.h"
#include "net/endpoints/RoomEndpoints.h"
#include "net/endpoints/TownEndpoints.h"
#include "shop/ShopManager.h"
#include "shop/scene/ShopBuildTopUI.h"
#include "shop/scene/ShopLimitExtension.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/guide/NPCCharaDisplayUI.h"

namespace {

using eMainButton = ShopBuildTopUI::eMainButton;

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

bool HasSeenRoomTip() {
    return GameSystem::Inst()->TutorialMng()->IsOccurredTips(eTutorialTipsListDB::Room_003);
}

} // namespace

void ShopState_BuildTop::UpdatePlayIn() {
    m_UI = UIUtility::GetMenuComponent<ShopBuildTopUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    // The component may not be found yet; the step then stays at PlayIn and the next update looks
    // again, before anything is set up or bound.
    if (!m_UI) {
        return;
    }
    m_UI->Setup();
    m_UI->OnClickMainButton().Add(Bind(this, &ShopState_BuildTop::OnClickButtonCallBack));
    if (!Header()->IsOpen()) {
        Header()->Open();
    }
    Header()->SetBackButtonCallBack(Bind(this, &ShopState_BuildTop::OnClickBackButton));
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::ShopBuild);
    m_UI->PlayIn();
    if (const Handle<NPCCharaDisplayUI>& npc = m_Owner.NpcUI()) {
        // The voice request is a flag on the owner, cleared once used, so returning from a list
        // does not repeat the greeting unless it is asked for again. Without an NPC display the
        // flag stays set.
        if (m_Owner.IsRequestVocie()) {
            npc->PlayInVoice(eSoundVoiceControllListDB::Ombri_in);
            m_Owner.SetIsRequestVocie(false);
        }
        npc->PlayInNpc(eNpc::Build);
    }
    ChangeStep(eStep::Main);
}

void ShopState_BuildTop::UpdateMain() {
    if (!m_UI || !m_UI->IsMenuEnd()) {
        return;
    }
    if (Header()->IsSelectedShortCut()) {
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
    } else {
        // The selection is read again here rather than remembered from the click. With the tip
        // seen, Buy leads to the buy list and Sale to the sale list; without it, both lead to the
        // room scene.
        switch (m_UI->SelectButton()) {
        case eMainButton::Buy:
        case eMainButton::Sale:
            if (!HasSeenRoomTip()) {
                // The room teaches furniture first.
                m_Owner.SetNextTransitSceneID(eSceneID::Room);
                m_NextState = GameStateMain::COMMON_STATE_FINAL;
            } else {
                m_NextState = m_UI->SelectButton() == eMainButton::Buy ? ShopMain::STATE_SHOP_BUILD_BUY
                                                                       : ShopMain::STATE_SHOP_BUILD_SALE;
            }
            break;
        // This also covers a menu closed with Back after an extension button was the last one
        // pressed, as those buttons have no next state of their own.
        default: m_NextState = ShopMain::STATE_SHOP_TOP; break;
        }
    }
    LeaveScreen();
}

void ShopState_BuildTop::OnClickBackButton(bool isCallFromShortCut) {
    // A shortcut to the menu already on show has nowhere to go, so the selection is cleared and
    // the menu stays open. Left selected, it would make UpdateMain end the shop scene at the next
    // close.
    if (isCallFromShortCut && Header()->SelectedShortCutButton() == GlobalUI::eShortCutButton::ShopBuild) {
        Header()->ResetSelectedShortCut();
        return;
    }
    Header()->CloseSceneInfo();
    // The NPC leaves on this path only; going on to a list by Buy or Sale does not play it out.
    if (m_Owner.NpcUI()) {
        m_Owner.NpcUI()->PlayOut();
    }
    if (m_UI) {
        m_UI->PlayOut();
    }
}

void ShopState_BuildTop::OnClickButtonCallBack() {
    switch (m_UI->SelectButton()) {
    // The extensions return instead of breaking, because the common exit below closes the menu and
    // they work while it stays open.
    case eMainButton::LimitExtend: LimitExtend(); return;
    case eMainButton::LimitExtendTown: LimitExtendTown(); return;
    case eMainButton::Buy:
    case eMainButton::Sale:
        // Until the room tip has been seen, the menu closes only if the player agrees to go to the
        // room, so the decision passes to OnConfirmTutorial.
        if (!HasSeenRoomTip()) {
            GameSystem::Inst()->CmnMsgWindow()->Open(
                CommonMessageWindow::eType::YES_NO, eText_MessageDB::RoomShopTutorialTitle,
                eText_MessageDB::RoomShopTutorialText, Bind(this, &ShopState_BuildTop::OnConfirmTutorial));
            return;
        }
        break;
    case eMainButton::None: break;
    }
    m_UI->PlayOut();
}

void ShopState_BuildTop::OnConfirmTutorial(int button) {
    if (button == CommonMessageWindow::ANSWER_YES) {
        m_UI->PlayOut();
    } else {
        // The withdrawn choice must be cleared: a Buy left selected would send a later press of
        // Back to the room scene, since UpdateMain looks only at the selected button.
        m_UI->ResetSelectButton();
    }
}

void ShopState_BuildTop::LimitExtend() {
    // The limit and its count are read from the user data at each click rather than kept in the
    // state, so a second extension starts from the values held then. Nothing is requested until
    // the dialog calls back with a yes.
    const UserData& profile = *UserDataManager::Current().GetUserData();
    ShopLimitExtension::Ask({eText_MessageDB::RoomLimitExtendTitle, eText_MessageDB::RoomLimitExtendErr,
                             eText_MessageDB::RoomLimitExtendGemIsShort, eText_MessageDB::RoomLimitExtend,
                             eText_MessageDB::RoomLimitExtendSub, eVelkaDefineDB::RoomObjectLimitExtendNum,
                             eVelkaDefineDB::RoomObjectLimitExtendAmount, eVelkaDefineDB::RoomObjectLimitExtendMax},
                            profile.RoomObjectLimit(), profile.RoomObjectLimitCount(),
                            Bind(this, &ShopState_BuildTop::OnConfirmLimitAdd));
}

void ShopState_BuildTop::LimitExtendTown() {
    const UserData& profile = *UserDataManager::Current().GetUserData();
    ShopLimitExtension::Ask({eText_MessageDB::FacilityLimitExtendTitle, eText_MessageDB::FacilityLimitExtendErr,
                             eText_MessageDB::FacilityLimitExtendGemIsShort, eText_MessageDB::FacilityLimitExtend,
                             eText_MessageDB::FacilityLimitExtendSub, eVelkaDefineDB::TownFacilityLimitExtendNum,
                             eVelkaDefineDB::TownFacilityLimitExtendAmount, eVelkaDefineDB::TownFacilityLimitExtendMax},
                            profile.FacilityLimit(), profile.FacilityLimitCount(),
                            Bind(this, &ShopState_BuildTop::OnConfirmLimitAddTown));
}

void ShopState_BuildTop::OnConfirmLimitAdd(int button) {
    if (button == CommonMessageWindow::ANSWER_YES) {
        GameSystem::Inst()->ShopMng()->Request_RoomObjectLimitAdd(1,
                                                                  Bind(this, &ShopState_BuildTop::OnResponseLimitAdd));
    }
}

void ShopState_BuildTop::OnResponseLimitAdd(const Ref<CorvelwwwParam>& /*request*/,
                                            const Ref<RoomObjectResponseTypes::Limitadd>& record) {
    // Success and the extension limit code open no window here; other failure codes show their
    // message. In each case the menu stays in Main.
    if (record && record->GetResult() != WWWTypes::ResultCode::SUCCESS &&
        record->GetResult() != WWWTypes::ResultCode::ROOM_OBJECT_EXT_LIMIT) {
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(record->GetResult()));
    }
}

void ShopState_BuildTop::OnConfirmLimitAddTown(int button) {
    if (button == CommonMessageWindow::ANSWER_YES) {
        GameSystem::Inst()->ShopMng()->Request_TownFacilityLimitAdd(
            Bind(this, &ShopState_BuildTop::OnResponseLimitAddTown));
    }
}

void ShopState_BuildTop::OnResponseLimitAddTown(const Ref<CorvelwwwParam>& /*request*/,
                                                const Ref<TownFacilityResponseTypes::Limitadd>& record) {
    // The same rule as for furniture, with the facility's own limit code as the silent one.
    if (record && record->GetResult() != WWWTypes::ResultCode::SUCCESS &&
        record->GetResult() != WWWTypes::ResultCode::FACILITY_EXT_LIMIT) {
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(record->GetResult()));
    }
}

void ShopState_BuildTop::GoToMenuEnd() {
    m_UI->PlayOut();
}
