#pragma once

/// A label over the town that keeps to a place of the town as the camera zooms: its target stands at the place
/// divided by the camera's size.
class HomeMenuBuildLabel : public Component {
    COMPONENT(HomeMenuBuildLabel, Component);

private:
    void Update() override;

    /// In world units.
    Vector2 m_Position;
    Handle<Node> m_TargetRectTransform;
};
