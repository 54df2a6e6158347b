#include "ui/widgets/party/EnumerationPanel.h"

FIELDS(EnumerationPanelBase, m_CharaPanelTemplate, m_CharaPanelParent);
FIELDS(EnumerationPanelScrollItemIconBase, m_CharaPanelTemplate, m_CharaPanelParent);

void EnumerationPanelBase::Apply(const Ref<InfiniteScrollItemData>& data) {
    Super::Apply(data);
    if (m_Core) {
        m_Core->Apply(data.As<EnumerationPanelData>());
    }
}

void EnumerationPanelBase::Setup() {
    m_Core = CreateCore();
    m_Core->Setup({m_CharaPanelParent, m_CharaPanelTemplate, this});
}

void EnumerationPanelBase::Update() {
    if (m_Core) {
        m_Core->Update();
    }
}

void EnumerationPanelBase::Destroy() {
    if (m_Core) {
        m_Core->Destroy();
    }
}

void EnumerationPanelBase::SetEditMode(EnumerationPanelCoreBase::eMode mode) {
    if (m_Core) {
        m_Core->SetEditMode(mode);
    }
}

void EnumerationPanelScrollItemIconBase::Setup() {
    m_Core = CreateCore();
    m_Core->Setup({m_CharaPanelParent, m_CharaPanelTemplate, this});
}

void EnumerationPanelScrollItemIconBase::Update() {
    if (m_Core) {
        m_Core->Update();
    }
}

void EnumerationPanelScrollItemIconBase::Destroy() {
    if (m_Core) {
        m_Core->Destroy();
    }
}

void EnumerationPanelScrollItemIconBase::SetEditMode(EnumerationPanelCoreBase::eMode mode) {
    if (m_Core) {
        m_Core->SetEditMode(mode);
    }
}

void EnumerationPanelScrollItemIconBase::Apply(const Ref<EnumerationPanelData>& data) {
    if (m_Core) {
        m_Core->Apply(data);
    }
}
