/*
 * Keeps the grid's picker mode, builds one entry for each character the player owns, and turns
 * clicks on cells into management ids. A mode setter stores what is being edited and whether the
 * slot can be emptied, then has ApplyMode judge the entries. SetupList rebuilds the entries from
 * the player's list, marks their places by the current mode, filters and sorts them, and fills the
 * grid. The mode should therefore be set before SetupList. The remove cell is no entry of the
 * list: it is a separate node that takes the first place and shifts the characters by one.
 */
#include "party/chara_list/CharaListScroll.h"

#include "data/player/UserDataManager.h"
#include "growth/EditUtility.h"
#include "platform/ui/Canvas.h"

FIELDS(CharaListScroll, m_RemoveIconTemplate);

namespace {

/// A training slot's places run 5 apart when they are sorted.
constexpr int TRAINING_SLOT_STRIDE = 5;

const UserDataManager::Characters& Characters() {
    return UserDataManager::Current().UserCharaDatas();
}

// A slot counts as empty when it holds -1 or lies outside the list, so an index of -1 for no slot
// is accepted too.
bool HoldsSomebody(const CharaListScroll::MngIDs& slots, int idx) {
    return HasIndex(slots, idx) && slots[idx] != -1;
}

} // namespace

void CharaListScroll::SetViewMode() {
    m_Mode = eMode::View;
    m_EnableRemoveIcon = false;
    m_Condition.reset();
    ApplyMode();
}

void CharaListScroll::SetSimpleMode(eMode mode) {
    m_Mode = mode;
    m_EnableRemoveIcon = false;
    m_Condition.reset();
    ApplyMode();
}

void CharaListScroll::SetPartyEditMode(int partyIdx, int memberIdx) {
    m_PartyIdx = partyIdx;
    m_MemberIdx = memberIdx;
    m_Mode = eMode::PartyEdit;
    // Set before ApplyMode, which takes no arguments and has only the members to go by.
    m_EnableRemoveIcon = true;
    m_Condition.reset();
    ApplyMode();
}

void CharaListScroll::SetSupportEditMode(int supportPartyIdx, int supportMemberIdx) {
    m_PartyIdx = supportPartyIdx;
    m_MemberIdx = supportMemberIdx;
    m_Mode = eMode::SupportEdit;
    m_EnableRemoveIcon = true;
    m_Condition.reset();
    ApplyMode();
}

bool CharaListScroll::CanEmptyEditedSlot(const MngIDs& charaMngIDs, int memberIdx) const {
    // With slots 11, -1, 12 only index 2 can be emptied: 0 is barred outright, 1 holds nobody and
    // 3 lies outside.
    return memberIdx != 0 && HoldsSomebody(charaMngIDs, memberIdx);
}

void CharaListScroll::SetRoomMemberMode(const MngIDs& liveCharaMngIDs, int memberIdx) {
    // Copies the ids, so later changes to the caller's list reach the grid only when the mode is
    // set again.
    m_LiveCharaMngIDs = liveCharaMngIDs;
    m_RoomMemberIdx = memberIdx;
    SetSlotMode(eMode::Room, liveCharaMngIDs, memberIdx);
}

void CharaListScroll::SetFavoriteCharaMode(const MngIDs& liveCharaMngIDs, int memberIdx) {
    // Kept apart from the room's ids and index, so setting one mode does not overwrite the slots
    // of the other.
    m_FavoriteCharaMngIDs = liveCharaMngIDs;
    m_FavoriteCharaIdx = memberIdx;
    SetSlotMode(eMode::Favorite, liveCharaMngIDs, memberIdx);
}

void CharaListScroll::SetSlotMode(eMode mode, const MngIDs& charaMngIDs, int memberIdx) {
    m_Mode = mode;
    m_EnableRemoveIcon = CanEmptyEditedSlot(charaMngIDs, memberIdx);
    m_Condition.reset();
    ApplyMode();
}

void CharaListScroll::SetContentRoomCharaMode(eTitleType type, const MngIDs& charaMngIDs, int memberIdx) {
    m_titleType = type;
    m_ContentRoomMemberMngIDs = charaMngIDs;
    m_ContentRoomMemberIdx = memberIdx;
    m_Mode = eMode::ContentRoom;
    m_EnableRemoveIcon = CanEmptyEditedSlot(charaMngIDs, memberIdx);
    ApplyMode();
}

void CharaListScroll::SetTrainingMemberMode(const std::vector<MngIDs>& slotCharaMngIDs, int editSlotIdx,
                                            int editMemberIdx, std::optional<CharaListCondition> condition) {
    m_TrainingSlotCharaMngIDs = slotCharaMngIDs;
    m_TrainingSlotIdx = editSlotIdx;
    m_TrainingMemberIdx = editMemberIdx;
    m_Mode = eMode::Training;
    // Unlike the modes that use CanEmptyEditedSlot, place 0 can be emptied here as well. The slot
    // index is tested first, since it is then used to reach the inner list.
    m_EnableRemoveIcon =
        HasIndex(slotCharaMngIDs, editSlotIdx) && HoldsSomebody(slotCharaMngIDs[editSlotIdx], editMemberIdx);
    m_Condition = condition;
    ApplyMode();
}

void CharaListScroll::SetupList() {
    m_RawDataList.clear();
    // Back to the first place until ShowRemoveIcon moves it to 1 for the remove cell.
    m_ViewItemStartIdx = 0;
    FillRawList();

    // Read before the items are cleared and set again once the new ones are in, so that a rebuild
    // does not throw the player back to the top.
    const float scroll = m_ScrollRect ? GetScrollValue() : 0;
    m_ItemDataList.clear();
    Refresh();
    DoFilter();
    DoSort();
    for (const Ref<CharaListScrollItemData>& entry : m_FilteredDataList) {
        AddItem(entry);
    }
    if (m_ScrollRect) {
        SetScrollValue(scroll);
    }
    // The entries are new and carry no judgement yet, so the mode has to be applied once more.
    ApplyMode();
}

