/*
 * Runs two windows in turn: a list of board items to choose from, and a yes/no confirmation for
 * the chosen one. Setup writes the fixed texts, SetupParam fills the list, and PlayIn opens it; a
 * tap on a row hands the item to the owner state and closes the list. OpenConfirmWindow then names
 * the board, the character and the item needed for further slots. Both windows report back through
 * a stored callback that runs when the window's end event fires, not at the moment of the click.
 */
#include "weapon/ability/AbilityBoardSelectorUI.h"

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/player/UserDataManager.h"
#include "platform/ui/Text.h"
#include "ui/framework/CustomWindow.h"
#include "ui/framework/UIGroup.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "weapon/AbilityUtility.h"
#include "weapon/ability/EditState_CharaListAbility.h"
#include "weapon/tables/AbilityBoardsDB.h"
#include "weapon/tables/AbilitySlotItemRecipesDB.h"
#include "weapon/tables/AbilitySlotsDB.h"

FIELDS(AbilityBoardSelectorItem, m_Text);
REQUIRED(AbilityBoardSelectorItem, m_Text);
FIELDS(AbilityBoardSelectorUI, m_MainGroup, m_Scroll, m_MainText, m_ButtonText, m_ConfirmGroup, m_ConfirmMainText,
       m_ConfirmWarningText, m_ConfirmDecideButtonText, m_ConfirmCancelButtonText);
REQUIRED(AbilityBoardSelectorUI, m_MainGroup, m_Scroll, m_ConfirmGroup);
METHODS(AbilityBoardSelectorUI, OnClickCloseButtonCallback, OnClickDecideConfirmWindow, OnClickCancelConfirmWindow);

namespace {

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

void SetText(const Handle<Text>& text, std::string_view value) {
    if (text) {
        text->SetText(value);
    }
}

void SetTitle(const Handle<UIGroup>& group, eText_CommonDB id) {
    // A group without a window is left without a title.
    if (group->Window()) {
        group->Window()->SetTitle(Db().GetTextCommon(id));
    }
}

} // namespace

void AbilityBoardSelectorItem::ApplyData() {
    // Entries of another type, or no entry at all, leave the row's text as it was.
    if (const auto* data = dynamic_cast<const AbilityBoardSelectorData*>(GetItemData().Get())) {
        m_Text->SetText(data->m_Name);
    }
}

void AbilityBoardSelectorUI::Setup(EditState_CharaListAbility* ownerState) {
    // Setup comes before the other calls: the state stored here receives the choice, and the
    // scroll view is made ready for SetupParam.
    m_OwnerState = ownerState;
    m_Scroll->Setup();
    SetTitle(m_MainGroup, eText_CommonDB::AbilityBoardSelectorTitle);
    SetText(m_MainText, Db().GetTextCommon(eText_CommonDB::AbilityBoardSelectorMainText));
    SetText(m_ButtonText, Db().GetTextCommon(eText_CommonDB::CommonClose));
    SetTitle(m_ConfirmGroup, eText_CommonDB::AbilityBoardSelectorConfirmTitle);
    SetText(m_ConfirmDecideButtonText, Db().GetTextCommon(eText_CommonDB::CommonYES));
    SetText(m_ConfirmCancelButtonText, Db().GetTextCommon(eText_CommonDB::CommonNo));
}

void AbilityBoardSelectorUI::SetupParam(const std::vector<ItemListDB_Param>& itemList,
                                        Callback<> onEndSelectorCallback) {
    m_OnEndSelectorWindowCallback = std::move(onEndSelectorCallback);
    // The old rows go first, so a repeated call replaces the list instead of extending it.
    m_Scroll->RemoveAll();
    for (const ItemListDB_Param& item : itemList) {
        // An entry keeps its own item ID and a callback bound to this object, so a click needs no
        // lookup in the list.
        m_Scroll->AddItem(
            MakeRef<AbilityBoardSelectorData>(item.m_ID, item.m_Name, Bind(this, &Self::OnClickAbilityBoard)));
    }
}

void AbilityBoardSelectorUI::PlayIn() {
    // Subscribed for one opening: OnEndSelectorCallback removes the handler again. Without that
    // removal, the callback would run once more for each earlier opening.
    m_MainGroup->OnEnd() += Bind(this, &Self::OnEndSelectorCallback);
    m_MainGroup->Open();
}

void AbilityBoardSelectorUI::PlayOut() {
    m_MainGroup->Close();
}

bool AbilityBoardSelectorUI::IsMenuEnd() {
    // Both windows have to be gone, since the confirmation can still be playing out after the list
    // has closed.
    return m_MainGroup->IsDonePlayOut() && m_ConfirmGroup->IsDonePlayOut();
}

