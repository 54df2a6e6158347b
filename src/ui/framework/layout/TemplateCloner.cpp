/*
 * Makes one clone of the template and keeps it: Setup leaves an existing clone alone unless
 * forced, and Inst runs Setup first, so asking for the clone is enough to create it.
 */
#include "ui/framework/layout/TemplateCloner.h"

FIELDS(TemplateCloner, m_Template, m_FitInstanceRect, m_CloneInstance);

void TemplateCloner::Setup(bool force) {
    if (m_CloneInstance) {
        if (!force) {
            return;
        }
        m_CloneInstance->Destroy();
    }
    m_CloneInstance = m_Template->Clone(GetNode());
    if (m_FitInstanceRect) {
        m_CloneInstance->Stretch();
    }
    m_CloneInstance->SetAnchoredPosition({});
    m_CloneInstance->SetLocalScale(Vector3::One());

    // The first of the inner cloners waits until it is asked for its clone.
    const auto inner = m_CloneInstance->GetComponentsInChildren<TemplateCloner>();
    // Forced, so that a clone already held by an inner cloner is replaced by a fresh one.
    for (size_t i = 1; i < inner.size(); ++i) {
        inner[i]->Setup(true);
    }
}

Handle<Node> TemplateCloner::Inst() {
    Setup();
    return m_CloneInstance;
}
