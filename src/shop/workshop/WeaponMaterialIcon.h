#pragma once

class AnimUIPlayer;
class ItemIcon;

/// A material's picture that flies from its slot into the weapon and fades out on the way, so that the materials seem
/// to go into it before the result effect plays. Screens stagger several by MOVESPAN each.
class WeaponMaterialIcon : public Component {
    COMPONENT(WeaponMaterialIcon, Component);

public:
    /// Seconds of the flight, and of the fade at its end.
    static constexpr float MOVEDURATION = 0.4f;
    static constexpr float FADEDURATION = 0.2f;

    void Apply(int itemID);
    void SetEnableRender(bool flag);
    /// Back to where the first flight began; nothing before that flight.
    void SetStartPosition();
    void MoveTo(float delay);
    bool IsPlaying() const { return m_IsPlaying; }
    static bool IsAnyPlaying(const std::vector<Handle<WeaponMaterialIcon>>& icons);

    void OnCompleteMove();
    void OnUpdateAlpha(float value);

private:
    Handle<Node> m_EndLocator;
    Handle<ItemIcon> m_ItemIcon;
    /// Played on arrival, on a child of its own.
    Handle<AnimUIPlayer> m_Anim;
    Vector3 m_StartPosition;
    bool m_IsDonePrepare = false;
    bool m_IsPlaying = false;
};
