/*
 * Holds the work of a page's core that does not depend on its template parameters: converting
 * modes, counting slots and finding members. The templated cores use the counts to size their
 * places and to end their loops.
 */
#include "ui/widgets/party/EnumerationPanelCore.h"

#include "gacha/GachaDetailDropList.h"
#include "party/view/PartyControllers.h"
#include "platform/ui/CanvasGroup.h"

Ref<EquipWeaponPartyMemberController> EnumerationPanelData::GetSelectedMember() const {
    // The index starts at 0, so a party gives its first member until another slot is selected.
    return m_Party && m_NowSelectedCharaSlotIndex >= 0 ? m_Party->GetMember(m_NowSelectedCharaSlotIndex) : nullptr;
}

EnumerationCharaPanelBase::eMode
EnumerationPanelCoreBase::ConvertEnumerationPanelCoreBaseeModeToEnumerationCharaPanelBaseeMode(eMode mode) {
    using eSlotMode = EnumerationCharaPanelBase::eMode;
    switch (mode) {
    case eMode::Edit: return eSlotMode::Edit;
    case eMode::Quest: return eSlotMode::Quest;
    case eMode::QuestStart: return eSlotMode::QuestStart;
    case eMode::View: return eSlotMode::View;
    case eMode::PartyDetail: return eSlotMode::PartyDetail;
    default: return eSlotMode::Edit;
    }
}

int EnumerationPanelCoreBase::HowManyAllChildren(const EnumerationPanelData* data) {
    if (!data) {
        return -1;
    }
    // The party wins when both sources are set.
    if (data->m_Party) {
        return data->m_Party->HowManyMembers();
    }
    const auto& rows = data->m_GachaDetailDropListItemDataControllers;
    // -1 differs from 0 here: AcquirePanelsArray creates its list for a count of 0, but not for
    // -1.
    return rows ? rows->HowManyMembers() : -1;
}

int EnumerationPanelCoreBase::HowManyEnableChildren(const EnumerationPanelData* data) {
    if (!data) {
        return -1;
    }
    // A page that shows only a drop list gives -1, even when it has rows.
    return data->m_Party ? data->m_Party->HowManyPartyMemberEnable() : -1;
}

Ref<EquipWeaponPartyMemberController> EnumerationPanelCoreBase::MemberOf(const EnumerationPanelData& data, int idx) {
    // Without a party the member is null, and a slot core given null shows a locked place.
    return data.m_Party ? data.m_Party->GetMember(idx) : nullptr;
}

void EnumerationPanelCoreBase::SetBlocksRaycasts(const Component& page, bool flag) {
    if (const auto group = page.GetComponent<CanvasGroup>()) {
        group->SetBlocksRaycasts(flag);
    }
}
