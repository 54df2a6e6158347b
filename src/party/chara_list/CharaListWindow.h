#pragma once

#include "character/CharacterEnums.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/GlobalUI.h"

class CharaListScroll;
class CorvelwwwParam;
class CustomButton;
class Text;

/// The one window in which the player picks an owned character, for whatever use its grid's mode names. It routes
/// taps to its caller, holds the filter, sort, event-bonus and look-reset buttons, and may stand in for the header's
/// back button while it is open.
///
/// A caller learns the end through OnEnd and reads IsCanceled and SelectCharaMngID, or hears OnClickChara or
/// OnClickRemove from a decision. Handlers added for one opening are removed by the caller, or with ClearCallback.
class CharaListWindow : public UIGroup {
    COMPONENT(CharaListWindow, UIGroup);

public:
    using MngIDs = std::vector<int64_t>;

    enum class eStep { Idle, CharaDetail };

    /// For the modes that were set on the grid beforehand. The back button is left alone.
    void Open() override;
    void OpenRoom(const MngIDs& liveCharaMngIDs, int memberIdx);
    void OpenFavoriteChara(const MngIDs& liveCharaMngIDs, int memberIdx);
    /// `slotCharaLists` holds one list of management ids for each training slot.
    void OpenTraining(const std::vector<MngIDs>& slotCharaLists, int editSlotIdx, int editMemberIdx, int lowerLv);
    void OpenContentRoomMember(eTitleType type, const MngIDs& charaMngIDs, int memberIndex);
    /// Also closes the header's title, and saves a changed event-bonus choice.
    void Close() override;

    /// Reports the current choice, then closes.
    void DecideChara();
    /// For a yes-or-no question whose yes decides.
    void OnConfirmRoomCharaChange(int btn);
    /// True unless the last opening ended by a decision.
    bool IsCanceled() const { return m_IsCanceled; }
    /// The last character tapped, held or removed; -1 for the remove cell.
    int64_t SelectCharaMngID() const { return m_SelectCharaMngID; }
    eStep Step() const { return m_Step; }

    Event<int64_t>& OnClickChara() { return m_OnClickChara; }
    Event<int64_t>& OnHoldChara() { return m_OnHoldChara; }
    Event<>& OnClickRemove() { return m_OnClickRemove; }
    /// For the room, which decides itself when to call DecideChara. -1 for the remove cell.
    Event<int64_t>& OnSelect() { return m_OnSelect; }
    void ClearCallback();
    void Destory();

    void OpenFilterWindow();
    void OpenSortWindow();
    void OnClickEventFilterButtonCallBack();
    void OnClickViewChangeResetButtonCallBack();

    /// Both do nothing where the screen has no reset button.
    void SetEnableViewChangeResetButton(bool flag);
    void SetInteractableResetButton(bool flag);
    void SetEnableEventFilterButton(bool flag);
    void SetEventFilterButtonDecided(bool flag);
    bool GetEnableEventFilterButton() const;

    const Handle<CharaListScroll>& Scroll() const { return m_Scroll; }

protected:
    void Update() override;
    void OnFinishFinalize() override;

private:
    void ExecuteOpen();
    void TakeOverBackButton();
    void OnClickBackButton(bool isCallFromShortCut);
    void ApplyEventFilter();
    void ShowCharaNum();
    /// Builds the list anew and goes to its top.
    void Relist();

    void OnClickIcon(int64_t charaMngID);
    void OnHoldIcon(int64_t charaMngID);
    void OnClickRemoveIcon();
    /// The window takes no input until the detail has gone again.
    void OpenCharaDetail(int64_t charaMngID);
    void OnCloseCharaDetail();

    void OnExecuteFilter();
    void OnExecuteSort();
    void OnConfirmViewChangeReset(int btn);
    void OnResponse_ResetAllView(const Ref<CorvelwwwParam>& wwwParam);

    Handle<CharaListScroll> m_Scroll;
    Handle<Text> m_CharaNumText;
    Handle<CustomButton> m_EventFilterButton;
    Handle<CustomButton> m_ViewChangeResetButton;
    int64_t m_SelectCharaMngID = -1;
    bool m_IsDonePrepare = false;
    bool m_IsCanceled = true;
    Event<bool> m_SavedBackButtonCallBack;
    eStep m_Step = eStep::Idle;
    /// Set while the window stands in for the back button.
    Ref<GlobalUI::SceneInfoStack> m_SceneInfo;
    Event<int64_t> m_OnClickChara;
    Event<int64_t> m_OnHoldChara;
    Event<> m_OnClickRemove;
    Event<int64_t> m_OnSelect;
};
