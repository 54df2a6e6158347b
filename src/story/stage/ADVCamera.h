#pragma once

/// Makes 750 pixels of the stage one unit for the camera on its node: on a taller screen the view grows.
class ADVCamera : public Component {
    COMPONENT(ADVCamera, Component);

public:
    static constexpr float DEFAULT_ASPECT = 0.5622189f;
    static constexpr float DEFAULT_ORTHOGRAPHSIZE = 0.5f;

    void Fix();

private:
    /// Every frame, since a window can be resized.
    void Update() override { Fix(); }
    void OnStart() override { Fix(); }
};
