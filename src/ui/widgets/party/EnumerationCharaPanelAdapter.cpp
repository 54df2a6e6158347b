#include "ui/widgets/party/EnumerationCharaPanelAdapter.h"

FIELDS(EnumerationCharaPanelAdapter, m_SerializedConstructInstances);
FIELDS(EnumerationCharaPanelScrollItemIconAdapter, m_SerializedConstructInstances);

void EnumerationCharaPanelAdapter::Setup(const Handle<Component>& page) {
    m_Core = CreateCore();
    m_Parent = page;
    m_SerializedConstructInstances.parent = this;
    m_Core->Setup(m_SerializedConstructInstances);
}

void EnumerationCharaPanelAdapter::Destroy() {
    if (m_Core) {
        m_Core->Destroy();
    }
}

void EnumerationCharaPanelAdapter::SetMode(EnumerationCharaPanelBase::eMode mode) {
    if (m_Core) {
        m_Core->SetMode(mode);
    }
}

void EnumerationCharaPanelAdapter::Apply(const Ref<EquipWeaponPartyMemberController>& member) {
    if (m_Core) {
        m_Core->Apply(member);
    }
}

void EnumerationCharaPanelScrollItemIconAdapter::Setup(const Handle<Component>& page) {
    m_Core = CreateCore();
    m_Parent = page;
    m_SerializedConstructInstances.parent = this;
    m_Core->Setup(m_SerializedConstructInstances);
}

void EnumerationCharaPanelScrollItemIconAdapter::Destroy() {
    if (m_Core) {
        m_Core->Destroy();
    }
}

void EnumerationCharaPanelScrollItemIconAdapter::SetMode(EnumerationCharaPanelBase::eMode mode) {
    if (m_Core) {
        m_Core->SetMode(mode);
    }
}

void EnumerationCharaPanelScrollItemIconAdapter::Apply(const Ref<EquipWeaponPartyMemberController>& member) {
    if (m_Core) {
        m_Core->Apply(member);
    }
}

void EnumerationCharaPanelScrollItemIconAdapter::ApplyGachaDetailDropListCharacter(const Ref<GachaDetailDropListItemDataController>& row) {
    if (m_Core) {
        m_Core->ApplyGachaDetailDropListCharacter(row);
    }
}
