/*
 * Decides for each entry of the list whether it can be picked, is tinted or carries a mark under
 * the current mode. ApplyMode puts each entry back to a neutral state, lets Judge change what the
 * mode demands, and refreshes the grid once at the end. Judge answers the simple modes itself and
 * passes rooms, training and favourites to their own methods. These rely on that reset: they
 * mostly switch flags one way and don't switch them back.
 */
#include "data/master/DatabaseManager.h"
#include "data/master/tables/ItemListDB.h"
#include "data/player/UserDataManager.h"
#include "growth/EditUtility.h"
#include "growth/tables/CharacterEvolutionListDB.h"
#include "party/chara_list/CharaListScroll.h"

namespace {

using ItemMode = CharaListScrollItemData::eMode;

// The index must be in range; ApplyMode tests it against the number of characters before it calls
// Judge.
const UserCharacterData& CharacterOf(const CharaListScrollItemData& entry) {
    return *UserDataManager::Current().UserCharaDatas().at(entry.m_CharaIdx);
}

/// Empty for a slot that holds nobody, or somebody the player no longer owns.
std::optional<eCharaNamedType> PersonOf(int64_t charaMngID) {
    if (charaMngID == -1) {
        return std::nullopt;
    }
    const Ref<UserCharacterData> chara = UserDataManager::Current().GetUserCharaData(charaMngID);
    return chara ? std::optional(chara->Param()->NamedType()) : std::nullopt;
}

} // namespace

void CharaListScroll::ApplyMode() {
    if (!m_ScrollRect) {
        return;
    }
    // In party edit the remove cell is hidden when the edited member can't be taken out, even if
    // m_EnableRemoveIcon is set.
    const bool keepsSlot = m_Mode == eMode::PartyEdit && !EditUtility::CanBeRemoveFromParty(m_PartyIdx, m_MemberIdx);
    ShowRemoveIcon(m_EnableRemoveIcon && !keepsSlot);

    // Looked up once here and passed down, since the answer is the same for all entries.
    const bool hasNoAbilityBoard =
        m_Mode == eMode::Ability && UserDataManager::Current().GetItemListFromUserData(eItemType::AbilityBoard).empty();
    const int characterNum = Count(UserDataManager::Current().UserCharaDatas());
    for (const Ref<ScrollItemData>& data : m_ItemDataList) {
        auto& entry = static_cast<CharaListScrollItemData&>(*data);
        // The records may have been replaced since the list was built: such an entry waits for SetupList.
        if (entry.m_CharaIdx >= characterNum) {
            entry.m_IsEnable = false;
            continue;
        }
        // Neutral state: pickable, untinted, unmarked. m_MemberIdx is left alone because party
        // edit reads it, and m_TrainingSlotIdx is reset in JudgeTraining.
        entry.m_IsEnable = true;
        entry.m_CantSelect = false;
        entry.m_Mode = ItemMode::Edit;
        entry.m_SelectCharaIdx = -1;
        entry.m_IsMarked = false;
        Judge(entry, hasNoAbilityBoard);
    }
    Refresh();
}

// Dark (m_IsEnable false) means the action is ruled out for this character. Tinted (m_CantSelect)
// means it is ruled out only for now, and the entry can still be picked.
void CharaListScroll::Judge(CharaListScrollItemData& entry, bool hasNoAbilityBoard) const {
    const UserCharacterData& chara = CharacterOf(entry);
    const int64_t mngID = chara.MngID();
    const CharacterParam& param = *chara.Param();
    switch (m_Mode) {
    case eMode::View: break;
    case eMode::PartyEdit:
        // Another form of a member in another slot may not join as well.
        if (entry.m_MemberIdx == -1 && EditUtility::IsSameCharaOnChange(m_PartyIdx, m_MemberIdx, mngID)) {
            entry.m_IsEnable = false;
        }
        break;
    case eMode::SupportEdit:
        entry.m_IsEnable = EditUtility::CanBeAssignToSupportParty(m_PartyIdx, m_MemberIdx, mngID);
        break;
    case eMode::Upgrade: entry.m_IsEnable = EditUtility::CanUpgrade(mngID); break;
    case eMode::LimitBreak:
        if (EditUtility::IsMaxLimitBreak(mngID)) {
            entry.m_IsEnable = false;
        } else {
            entry.m_CantSelect = !EditUtility::CanLimitBreak(mngID);
        }
        break;
    // Dark when there is no evolution or its result is already owned. Tinted only when
    // CanEvolution fails with both values of its flag; one success is enough to clear the tint.
    case eMode::Evolution:
        if (!EditUtility::IsExistEvolution(mngID) || EditUtility::IsHaveEvolutionChara(mngID)) {
            entry.m_IsEnable = false;
        } else {
            entry.m_CantSelect = !EditUtility::CanEvolution(mngID, false) && !EditUtility::CanEvolution(mngID, true);
        }
        break;
    case eMode::ViewChange: {
        entry.m_Mode = ItemMode::ViewChange;
        // The lookup needs somewhere to put the earlier form's ID, but only its success counts
        // here.
        int before = -1;
        entry.m_IsEnable = CharacterEvolutionListDB_Ext::GetBeforeEvolutionCharacterID(
            DatabaseManager::Current().CharaEvolutionListDB(), param.CharaID(), before);
        entry.m_IsMarked = param.ViewCharaID() != param.CharaID();
        break;
    }
    case eMode::Room:
        entry.m_Mode = ItemMode::Room;
        JudgeRoom(entry, m_LiveCharaMngIDs, m_RoomMemberIdx);
        break;
    case eMode::Training: JudgeTraining(entry); break;
    case eMode::Favorite: JudgeFavorite(entry); break;
    // Shares the Room item mode, so the cell shows the same mark for both kinds of room.
    case eMode::ContentRoom:
        entry.m_Mode = ItemMode::Room;
        JudgeRoom(entry, m_ContentRoomMemberMngIDs, m_ContentRoomMemberIdx);
        break;
    case eMode::Ability:
        entry.m_Mode = ItemMode::Ability;
        entry.m_IsMarked = static_cast<bool>(UserDataManager::Current().GetUserAbilityDataFromCharaMngID(mngID));
        // A character that already has ability data is not tinted, even when the player holds no
        // board.
        entry.m_CantSelect = !entry.m_IsMarked && hasNoAbilityBoard;
        break;
    }
}

