/*
 * Makes the node's camera orthographic once, at creation; on a 1920 by 1080 screen the defaults
 * give 0.5625 * 19.2 - 0.01 = 10.79.
 */
#include "room/camera/RoomBGFitCamera.h"

#include "platform/render/Camera.h"
#include "platform/scene/Screen.h"

FIELDS(RoomBGFitCamera, m_BGWidth, m_BGHeight, m_PixelUnit);

void RoomBGFitCamera::OnCreate() {
    const auto camera = GetComponent<Camera>();
    if (!camera) {
        return;
    }
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(float(Screen::Height()) / float(Screen::Width()) * (m_BGWidth * m_PixelUnit) -
                                m_PixelUnit);
}
