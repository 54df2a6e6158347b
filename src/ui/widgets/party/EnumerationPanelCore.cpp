#include "ui/widgets/party/EnumerationPanelCore.h"

#include "gacha/GachaDetailDropList.h"
#include "party/view/PartyControllers.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/widgets/party/EnumerationCharaPanelAdapter.h"

Ref<EquipWeaponPartyMemberController> EnumerationPanelData::GetSelectedMember() const {
    return m_Party ? m_Party->GetMember(m_NowSelectedCharaSlotIndex) : nullptr;
}

void EnumerationPanelCoreBase::SetPartyData(const Ref<EnumerationPanelData>& data) {
    m_PartyData = data;
    for (int idx = 0; idx < HowManyAllChildren(); ++idx) {
        ApplyCharaData(idx);
    }
}

int EnumerationPanelCoreBase::HowManyAllChildren() const {
    if (!m_PartyData) {
        return -1;
    }
    if (m_PartyData->m_Party) {
        return m_PartyData->m_Party->HowManyMembers();
    }
    const auto& rows = m_PartyData->m_GachaDetailDropListItemDataControllers;
    return rows ? rows->HowManyMembers() : -1;
}

int EnumerationPanelCoreBase::HowManyEnableChildren() const {
    return m_PartyData && m_PartyData->m_Party ? m_PartyData->m_Party->HowManyPartyMemberEnable() : -1;
}

void EnumerationPanelCoreBase::SetEditMode(eMode mode) {
    m_Mode = mode;
    if (const auto group = m_SharedIntance.parent->GetComponent<CanvasGroup>()) {
        group->SetBlocksRaycasts(ModeToTouchActive(mode));
    }
}

Handle<Node> EnumerationPanelCoreBase::GetCharaPanelParent() const {
    const Handle<Node>& parent = m_SharedIntance.m_CharaPanelParent;
    return parent ? parent : Handle<Node>(m_SharedIntance.parent->GetNode());
}

void EnumerationPanelCoreGen::Destroy() {
    for (const Handle<EnumerationCharaPanelAdapter>& slot : m_CharaPanels) {
        if (slot) {
            slot->Destroy();
        }
    }
}

void EnumerationPanelCoreGen::Update() {
    for (int made = 0; made < INSTANTIATE_PER_FRAME && Count(m_CharaPanels) < HowManyAllChildren(); ++made) {
        m_CharaPanels.push_back(InstantiateProcess());
        ApplyCharaData(Count(m_CharaPanels) - 1);
    }
}

Handle<EnumerationCharaPanelAdapter> EnumerationPanelCoreGen::InstantiateProcess() {
    if (!m_SharedIntance.m_CharaPanelTemplate) {
        return {};
    }
    const Handle<Node> node = m_SharedIntance.m_CharaPanelTemplate->Clone(GetCharaPanelParent());
    const auto slot = node->GetComponent<EnumerationCharaPanelAdapter>();
    slot->Setup(m_SharedIntance.parent);
    slot->SetMode(m_Mode);
    return slot;
}

void EnumerationPanelCoreGen::ApplyCharaData(int idx) {
    const Ref<EquipWeaponPartyController> party = GetPartyData() ? GetPartyData()->m_Party : nullptr;
    if (party && HasIndex(m_CharaPanels, idx) && idx < party->HowManyMembers()) {
        ApplyProcess(m_CharaPanels[idx], party->GetMember(idx), idx);
    }
}

void EnumerationPanelCoreGen::ApplyProcess(const Handle<EnumerationCharaPanelAdapter>& slot,
                                           const Ref<EquipWeaponPartyMemberController>& member, int /*idx*/) {
    if (slot) {
        slot->Apply(member);
    }
}
