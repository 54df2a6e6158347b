// The AbilityBoardSelectorUI family: AbilityBoardSelectorData, AbilityBoardSelectorItem and AbilityBoardSelectorUI.
#pragma once

#include "ui/framework/MenuUIBase.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class EditState_CharaListAbility;
class ScrollViewBase;
class Text;
class UIGroup;
struct ItemListDB_Param;

/// One board item that the player owns.
class AbilityBoardSelectorData : public ScrollItemData {
public:
    AbilityBoardSelectorData(int itemID, std::string name, Callback<int> onClickItemCallback)
        : m_ItemID(itemID), m_Name(std::move(name)), m_OnClickItemCallback(std::move(onClickItemCallback)) {}
    // Passes the item rather than the row, so the receiver does not depend on the order of the
    // list.
    void OnClickItemCallBack() override { m_OnClickItemCallback(m_ItemID); }

    int m_ItemID = -1;
    std::string m_Name;
    Callback<int> m_OnClickItemCallback;
};

// A row that shows just the board's name, taken from an AbilityBoardSelectorData entry.
class AbilityBoardSelectorItem : public ScrollItemIcon {
    COMPONENT(AbilityBoardSelectorItem, ScrollItemIcon);

public:
    void ApplyData() override;
    void Destroy() override {}

private:
    Handle<Text> m_Text;
};

/// Gives a character without a board one of the player's board items: the list, then a confirmation.
class AbilityBoardSelectorUI : public MenuUIBase {
    COMPONENT(AbilityBoardSelectorUI, MenuUIBase);

public:
    // The state is kept as a plain pointer and not owned. It must outlive its use here; null is
    // accepted, and a tap then just closes the list.
    void Setup(EditState_CharaListAbility* ownerState);
    // Call it before PlayIn: it stores the callback that the closing list runs.
    void SetupParam(const std::vector<ItemListDB_Param>& itemList, Callback<> onEndSelectorCallback);
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override;
    // Does nothing; the rows are released through OnDestroy and UnloadResource.
    void Destroy() override {}

    void OnEndSelectorCallback();
    void OnClickCloseButtonCallback() { PlayOut(); }
    void OnClickAbilityBoard(int itemID);
    // The callback receives 0 for yes and 1 for no, once the window has closed.
    void OpenConfirmWindow(int abilityBoardItemID, int64_t managedCharacterID,
                           Callback<int> onEndConfirmWindowCallback);
    /// The item that releases the board's first slot that needs one, or -1.
    static int GetRequireAbilityFragmentItemID(int abilityBoardItemID);
    void OnEndConfirmGroup();
    void OnClickDecideConfirmWindow();
    void OnClickCancelConfirmWindow();
    // Empties the list and leaves the windows and texts alone.
    void UnloadResource();

    const Handle<UIGroup>& MainGroup() const { return m_MainGroup; }
    const Handle<UIGroup>& ConfirmGroup() const { return m_ConfirmGroup; }

private:
    void OnDestroy() override;

    Handle<UIGroup> m_MainGroup;
    Handle<ScrollViewBase> m_Scroll;
    Handle<Text> m_MainText;
    Handle<Text> m_ButtonText;
    Handle<UIGroup> m_ConfirmGroup;
    Handle<Text> m_ConfirmMainText;
    Handle<Text> m_ConfirmWarningText;
    Handle<Text> m_ConfirmDecideButtonText;
    Handle<Text> m_ConfirmCancelButtonText;
    EditState_CharaListAbility* m_OwnerState = nullptr;
    // Carries the answer from the click to the window's end event.
    int m_ConfirmButtonIndex = 0;
    // Replaced by each SetupParam, while the confirmation's callback is replaced by each
    // OpenConfirmWindow.
    Callback<> m_OnEndSelectorWindowCallback;
    Callback<int> m_OnEndConfirmWindowCallback;
};
