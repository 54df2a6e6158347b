#include "engine/core/animation/CorvelAnimClipHolder.h"

FIELDS(CorvelAnimClipHolder, m_KestroAnimClip, m_CorvelAnimClip);

std::string CorvelAnimClipHolder::ClipName() const {
    return m_CorvelAnimClip->m_Name.empty() && m_KestroAnimClip ? m_KestroAnimClip->Name() : m_CorvelAnimClip->m_Name;
}

void CorvelAnimClipHolder::OnFieldsSet() {
    // A clip that stands inside a layout has no file to be named after.
    if (m_KestroAnimClip && m_KestroAnimClip->Name().empty())
        m_KestroAnimClip->SetName(GetNode()->Name());
}
