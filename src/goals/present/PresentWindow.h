#pragma once

// The PresentWindow family: the present window, its list entries (PresentScrollItemData) and its cells
// (PresentScrollItem).

#include "goals/PresentManager.h"
#include "goals/RewardSet.h"
#include "platform/core/Event.h"
#include "ui/framework/UIGroup.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class CustomButton;
class RewardSetDisplayGroup;
class ScrollViewBase;
class TemplateCloner;
class Text;

/// A present of the box or of the history, as the list shows it.
class PresentScrollItemData : public ScrollItemData {
public:
    PresentScrollItemData(const PresentData& present, bool isHistory);

    /// Raises the click callback with the present's id.
    void ExecuteGetPresent() { m_OnClick(m_PresentMngID); }

    int64_t m_PresentMngID = -1;
    ePresentType m_Type = ePresentType::None;
    int m_ID = -1;
    std::string m_Name;
    std::string m_Descript;
    bool m_IsExistDeadline = false;
    DateTime m_DeadLine;
    DateTime m_ReceivedAt;
    DateTime m_CreatedAt;
    bool m_IsHistroy = false;
    Callback<int64_t> m_OnClick;
};

/// A present's cell: its icon, name, message and dates, and in the box its receive button.
class PresentScrollItem : public ScrollItemIcon {
    COMPONENT(PresentScrollItem, ScrollItemIcon);

public:
    void ApplyData() override;
    /// Shows the receive button and lets it be pressed.
    void SetEnableGet(bool flag);
    void OnClickGetButtonCallBack();

private:
    Handle<Node> m_NormalObj;
    Handle<Node> m_HistoryObj;
    Handle<TemplateCloner> m_VariableIconWithFrameCloner;
    Handle<Text> m_NameText;
    Handle<Text> m_DeadLineText;
    Handle<Text> m_DescriptText;
    Handle<Text> m_CreatedText;
    Handle<Text> m_ReceivedText;
    Handle<CustomButton> m_GetIcon;
};

/// The panel of the present screen: the box, filtered, or the history; it asks before owned characters come in
/// again, and shows what a receipt of many granted.
class PresentWindow : public UIGroup {
    COMPONENT(PresentWindow, UIGroup);

public:
    /// The most presents that one receipt takes.
    static constexpr int MULTIMAX = 99;

    enum class eMode { Normal, History };

    void Setup();
    /// Reads the box and the history afresh.
    void Refresh();
    void SetMode(eMode mode);
    eMode Mode() const { return m_Mode; }
    void ChangeHistoryMode();
    void ExecuteFilter();
    void OpenResult(const PresentManager::Presents& gotList);
    bool IsGetMulti() const { return m_ReadyGetMngID == -1; }
    const Handle<CustomButton>& GetMultiButton() const { return m_GetMultiButton; }
    /// The presents of a list, in its order. A box may hold a great many, so the lists hold the presents themselves
    /// and an entry (PresentScrollItemData) is made for a present only as a cell comes to show it.
    using Listed = std::vector<const PresentData*>;
    /// What the list shows now, in order.
    const Listed& FilteredList() const { return m_FilteredDataList; }
    const Listed& HistoryList() const { return m_HistoryList; }
    const Handle<ScrollViewBase>& Scroll() const { return m_Scroll; }

    void OnClickExecuteGetCallBack(int64_t mngID);
    void OnClickGetMultiButtonCallBack();
    void OnClickHistoryButtonCallBack() { m_OnClickHistoryButton(); }
    void OnClickReturnButtonCallBack();
    void OnClickReloadButtonCallBack() { m_OnClickReloadButton(); }
    void OpenFilterWindow();

    Event<int64_t>& OnClickExecuteGet() { return m_OnClickExecuteGet; }
    Event<std::vector<int64_t>>& OnClickGetMultiButton() { return m_OnClickGetMultiButton; }
    Event<>& OnEndResultWindow() { return m_OnEndResultWindow; }
    Event<>& OnClickHistoryButton() { return m_OnClickHistoryButton; }
    Event<>& OnClickReloadButton() { return m_OnClickReloadButton; }

    /// The presents in the box order (PresentData::CompareTo), or in the history's: the latest received first and of
    /// equals the lower id. The equal keep their order.
    static Listed Sorted(const PresentManager::Presents& presents, bool isHistory);
    /// The presents that the window's passes over its lists have gone through this run, each pass counting every
    /// present that it went through: the work of listing a box, which grows with the box and not with the machine's
    /// load.
    static int64_t PassedThrough();

    /// A character present of a character that the player has, in one form or another.
    static bool IsAlreadyOwned(const PresentData& present);
    /// A character present of the same family as another character present among `presents`.
    static bool IsSharedFamily(const PresentData& present, const PresentManager::Presents& presents);

protected:
    void Update() override;

private:
    void Reopen(eMode mode);
    void Ask();
    void OnAnswerAltConfirm(int answer);
    /// Each tells whether its list changed.
    bool RefreshBox();
    bool RefreshHistory();
    /// The box entries that the filter's choices admit, into the emptied filtered list.
    void Filter();
    /// The entry that a cell of the list shows.
    Ref<ScrollItemData> EntryOf(const PresentData& present, bool isHistory) const;

    Handle<ScrollViewBase> m_Scroll;
    Handle<Node> m_NormalObj;
    Handle<Node> m_HistoryObj;
    Handle<RewardSetDisplayGroup> m_ResultGroup;
    Handle<CustomButton> m_GetMultiButton;
    Handle<Text> m_DescriptText;
    eMode m_Mode = eMode::Normal;
    bool m_ReserveOpen = false;
    /// Whether the filter has been applied to the box since the window was set up.
    bool m_IsFiltered = false;
    Listed m_DataList;
    Listed m_FilteredDataList;
    Listed m_HistoryList;
    /// The box and the history in the manager's order as the lists above were last made from them, which keeps their
    /// presents.
    PresentManager::Presents m_ShownBox;
    PresentManager::Presents m_ShownHistory;
    /// What a click on an entry calls.
    Callback<int64_t> m_OnClickEntry;
    int64_t m_ReadyGetMngID = -1;
    std::vector<int64_t> m_ReadyGetMngIDList;
    Event<int64_t> m_OnClickExecuteGet;
    Event<std::vector<int64_t>> m_OnClickGetMultiButton;
    Event<> m_OnEndResultWindow;
    Event<> m_OnClickHistoryButton;
    Event<> m_OnClickReloadButton;
};
