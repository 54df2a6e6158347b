#pragma once

#include "platform/scene/Component.h"

/// A side menu of the player's own room that slides in from the right edge and back out, with an arrow on its toggle
/// button that points the way it will go. It starts closed.
class SlideMenu : public Component {
    COMPONENT(SlideMenu, Component);

public:
    /// Seconds of a slide.
    static constexpr float SLIDE_DURATION = 0.2f;

    bool IsOpen() const { return m_IsOpenSlideMenu; }
    void Prepare();
    void ToggleSlideMenu();
    void Open();
    void Close();
    void PlayInSlideMenu();
    void PlayOutSlideMenu();

private:
    void OnStart() override { Prepare(); }
    /// Where the menu goes, in its parent's space, for an anchored position.
    Vector2 LocalTarget(Vector3 anchored) const;
    void SlideTo(Vector3 anchored);
    void SetArrowScale(float x);

    Handle<Node> m_Arrow;
    Vector3 m_ShowPos;
    Vector3 m_HidePos;
    bool m_IsDonePrepare = false;
    bool m_IsOpenSlideMenu = false;
};
