/*
 * Shows the scene's menu and turns the button picked there into the next state. The steps of
 * EditState_Screen call SetupScreen once the screen is found and DecideNextState once it has
 * played out, so a back press needs only to start the play-out. List type, scroll value and next
 * scene travel on through EditMain.
 */
#include "party/edit/EditState_EditTop.h"

#include "party/chara_list/CharaListUI.h"
#include "system/GameSystem.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

} // namespace

void EditState_EditTop::OnStateEnter() {
    EditState_Screen::OnStateEnter();
    // Each visit starts from Status and Upgrade again; chooseList sets another list type after
    // this when a button asks for one.
    m_Owner.SetEnhanceType(EditMain::eEnhanceType::Status);
    m_Owner.SetCharaListType(EditMain::eCharaListType::Upgrade);
}

void EditState_EditTop::SetupScreen() {
    m_UI->Setup(m_Owner.TopType(), m_Owner.ScrollValue());
    Header()->Open();
    const bool isEnhance = m_Owner.TopType() == EditMain::eTopType::EnhanceTop;
    Header()->SetSceneInfo(eBackButtonIconType::Home, isEnhance ? eSceneInfo::Upgrade : eSceneInfo::Edit);
    Header()->SetBackButtonCallBack(Bind(this, &EditState_EditTop::OnClickBackButton));
    m_UI->PlayIn();
}

void EditState_EditTop::ResetCharaListScroll() {
    // The list's screen may not have been handed on yet, and then there is no scroll to reset.
    if (m_Owner.CharaListUI()) {
        m_Owner.CharaListUI()->SetScrollValue(0);
    }
}

int EditState_EditTop::DecideNextState() {
    m_Owner.SetScrollValue(m_UI->GetScrollValue());
    // A shortcut goes before the button picked. STAY is returned because the state given to
    // UnloadThen is handed out only when the unload is complete.
    if (Header()->IsSelectedShortCut()) {
        UnloadThen(GameStateMain::COMMON_STATE_FINAL);
        return STAY;
    }
    using eButton = EditTopUI::eButton;
    const auto chooseList = [&](EditMain::eCharaListType type) {
        m_Owner.SetCharaListType(type);
        ResetCharaListScroll();
        return EditMain::STATE_CHARALIST_ENHANCE;
    };
    int next = GameStateMain::COMMON_STATE_FINAL;
    switch (m_UI->SelectButton()) {
    case eButton::PartyEdit: next = EditMain::STATE_PARTY_EDIT; break;
    case eButton::SupportPartyEdit: next = EditMain::STATE_SUPPORT_EDIT; break;
    case eButton::Upgrade: next = chooseList(EditMain::eCharaListType::Upgrade); break;
    case eButton::LimitBreak: next = chooseList(EditMain::eCharaListType::LimitBreak); break;
    case eButton::Evolution: next = chooseList(EditMain::eCharaListType::Evolution); break;
    case eButton::CharaView:
        ResetCharaListScroll();
        next = EditMain::STATE_CHARALIST_VIEW;
        break;
    case eButton::ViewChange:
        ResetCharaListScroll();
        next = EditMain::STATE_CHARALIST_VIEWCHANGE;
        break;
    case eButton::Ability:
        ResetCharaListScroll();
        next = EditMain::STATE_CHARALIST_ABILITY;
        break;
    // Without a picked button next stays COMMON_STATE_FINAL, so the scene is left, for Town.
    case eButton::None: m_Owner.SetNextTransitSceneID(eSceneID::Town); break;
    }
    UnloadThen(next);
    return STAY;
}

bool EditState_EditTop::IsOwnShortCut() const {
    using eShortCut = GlobalUI::eShortCutButton;
    const eShortCut selected = Header()->SelectedShortCutButton();
    // A CharaList menu answers to the Edit shortcut, an EnhanceTop one to Upgrade.
    return m_Owner.TopType() == EditMain::eTopType::CharaList ? selected == eShortCut::Edit
                                                              : selected == eShortCut::Upgrade;
}

void EditState_EditTop::OnClickBackButton(bool isCallFromShortCut) {
    if (isCallFromShortCut && IsOwnShortCut()) {
        // The menu asked for is the one on show.
        Header()->ResetSelectedShortCut();
        return;
    }
    if (Header()->IsSelectedShortCut()) {
        Header()->CloseSceneInfo();
    }
    m_UI->PlayOut();
}
