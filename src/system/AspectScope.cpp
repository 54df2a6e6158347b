/*
 * Turns the screen's size into a viewport for the camera. Apply records the kind of fit and the
 * screen it was made for, and Update fits again when that screen differs, unless the caller gave
 * the rectangle.
 */
#include "system/AspectScope.h"

#include "platform/render/Camera.h"
#include "ui/framework/UIDefine.h"

FIELDS(AspectScope, m_Camera);

void AspectScope::CameraSetup() {
    if (!m_Camera) {
        m_Camera = GetComponent<Camera>();
        FixSafeArea();
    }
}

void AspectScope::FixSafeArea() {
    const Vector2 screen = Screen::Size();
    // The ratio is height over width: at 2000x900 this gives 900 / 0.5625 / 2000 = 0.8, leaving
    // 0.1 on each side.
    const float width = std::min(screen.y / UIDefine::IDEAL_ASPECT_RATIO / screen.x, 1.0f);
    Apply(Fit::Sides, {(1 - width) / 2, 0, width, 1});
}

void AspectScope::FixSafeArea(const Rect& safeArea) {
    Apply(Fit::Given, safeArea);
}

bool AspectScope::FixSafeAreaVertical() {
    const Vector2 screen = Screen::Size();
    if (screen.y / screen.x <= UIDefine::IDEAL_ASPECT_RATIO) {
        // Recorded although no bars are needed now, so that Update adds them if the screen becomes
        // taller.
        m_Fit = Fit::AllEdges;
        m_FittedScreen = screen;
        return false;
    }
    const float height = screen.x * UIDefine::IDEAL_ASPECT_RATIO / screen.y;
    Apply(Fit::AllEdges, {0, (1 - height) / 2, 1, height});
    return true;
}

void AspectScope::Update() {
    if (m_Fit == Fit::Given || m_FittedScreen == Screen::Size()) {
        return;
    }
    // FixSafeArea overwrites m_Fit with Sides, so the earlier fit has to be read first.
    const Fit fit = m_Fit;
    FixSafeArea();
    if (fit == Fit::AllEdges) {
        FixSafeAreaVertical();
    }
}

void AspectScope::Apply(Fit fit, const Rect& viewport) {
    m_Fit = fit;
    m_FittedScreen = Screen::Size();
    if (m_Camera) {
        m_Camera->SetViewport(viewport);
    }
}
