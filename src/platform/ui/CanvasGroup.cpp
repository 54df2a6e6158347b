/*
 * Decides whether input may reach a node from the enabled groups on and above it; with none, it
 * may.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/ui/ShortFields.h"

SHORT_FIELDS(CanvasGroup, m_Alpha, m_Interactable, m_BlocksRaycasts);

bool CanvasGroup::AllowsInteraction(const Handle<Node>& node) {
    return std::ranges::all_of(node->GetComponentsInParent<CanvasGroup>(),
                               [](const auto& group) { return !group->IsEnabled() || group->Interactable(); });
}
