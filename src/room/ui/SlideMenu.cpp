#include "room/ui/SlideMenu.h"

#include "platform/animation/Tween.h"

FIELDS(SlideMenu, m_Arrow);

void SlideMenu::Prepare() {
    if (m_IsDonePrepare) {
        return;
    }
    Node& node = *GetNode();
    const Vector2 shown = node.AnchoredPosition();
    m_ShowPos = {shown.x, shown.y, 0};
    m_HidePos = m_ShowPos + Vector3{node.Size().x, 0, 0};
    node.SetAnchoredPosition({m_HidePos.x, m_HidePos.y});
    SetArrowScale(-1);
    m_IsDonePrepare = true;
}

void SlideMenu::ToggleSlideMenu() {
    const bool wasOpen = std::exchange(m_IsOpenSlideMenu, !m_IsOpenSlideMenu);
    wasOpen ? Close() : Open();
}

void SlideMenu::Open() {
    Prepare();
    m_IsOpenSlideMenu = true;
    SetArrowScale(1);
    PlayInSlideMenu();
}

void SlideMenu::Close() {
    Prepare();
    m_IsOpenSlideMenu = false;
    SetArrowScale(-1);
    PlayOutSlideMenu();
}

void SlideMenu::PlayInSlideMenu() {
    SlideTo(m_ShowPos);
}

void SlideMenu::PlayOutSlideMenu() {
    SlideTo(m_HidePos);
}

Vector2 SlideMenu::LocalTarget(Vector3 anchored) const {
    // The offset from the anchored position to the one in the parent's space, which for a centred parent is the
    // anchors' middle less a half, times the parent's size; the node's own placement gives it for any pivot.
    const Node& node = *GetNode();
    return anchored.XY() + (node.LocalPosition().XY() - node.AnchoredPosition());
}

void SlideMenu::SlideTo(Vector3 anchored) {
    const Vector2 target = LocalTarget(anchored);
    // A new move takes over from a running one, from where the menu stands.
    Tween::Stop(GetNode(), TweenKind::Move);
    Tween::MoveTo(GetNode(), TweenAxes{.x = target.x, .y = target.y},
                  {.time = SLIDE_DURATION, .delay = 0.001f, .ease = Ease::OutQuad, .isLocal = true});
}

void SlideMenu::SetArrowScale(float x) {
    if (m_Arrow) {
        const Vector3 scale = m_Arrow->LocalScale();
        m_Arrow->SetLocalScale({x, scale.y, scale.z});
    }
}
