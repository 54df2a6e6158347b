/*
 * Sizes an orthographic camera by screen height over width: 0.5 up to DEFAULT_ASPECT,
 * proportionally more beyond it.
 */
#include "story/stage/ADVCamera.h"

#include "platform/render/Camera.h"

FIELDS(ADVCamera);

void ADVCamera::Fix() {
    if (const auto camera = GetComponent<Camera>()) {
        const float aspect = Screen::Size().y / Screen::Size().x;
        camera->SetOrthographicSize(std::max(aspect, DEFAULT_ASPECT) * DEFAULT_ORTHOGRAPHSIZE / DEFAULT_ASPECT);
    }
}
