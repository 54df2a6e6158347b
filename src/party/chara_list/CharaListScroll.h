#pragma once

#include "character/CharacterEnums.h"
#include "character/tables/eTitleTypeConverter.h"
#include "party/chara_list/CharaListScrollItemData.h"
#include "ui/widgets/list/ScrollViewBase.h"

/// Every character that the player owns, filtered and sorted by the character list's settings, marked and locked by
/// what the picker is for. In front of them may stand one cell that empties the slot being edited.
///
/// The id lists that the modes take belong to the caller; the grid only reads them.
class CharaListScroll : public ScrollViewBase {
    COMPONENT(CharaListScroll, ScrollViewBase);

public:
    enum class eMode {
        View,
        PartyEdit,
        SupportEdit,
        Upgrade,
        LimitBreak,
        Evolution,
        ViewChange,
        Room,
        Training,
        Favorite,
        ContentRoom,
        Ability
    };

    using MngIDs = std::vector<int64_t>;

    /// The management id of the character.
    Event<int64_t>& OnClickIcon() { return m_OnClickIcon; }
    Event<int64_t>& OnHoldIcon() { return m_OnHoldIcon; }
    Event<>& OnClickRemoveIcon() { return m_OnClickRemoveIcon; }

    void SetViewMode();
    void SetPartyEditMode(int partyIdx, int memberIdx);
    void SetSupportEditMode(int supportPartyIdx, int supportMemberIdx);
    void SetUpgradeMode() { SetSimpleMode(eMode::Upgrade); }
    void SetLimitBreakMode() { SetSimpleMode(eMode::LimitBreak); }
    void SetEvolutionMode() { SetSimpleMode(eMode::Evolution); }
    void SetViewChangeMode() { SetSimpleMode(eMode::ViewChange); }
    void SetAbilityListupMode() { SetSimpleMode(eMode::Ability); }
    /// Slot 0 of a room always holds somebody, so it offers no remove cell.
    void SetRoomMemberMode(const MngIDs& liveCharaMngIDs, int memberIdx);
    void SetTrainingMemberMode(const std::vector<MngIDs>& slotCharaMngIDs, int editSlotIdx, int editMemberIdx,
                               std::optional<CharaListCondition> condition);
    void SetFavoriteCharaMode(const MngIDs& liveCharaMngIDs, int memberIdx);
    void SetContentRoomCharaMode(eTitleType type, const MngIDs& charaMngIDs, int memberIdx);
    void SetEnbaleRemoveIcon(bool flag) { m_EnableRemoveIcon = flag; }
    /// -1 for none.
    void SetEventFilterEventType(int eventType) { m_EventFilterEventType = eventType; }

    /// Builds, filters and sorts the entries anew, and applies the mode.
    void SetupList();
    /// Judges the shown entries again by the mode, without rebuilding them.
    void ApplyMode();

    int CharaNum() const { return Count(m_FilteredDataList); }
    eMode Mode() const { return m_Mode; }
    int PartyIndex() const { return m_PartyIdx; }
    bool IsRemoveIconShown() const { return m_RemoveIconViewItem && m_RemoveIconViewItem->IsActiveSelf(); }
    /// In the order of the grid.
    std::vector<Ref<CharaListScrollItemData>> GetShownData() const;

    void OnClickIconCallBack(const Handle<ScrollItemIcon>& icon) override;
    void OnHoldIconCallBack(const Handle<ScrollItemIcon>& icon) override;
    void UpdateItemPosition() override;

protected:
    void HideItem(DispItem& item) override;
    void ShowItem(DispItem& item) override;

private:
    void SetSimpleMode(eMode mode);
    void SetSlotMode(eMode mode, const MngIDs& charaMngIDs, int memberIdx);
    bool CanEmptyEditedSlot(const MngIDs& charaMngIDs, int memberIdx) const;
    void FillRawList();
    /// The slot of the character in the first training slot that holds it, preferring a later slot to the edited one.
    int FindTrainingPlace(int64_t charaMngID) const;

    // Filtering and sorting (CharaListScroll_Order.cpp).
    void DoFilter();
    bool PassesFilter(const CharaListScrollItemData& entry) const;
    void DoSort();
    int Compare(const CharaListScrollItemData& r, const CharaListScrollItemData& l, int order) const;
    int64_t GetSortKey(const CharaListScrollItemData& entry) const;
    int CompareByTitle(const CharaListScrollItemData& r, const CharaListScrollItemData& l, int order) const;

    // The rules of each mode (CharaListScroll_Modes.cpp).
    void ShowRemoveIcon(bool show);
    void Judge(CharaListScrollItemData& entry, bool hasNoAbilityBoard) const;
    void JudgeRoom(CharaListScrollItemData& entry, const MngIDs& slots, int editedSlot) const;
    void JudgeTraining(CharaListScrollItemData& entry) const;
    void JudgeFavorite(CharaListScrollItemData& entry) const;

    Event<int64_t> m_OnClickIcon;
    Event<int64_t> m_OnHoldIcon;
    Event<> m_OnClickRemoveIcon;
    eMode m_Mode = eMode::View;
    std::vector<Ref<CharaListScrollItemData>> m_RawDataList;
    std::vector<Ref<CharaListScrollItemData>> m_FilteredDataList;
    Handle<ScrollItemIcon> m_RemoveIconTemplate;
    /// Made once, on first showing.
    Handle<Node> m_RemoveIconViewItem;
    int m_RemoveViewIconNum = 0;
    int m_PartyIdx = -1;
    int m_MemberIdx = -1;
    MngIDs m_LiveCharaMngIDs;
    int m_RoomMemberIdx = -1;
    int m_TrainingSlotIdx = -1;
    int m_TrainingMemberIdx = -1;
    std::vector<MngIDs> m_TrainingSlotCharaMngIDs;
    MngIDs m_FavoriteCharaMngIDs;
    int m_FavoriteCharaIdx = -1;
    MngIDs m_ContentRoomMemberMngIDs;
    int m_ContentRoomMemberIdx = -1;
    eTitleType m_titleType = eTitleType::None;
    std::optional<CharaListCondition> m_Condition;
    bool m_EnableRemoveIcon = true;
    int m_EventFilterEventType = -1;
    eTitleTypeConverter m_titleConverter;
};
