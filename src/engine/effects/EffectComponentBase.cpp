/*
 * Gives an effect element its attachment nodes and takes them down again. With fewer than two
 * locators the element's own node serves; otherwise each empty slot gets a child node made for it.
 * Either way m_LocatorTransforms is rebuilt to match.
 */
#include "engine/effects/EffectComponentBase.h"

#include "engine/core/Helper.h"
#include "engine/effects/EffectObjectManager.h"

FIELDS(EffectLocator);
FIELDS(EffectComponentBase, m_isActive, m_Locators);

void EffectLocator::Reset() {
    if (m_ThisTransform)
        ResetPlacement(*m_ThisTransform);
}

Handle<EffectComponentBase> EffectComponentBase::Clone() const {
    return Helper::CopyComponent(*this, *GetNode()).As<EffectComponentBase>();
}

void EffectComponentBase::PrepareLocator() {
    // Grows and never shrinks, so authored locators past GetLocatorNum() stay, and the indexes
    // below it become valid for InitLocator.
    m_Locators.resize(std::max(Count(m_Locators), GetLocatorNum()));
}

void EffectComponentBase::InitLocator() {
    PrepareLocator();
    if (GetLocatorNum() < 2) {
        m_LocatorTransforms = {GetNode()};
        return;
    }
    m_LocatorTransforms.clear();
    for (int i = 0; i < GetLocatorNum(); ++i) {
        if (!m_Locators[i]) {
            const Handle<Node> carrier = Node::Create(fmt::format("LocatorObject[{}]", i), GetNode());
            m_Locators[i] = carrier->AddComponent<EffectLocator>();
            m_Locators[i]->Reset();
            // The owner marks the node as made here: ReleaseLocator destroys only owned nodes and
            // leaves authored locators alone.
            m_Locators[i]->SetOwner(carrier);
        }
        m_LocatorTransforms.emplace_back(m_Locators[i]->GetTransform());
    }
}

void EffectComponentBase::ReleaseLocator() {
    for (int i = 0; i < std::min(GetLocatorNum(), Count(m_Locators)); ++i) {
        if (m_Locators[i] && m_Locators[i]->GetOwner()) {
            m_Locators[i]->GetOwner()->Destroy();
            m_Locators[i]->SetOwner(nullptr);
        }
    }
}
