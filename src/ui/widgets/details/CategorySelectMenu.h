#pragma once

class ScrollRect;

/// A column of buttons on the right of the screen, which scrolls when it is too long.
class CategorySelectMenu : public Component {
    COMPONENT(CategorySelectMenu, Component);

public:
    static constexpr Vector2 SIZEDELTA{596, -115};

    /// Takes its place, and scrolls to the top.
    void Init();
    /// 1 is the top, in both.
    void SetVerticalNormalizedPosition(float value);
    float GetVerticalScrollValue() const;

private:
    void OnCreate() override { Init(); }
    void LateUpdate() override;

    Handle<ScrollRect> m_Scroll;
};
