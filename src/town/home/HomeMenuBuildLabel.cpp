/*
 * Each frame divides the label's place by the main camera's orthographic size: an x of 10 stands
 * at 2 when the size is 5.
 */
#include "town/home/HomeMenuBuildLabel.h"

#include "platform/render/Camera.h"

FIELDS(HomeMenuBuildLabel, m_Position, m_TargetRectTransform);
REQUIRED(HomeMenuBuildLabel, m_TargetRectTransform);

void HomeMenuBuildLabel::Update() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    const float size = camera->OrthographicSize();
    m_TargetRectTransform->SetPosition({m_Position.x / size, m_Position.y / size, 0});
    // World z 0 can be another local z under the parent, so it is flattened again.
    const Vector3 local = m_TargetRectTransform->LocalPosition();
    m_TargetRectTransform->SetLocalPosition({local.x, local.y, 0});
}
