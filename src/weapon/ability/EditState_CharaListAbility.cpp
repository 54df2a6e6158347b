/*
 * Lets the player pick a character for the ability screen and, if that character has no board yet,
 * release one from an owned board item. The update loop loads the character list if EditMain does
 * not hold one already, then the board selector, and plays the list in. Clicks and server
 * responses only record a choice in the two selection fields and play the list out; when the list
 * has ended, the Main step turns those fields into the next state. The selector's scene is
 * unloaded before that state is returned, while the list stays with EditMain.
 */
#include "weapon/ability/EditState_CharaListAbility.h"

#include "data/master/DatabaseManager.h"
#include "data/master/SceneInfo.h"
#include "data/master/TextIds.h"
#include "data/master/TutorialIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/player/UserDataManager.h"
#include "party/chara_list/CharaListUI.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "weapon/AbilityManager.h"
#include "weapon/ability/AbilityBoardSelectorUI.h"

namespace {

GameSystem& Game() {
    return *GameSystem::Inst();
}

const Handle<GlobalUI>& Header() {
    return Game().GetGlobalUI();
}

} // namespace

EditState_CharaListAbility::EditState_CharaListAbility(EditMain& owner)
    : EditState(owner), m_ChildSceneID(eChildSceneID::CharaListUI), m_UISceneID(eChildSceneID::AbilityBoardSelectorUI) {
}

void EditState_CharaListAbility::OnStateEnter() {
    m_Step = eStep::First;
    // Clears the item left from an earlier release; otherwise EditState_Ability would play the
    // cut-in again for a character whose board is not new.
    m_Owner.SetAbilityBoardItemID(-1);
}

int EditState_CharaListAbility::OnStateUpdate() {
    SceneLoader& loader = *SceneLoader::Inst();
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First:
        // The list belongs to EditMain and can outlive this state, so its scene is loaded only
        // when there is no list yet.
        if (m_Owner.CharaListUI()) {
            m_Step = eStep::LoadAbilityBoardSelectorUI;
        } else {
            loader.AdditiveChildSceneAsync(m_ChildSceneID);
            m_Step = eStep::LoadWait;
        }
        break;
    case eStep::LoadWait:
        if (loader.IsCompleteAdditiveChildScene(m_ChildSceneID)) {
            loader.ActivationChildScene(m_ChildSceneID);
            m_Step = eStep::LoadAbilityBoardSelectorUI;
        }
        break;
    case eStep::LoadAbilityBoardSelectorUI:
        loader.AdditiveChildSceneAsync(m_UISceneID);
        m_Step = eStep::WaitAbilityBoardSelectorUI;
        break;
    case eStep::WaitAbilityBoardSelectorUI:
        if (loader.IsCompleteAdditiveChildScene(m_UISceneID)) {
            loader.ActivationChildScene(m_UISceneID);
            m_Step = eStep::PlayIn;
        }
        break;
    case eStep::PlayIn:
        if (SetupAndPlayUI()) {
            Game().TutorialMng()->OpenTipsWindowIfNotOccurred(eTutorialTipsListDB::FIRST_ABILITY_TREE);
            m_Step = eStep::Main;
        }
        break;
    case eStep::Main:
        if (m_Owner.CharaListUI()->IsMenuEnd()) {
            // Tested first, so a header shortcut wins even if a character has been picked.
            if (Header()->IsSelectedShortCut()) {
                m_NextState = GameStateMain::COMMON_STATE_FINAL;
            } else if (m_SelectedCharaMngId != -1) {
                // EditState_Ability reads this ID in its OnStateEnter(), so it has to be stored
                // before the state change.
                Game().GlobalParam()->SetSelectedCharaMngID(m_SelectedCharaMngId);
                // Decides whether the cut-in plays. If item 340 was just used to release a board,
                // 340 is passed on and EditState_Ability starts with the cut-in; for a character
                // that already had a board the value is still -1 and the screen loads directly.
                m_Owner.SetAbilityBoardItemID(m_UseAbilityBoardItemID);
                m_NextState = EditMain::STATE_ABILITY;
            } else {
                m_NextState = EditMain::STATE_EDIT_TOP;
            }
            if (m_SelectorUI) {
                m_SelectorUI->Destroy();
                m_SelectorUI = nullptr;
            }
            // Only the selector's scene goes; the character list's scene is left loaded for
            // EditMain's other states.
            loader.UnloadChildSceneAsync(m_UISceneID);
            m_Step = eStep::UnloadResourceWait;
        }
        break;
    case eStep::UnloadResourceWait:
        if (loader.IsCompleteUnloadChildScene(m_UISceneID)) {
            m_Step = eStep::None;
            return m_NextState;
        }
        break;
    }
    return STAY;
}

