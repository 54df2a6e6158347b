/*
 * Tests whether a node is covered by casting at its own screen position and comparing the first
 * hit with the node.
 */
#include "ui/framework/UIRaycastChecker.h"

#include "platform/ui/RectUtility.h"
#include "platform/ui/events/EventSystem.h"
#include "system/GameSystem.h"
#include "ui/framework/InvisibleGraphic.h"

FIELDS(UIRaycastChecker);

void UIRaycastChecker::OnStart() {
    m_Graph = GetComponent<InvisibleGraphic>();
    if (m_Graph) {
        m_Graph->SetRaycastTarget(false);
    }
}

bool UIRaycastChecker::Check() {
    if (!m_Graph) {
        return false;
    }
    // The graphic is a target only during the cast; left on, the marker would take touches itself.
    m_Graph->SetRaycastTarget(true);
    const auto hits =
        EventSystem::RaycastAll(RectUtility::WorldToScreen(GetNode()->Position(), GameSystem::Inst()->UICamera()));
    m_Graph->SetRaycastTarget(false);
    return !hits.empty() && hits.front().node == GetNode();
}