void CharaListScroll::FillRawList() {
    const UserDataManager::Characters& characters = Characters();
    for (int idx = 0; idx < Count(characters); ++idx) {
        const int64_t mngID = characters[idx]->MngID();
        const auto entry = MakeRef<CharaListScrollItemData>();
        // The position in the player's list, not the management id. After characters are added,
        // removed or reordered, the entries need a new SetupList to point at the right ones.
        entry->m_CharaIdx = idx;
        entry->m_IsEnable = false;
        if (m_Mode == eMode::PartyEdit) {
            entry->m_MemberIdx = EditUtility::CheckPartyChara(m_PartyIdx, mngID);
        } else if (m_Mode == eMode::SupportEdit) {
            entry->m_MemberIdx = EditUtility::CheckSupportPartyChara(m_PartyIdx, mngID);
        }
        if (m_Mode == eMode::Training) {
            entry->m_SelectCharaIdx = FindTrainingPlace(mngID);
        }
        m_RawDataList.push_back(entry);
    }
}

// With slot 0 holding 11 and 12, slot 1 holding 12 and 13, and slot 0 being edited, 12 is found
// first at place 1, but the later slot wins with 5 * 1 + 0 = 5. While slot 1 is edited, 12 gets
// place 1 at once. A character in no slot gets -1.
int CharaListScroll::FindTrainingPlace(int64_t charaMngID) const {
    for (int slot = 0; slot < Count(m_TrainingSlotCharaMngIDs); ++slot) {
        const int member = IndexOf(m_TrainingSlotCharaMngIDs[slot], charaMngID);
        if (member < 0) {
            continue;
        }
        // Places stay distinct only while a slot has at most 5 members; a sixth would share its
        // number with the first of the next slot.
        const int place = TRAINING_SLOT_STRIDE * slot + member;
        if (slot != m_TrainingSlotIdx) {
            return place;
        }
        // A place in another slot wins over the edited one.
        for (int later = slot + 1; later < Count(m_TrainingSlotCharaMngIDs); ++later) {
            const int other = IndexOf(m_TrainingSlotCharaMngIDs[later], charaMngID);
            if (other >= 0) {
                return TRAINING_SLOT_STRIDE * later + other;
            }
        }
        // No later slot holds the character, so the place in the edited slot stands.
        return place;
    }
    return -1;
}

std::vector<Ref<CharaListScrollItemData>> CharaListScroll::GetShownData() const {
    std::vector<Ref<CharaListScrollItemData>> shown;
    for (const Ref<ScrollItemData>& data : m_ItemDataList) {
        shown.push_back(data.As<CharaListScrollItemData>());
    }
    return shown;
}

void CharaListScroll::OnClickIconCallBack(const Handle<ScrollItemIcon>& icon) {
    const auto entry = icon->GetItemData().As<CharaListScrollItemData>();
    // The index is checked against the list as it is now, so a cell whose entry points past the
    // end raises no event.
    if (entry && HasIndex(Characters(), entry->m_CharaIdx)) {
        m_OnClickIcon(Characters()[entry->m_CharaIdx]->MngID());
    }
}

void CharaListScroll::OnHoldIconCallBack(const Handle<ScrollItemIcon>& icon) {
    const auto entry = icon->GetItemData().As<CharaListScrollItemData>();
    if (entry && HasIndex(Characters(), entry->m_CharaIdx)) {
        m_OnHoldIcon(Characters()[entry->m_CharaIdx]->MngID());
    }
}

void CharaListScroll::UpdateItemPosition() {
    ScrollViewBase::UpdateItemPosition();
    // The base class lays out the list's items only, so the remove cell is put back in its place
    // here.
    if (m_RemoveIconViewItem) {
        m_RemoveIconViewItem->SetAnchoredPosition(GridPosition(0, 0));
    }
}

void CharaListScroll::ShowRemoveIcon(bool show) {
    if (!show) {
        if (m_RemoveIconViewItem) {
            m_RemoveIconViewItem->SetActive(false);
        }
        // Without the remove cell the characters start at the first place again. The node is only
        // deactivated, so it can be shown again without being rebuilt.
        m_ViewItemStartIdx = 0;
        return;
    }
    if (!m_RemoveIconViewItem) {
        const Handle<ScrollItemIcon> cell = InstantiateCell(m_RemoveIconTemplate);
        // Subscribed once, when the cell is made; doing it on each showing would raise the event
        // several times for one click. The event carries no id, as the cell stands for no
        // character.
        cell->OnClickIcon() += Bind(this, [this](const Handle<ScrollItemIcon>&) { m_OnClickRemoveIcon(); });
        m_RemoveIconViewItem = cell->GetNode();
        m_RemoveViewIconNum = 1;
    }
    m_RemoveIconViewItem->SetAnchoredPosition(GridPosition(0, 0));
    m_RemoveIconViewItem->SetActive(true);
    m_ViewItemStartIdx = 1;
}

void CharaListScroll::HideItem(DispItem& item) {
    ScrollViewBase::HideItem(item);
    // A cell with a Canvas of its own has that switched off too, and ShowItem must switch it on
    // again. Cells without one rely on the base class alone.
    if (const auto canvas = item.m_ItemIconObject->GetComponent<Canvas>()) {
        canvas->SetEnabled(false);
    }
}

void CharaListScroll::ShowItem(DispItem& item) {
    ScrollViewBase::ShowItem(item);
    if (const auto canvas = item.m_ItemIconObject->GetComponent<Canvas>()) {
        canvas->SetEnabled(true);
    }
}