// Returns false until both components are found, and the Main step is not entered before that. A
// list found on a failed try is kept in EditMain, so the retry looks up only what is still needed.
bool EditState_CharaListAbility::SetupAndPlayUI() {
    if (!m_Owner.CharaListUI()) {
        m_Owner.SetCharaListUI(
            UIUtility::GetMenuComponent<CharaListUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName));
    }
    m_SelectorUI =
        UIUtility::GetMenuComponent<AbilityBoardSelectorUI>(SceneDefine::GetSceneInfo(m_UISceneID).m_SceneName);
    const Handle<CharaListUI>& list = m_Owner.CharaListUI();
    if (!list || !m_SelectorUI) {
        return false;
    }
    list->SetAbilityListupMode();
    list->Setup(false);
    // The list is shared, so callbacks set by another user of it are dropped before this state
    // adds its own.
    list->ClearCallback();
    list->SetOnClickCallback(Bind(this, &EditState_CharaListAbility::OnClickCharacterIcon));
    m_SelectorUI->Setup(this);
    // Both choices start empty on each entry: -1 in the first makes the Main step go back to the
    // edit top, and -1 in the second means no board item.
    m_SelectedCharaMngId = -1;
    m_UseAbilityBoardItemID = -1;
    // The picker titles the header as the character list; this list is the way into the abilities and keeps
    // their title. The header is opened here too: the ability screen closes its title when the player comes back
    // to this list, and a board's release closes the whole header for the cut-in.
    Header()->Open();
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::Ability);
    Header()->SetBackButtonCallBack(Bind(this, &EditState_CharaListAbility::OnClickBackButton));
    list->PlayIn();
    return true;
}

// Three outcomes: a character with a board goes straight on, one without opens the selector if the
// player owns board items, and with no items a message is shown and the list stays open.
void EditState_CharaListAbility::OnClickCharacterIcon(int64_t characterMngId) {
    m_SelectedCharaMngId = characterMngId;
    const UserDataManager& player = UserDataManager::Current();
    if (player.GetUserAbilityDataFromCharaMngID(characterMngId)) {
        GoToMenuEnd();
        return;
    }
    const auto boards = player.GetItemListFromUserData(eItemType::AbilityBoard);
    if (!boards.empty()) {
        m_SelectorUI->SetupParam(boards, Bind(this, &EditState_CharaListAbility::OnEndSelectorUI));
        m_SelectorUI->PlayIn();
        return;
    }
    const DatabaseManager& db = DatabaseManager::Current();
    const Handle<CommonMessageWindow>& window = Game().CmnMsgWindow();
    window->Open(CommonMessageWindow::eType::OK, db.GetTextCommon(eText_CommonDB::AbilityBoardSelectorConfirmTitle),
                 db.GetTextCommon(eText_CommonDB::AbilityBoardSelectorConfirmNoItem), "", 0, {});
    window->ChangeOKButtonText(db.GetTextCommon(eText_CommonDB::CommonClose));
}

void EditState_CharaListAbility::GoToMenuEnd() {
    m_Owner.CharaListUI()->PlayOut();
}

// Runs when the selector ends. Without both a board item and a character there is nothing to
// confirm, so closing the selector without a choice leaves the player on the list.
void EditState_CharaListAbility::OnEndSelectorUI() {
    if (m_UseAbilityBoardItemID == -1 || m_SelectedCharaMngId == -1) {
        return;
    }
    m_SelectorUI->OpenConfirmWindow(m_UseAbilityBoardItemID, m_SelectedCharaMngId,
                                    Bind(this, &EditState_CharaListAbility::OnCloseConfirmWindowCallback));
}

// Button 0 sends the release request. Any other answer forgets the board item but keeps the
// character, and the list stays open because nothing plays it out.
void EditState_CharaListAbility::OnCloseConfirmWindowCallback(int buttonIndex) {
    if (buttonIndex == 0) {
        Game().AbilityMng()->Request_ReleaseBoard(m_SelectedCharaMngId, m_UseAbilityBoardItemID,
                                                  Bind(this, &EditState_CharaListAbility::OnResponseReleaseBoard),
                                                  true);
    } else {
        m_UseAbilityBoardItemID = -1;
    }
}

// Both selection fields are still set here, so once the list has played out the Main step passes
// the character and the new board on to EditState_Ability.
void EditState_CharaListAbility::OnResponseReleaseBoard() {
    GoToMenuEnd();
    Header()->Close();
}

void EditState_CharaListAbility::OnClickBackButton(bool /*isCallFromShortCut*/) {
    // Dropping the character is what makes this a way back: a pick left over from a cancelled
    // release would otherwise send the Main step to the ability screen.
    m_SelectedCharaMngId = -1;
    GoToMenuEnd();
}

// Only the selector is cleaned up here, since the character list is held by EditMain and not by
// this state.
void EditState_CharaListAbility::OnDispose() {
    if (m_SelectorUI) {
        m_SelectorUI->Destroy();
        m_SelectorUI = nullptr;
    }
}
