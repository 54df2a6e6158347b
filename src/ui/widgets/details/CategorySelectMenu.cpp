/*
 * Places the button column and lets it scroll only while its content is taller than the viewport,
 * which is measured again each frame. The scroll position goes through a FixScrollRect beside the
 * ScrollRect.
 */
#include "ui/widgets/details/CategorySelectMenu.h"

#include "platform/ui/controls/ScrollRect.h"
#include "ui/widgets/scroll/FixScrollRect.h"

FIELDS(CategorySelectMenu, m_Scroll);
REQUIRED(CategorySelectMenu, m_Scroll);

namespace {
constexpr Vector3 POSITION{342, -36, 0};
}

void CategorySelectMenu::Init() {
    Node& rect = *GetNode();
    // The anchors span the parent's height, so the -115 in SIZEDELTA makes the column 115 shorter
    // than the parent.
    rect.SetAnchors({0.5f, 0}, {0.5f, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(SIZEDELTA);
    rect.SetLocalPosition(POSITION);
    SetVerticalNormalizedPosition(1);
}

void CategorySelectMenu::LateUpdate() {
    m_Scroll->SetVertical(m_Scroll->Content()->Size().y > m_Scroll->Viewport()->Size().y);
}

void CategorySelectMenu::SetVerticalNormalizedPosition(float value) {
    if (const auto scroll = m_Scroll->GetComponent<FixScrollRect>()) {
        scroll->SetVerticalNormalizedPosition(value);
    }
}

float CategorySelectMenu::GetVerticalScrollValue() const {
    const auto scroll = m_Scroll->GetComponent<FixScrollRect>();
    // Without a FixScrollRect the menu counts as being at the top.
    return scroll ? scroll->ScrollValue() : 1;
}
