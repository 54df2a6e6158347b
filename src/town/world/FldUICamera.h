#pragma once

// The FldUICamera family: FldUICamera, which places world and screen points on the field's interface canvas, and
// FldMessageUtil, the texts of the field's small message keys.

class Camera;

/// The field's interface canvas is 1334 units wide, and as high as the screen's shape makes it.
class FldUICamera : public Component {
    COMPONENT(FldUICamera, Component);

public:
    static constexpr float WD_KEY = 1334.0f;
    static constexpr float HI_KEY = 750.0f;

    /// The canvas height for the screen as it is.
    static float CanvasHeight();
    static Handle<Camera> CreateUICamera();
    static Vector3 CalcCanvasPos(const Camera& camera, Vector3 worldPosition);
    static Vector3 CalcScreenCanvasPos(Vector2 screenPosition);
};

class FldMessageUtil {
public:
    /// Keys 0 to 4: an item, money, stamina, the point currency and friendship.
    static std::string GetMessage(int key);
};
