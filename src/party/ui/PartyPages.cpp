/*
 * Carries a touch on a member's slot from the page to the callbacks in the page's data. The panel
 * forwards the touch to its core, which first records the slot and then calls the data; a page
 * without a core or without data ignores touches.
 */
#include "party/ui/PartyPages.h"

#include "party/ui/PartyScroll.h"

FIELDS(PartyEditPartyPanelBase);
FIELDS(PartyPanel);
FIELDS(SupportPartyPanel);

void PartyEditPartyPanelBaseCore::OnClickCharaPanel(int slotIndex, PartyCharaPanelBase::eButton button) {
    if (!m_PartyData) {
        return;
    }
    // Recorded before the call, because PartyScroll's handler takes the slot from the page's data
    // and not as an argument.
    SetNowSelectedCharaSlotIndex(slotIndex);
    // The local reference keeps the data alive through the callback, even if a listener refreshes
    // the scroll and replaces this page's data.
    const auto data = m_PartyData;
    data->m_OnClickCharaPanel(button);
}

void PartyEditPartyPanelBaseCore::OnHoldCharaPanel(int slotIndex) {
    if (!m_PartyData) {
        return;
    }
    SetNowSelectedCharaSlotIndex(slotIndex);
    const auto data = m_PartyData;
    data->m_OnHoldCharaPanel(PartyCharaPanelBase::eButton::Chara);
}

void PartyEditPartyPanelBase::OnClickCharaPanelChara(int slotIndex) {
    if (m_Core) {
        m_Core->OnClickCharaPanel(slotIndex, PartyCharaPanelBase::eButton::Chara);
    }
}

void PartyEditPartyPanelBase::OnClickCharaPanelWeapon(int slotIndex) {
    if (m_Core) {
        m_Core->OnClickCharaPanel(slotIndex, PartyCharaPanelBase::eButton::Weapon);
    }
}

void PartyEditPartyPanelBase::OnHoldCharaPanelChara(int slotIndex) {
    if (m_Core) {
        m_Core->OnHoldCharaPanel(slotIndex);
    }
}

bool PartyEditPartyPanelBase::AcquirePartyScroll() {
    // Looked up until a scroll is found, then kept.
    if (!m_PartyScroll) {
        m_PartyScroll = Scroll().As<PartyScroll>();
    }
    return static_cast<bool>(m_PartyScroll);
}

Ref<SharedInstanceExOverrideBase> PartyEditPartyPanelBase::CreateArgument() {
    AcquirePartyScroll();
    m_SerializedConstructInstances.m_PartyScroll = m_PartyScroll;
    return MakeEnumerationPanelArgument(this, m_SerializedConstructInstances, m_CharaPanelTemplate, m_CharaPanelParent);
}