void AbilityBoardSelectorUI::OnEndSelectorCallback() {
    m_MainGroup->OnEnd() -= Bind(this, &Self::OnEndSelectorCallback);
    // Runs after a choice and after a plain close alike. It carries no argument, so the caller
    // learns of a choice from the owner state.
    m_OnEndSelectorWindowCallback();
}

void AbilityBoardSelectorUI::OnClickAbilityBoard(int itemID) {
    if (m_OwnerState) {
        // The item is stored before the list closes, so it is already there when the end callback
        // runs.
        m_OwnerState->SetUseAbilityBoardItemID(itemID);
    }
    PlayOut();
}

void AbilityBoardSelectorUI::OpenConfirmWindow(int abilityBoardItemID, int64_t managedCharacterID,
                                               Callback<int> onEndConfirmWindowCallback) {
    const auto& items = Db().GetItemListDB();
    const std::string& boardName = ItemListDB_Ext::GetParam(items, abilityBoardItemID).m_Name;
    // Stays empty when the character is not among the user's data or has no row in the table; the
    // window opens all the same.
    std::string charaName;
    if (const auto chara = UserDataManager::Current().GetUserCharaData(managedCharacterID)) {
        if (const auto* row = CharacterListDB_Ext::GetParamNullable(Db().CharaListDB(), chara->Param()->CharaID())) {
            charaName = row->m_Name;
        }
    }
    SetText(m_ConfirmMainText,
            Db().GetTextCommon(eText_CommonDB::AbilityBoardSelectorConfirmText, boardName, charaName));
    const int fragment = GetRequireAbilityFragmentItemID(abilityBoardItemID);
    // -1 means that no slot of the board names an item, and the warning is then built with an
    // empty item name.
    const std::string fragmentName = fragment == -1 ? "" : ItemListDB_Ext::GetParam(items, fragment).m_Name;
    SetText(m_ConfirmWarningText,
            Db().GetTextCommon(eText_CommonDB::AbilityBoardSelectorConfirmWarning, boardName, fragmentName));
    m_OnEndConfirmWindowCallback = std::move(onEndConfirmWindowCallback);
    // Callback and handler are in place before Open, and OnEndConfirmGroup takes the handler off
    // again.
    m_ConfirmGroup->OnEnd() += Bind(this, &Self::OnEndConfirmGroup);
    m_ConfirmGroup->Open();
}

// Follows board item to board, board to slots, and slot to recipe; a missing link gives -1.
int AbilityBoardSelectorUI::GetRequireAbilityFragmentItemID(int abilityBoardItemID) {
    if (abilityBoardItemID == -1) {
        return -1;
    }
    const auto* board = AbilityBoardsDB_Ext::GetParamFromItemID(Db().GetAbilityBoardsDB(), abilityBoardItemID);
    if (!board) {
        return -1;
    }
    for (const auto& slot : AbilitySlotsDB_Ext::GetSlotParams(Db().GetAbilitySlotsDB(), board->m_ID)) {
        // The first slot released by an item decides, even if its recipe is missing. If slot 1 has
        // another release type and slot 2 uses a recipe for item 500, the result is 500 and later
        // slots are not looked at.
        if (slot.m_ReleaseType == eAbilitySlotReleaseType::Item) {
            const auto* recipe =
                AbilitySlotItemRecipesDB_Ext::GetParam(Db().GetAbilitySlotItemRecipesDB(), slot.m_ReleaseRecipeID);
            return recipe ? recipe->m_ItemID : -1;
        }
    }
    return -1;
}

void AbilityBoardSelectorUI::OnEndConfirmGroup() {
    m_ConfirmGroup->OnEnd() -= Bind(this, &Self::OnEndConfirmGroup);
    // The index was set by the button before it closed the window: 0 for the decision, 1 for
    // cancel.
    m_OnEndConfirmWindowCallback(m_ConfirmButtonIndex);
}

void AbilityBoardSelectorUI::OnClickDecideConfirmWindow() {
    m_ConfirmButtonIndex = 0;
    m_ConfirmGroup->Close();
}

void AbilityBoardSelectorUI::OnClickCancelConfirmWindow() {
    m_ConfirmButtonIndex = 1;
    m_ConfirmGroup->Close();
}

void AbilityBoardSelectorUI::UnloadResource() {
    // The rows hold callbacks bound to this object, so they are dropped along with it.
    m_Scroll->RemoveAll();
}

void AbilityBoardSelectorUI::OnDestroy() {
    UnloadResource();
    Destroy();
}