// Take slots {7, -1, 9} with slot 0 edited. Character 7 is dark, marked and gets m_SelectCharaIdx
// 0; character 9 is dark without a mark. Another card of 7's person stays pickable, as it would
// replace 7. With slot 2 edited, that card is dark.
void CharaListScroll::JudgeRoom(CharaListScrollItemData& entry, const MngIDs& slots, int editedSlot) const {
    const UserCharacterData& chara = CharacterOf(entry);
    for (int slot = 0; slot < Count(slots); ++slot) {
        if (slots[slot] == -1) {
            continue;
        }
        if (slots[slot] == chara.MngID()) {
            entry.m_IsEnable = false;
            if (slot == editedSlot) {
                entry.m_IsMarked = true;
                entry.m_SelectCharaIdx = slot;
            }
            continue;
        }
        // Nobody stands in a room twice, even as another card.
        if (slot != editedSlot && PersonOf(slots[slot]) == chara.Param()->NamedType()) {
            entry.m_IsEnable = false;
            return;
        }
    }
}

// Gathers the persons in all training slots, then frees the one about to be replaced if this entry
// could take that place. The test is by person, so another card of somebody in training is dark
// too, while the mark needs the very same card.
void CharaListScroll::JudgeTraining(CharaListScrollItemData& entry) const {
    const UserCharacterData& chara = CharacterOf(entry);
    const eCharaNamedType person = chara.Param()->NamedType();
    entry.m_Mode = ItemMode::Training;
    entry.m_TrainingSlotIdx = -1;

    std::set<eCharaNamedType> busy;
    bool inEditedSlot = false;
    bool inOtherSlot = false;
    for (int slot = 0; slot < Count(m_TrainingSlotCharaMngIDs); ++slot) {
        for (const int64_t member : m_TrainingSlotCharaMngIDs[slot]) {
            const std::optional<eCharaNamedType> memberPerson = PersonOf(member);
            if (!memberPerson) {
                continue;
            }
            busy.insert(*memberPerson);
            if (member == chara.MngID()) {
                entry.m_IsMarked = true;
                // A slot other than the edited one wins, and the first such slot is kept. With
                // slot 1 edited, a character found in 1 and 3 gets 3; found in 0 and 1, it keeps
                // 0.
                if (entry.m_TrainingSlotIdx == -1 || entry.m_TrainingSlotIdx == m_TrainingSlotIdx) {
                    entry.m_TrainingSlotIdx = slot;
                }
            }
            if (*memberPerson == person) {
                (slot == m_TrainingSlotIdx ? inEditedSlot : inOtherSlot) = true;
            }
        }
    }
    // Whoever stands at the edited place is about to leave it.
    if (inEditedSlot && !inOtherSlot && HasIndex(m_TrainingSlotCharaMngIDs, m_TrainingSlotIdx) &&
        HasIndex(m_TrainingSlotCharaMngIDs[m_TrainingSlotIdx], m_TrainingMemberIdx)) {
        if (const auto leaving = PersonOf(m_TrainingSlotCharaMngIDs[m_TrainingSlotIdx][m_TrainingMemberIdx])) {
            busy.erase(*leaving);
        }
    }
    // The limit itself is enough: with a limit of 20, level 20 passes and level 19 is dark.
    // Without a condition, level doesn't matter.
    if (busy.contains(person) || (m_Condition && chara.Param()->Lv() < m_Condition->m_LvLimitLower)) {
        entry.m_IsEnable = false;
    }
}

// Compares the card alone, not the person, so another card of a favourite remains pickable. A card
// in any favourite slot is dark, and only the one in the edited slot is marked.
void CharaListScroll::JudgeFavorite(CharaListScrollItemData& entry) const {
    const int64_t mngID = CharacterOf(entry).MngID();
    entry.m_Mode = ItemMode::Favorite;
    for (int slot = 0; slot < Count(m_FavoriteCharaMngIDs); ++slot) {
        if (m_FavoriteCharaMngIDs[slot] != mngID) {
            continue;
        }
        entry.m_IsEnable = false;
        if (slot == m_FavoriteCharaIdx) {
            entry.m_IsMarked = true;
            entry.m_SelectCharaIdx = slot;
        }
    }
}
