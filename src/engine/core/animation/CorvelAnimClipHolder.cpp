/*
 * Names a pair of clips and finds the holder of such a pair inside a bundle's layout. The keyframe
 * clip's name wins; the joints' clip gives its own only when the other is empty.
 */
#include "engine/core/animation/CorvelAnimClipHolder.h"

#include "assets/ABResourceObjectHandler.h"
#include "platform/assets/LayoutAsset.h"

FIELDS(CorvelAnimClipHolder, m_KestroAnimClip, m_CorvelAnimClip);

std::string CorvelAnimClipHolder::ClipName() const {
    return m_CorvelAnimClip->m_Name.empty() && m_KestroAnimClip ? m_KestroAnimClip->Name() : m_CorvelAnimClip->m_Name;
}

void CorvelAnimClipHolder::OnFieldsSet() {
    // A clip that stands inside a layout has no file to be named after.
    if (m_KestroAnimClip && m_KestroAnimClip->Name().empty())
        m_KestroAnimClip->SetName(GetNode()->Name());
}

Handle<CorvelAnimClipHolder> FindClipHolderIn(const ABResourceObjectHandler& bundle, std::string_view name,
                                              bool isIgnoreCase) {
    const Ref<LayoutAsset> layout = bundle.FindObj(name, isIgnoreCase).As<LayoutAsset>();
    if (!layout || !layout->Root()) {
        return nullptr;
    }
    Handle<CorvelAnimClipHolder> holder;
    // Dormant nodes are searched too. The walk has to stop at the first hit, since the callback
    // overwrites the holder at the next node.
    layout->Root()->Walk(Inactive::Include, [&](Node& node) {
        holder = node.GetComponent<CorvelAnimClipHolder>();
        return static_cast<bool>(holder);
    });
    return holder;
}
