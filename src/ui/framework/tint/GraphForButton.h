#pragma once

#include "platform/scene/Component.h"

class ClipPlayer;
class Graphic;

/// Recolours or hides one part of a button (its base, label, shadow or icon) as the button's state changes.
class GraphForButton : public Component {
    COMPONENT(GraphForButton, Component);

public:
    static constexpr Color BASE_COLOR = Color::FromBytes(255, 255, 255);
    static constexpr Color TEXT_COLOR = Color::FromBytes(110, 65, 53);
    static constexpr Color DISABLE_COLOR = Color::FromBytes(160, 160, 160);
    static constexpr Color DISABLE_TEXT_COLOR = Color::FromBytes(50, 50, 50);
    static constexpr Color TOGGLE_DECIDED_COLOR = Color::FromBytes(255, 155, 185);

    enum class ePreset {
        None,
        CommonButtonBase,
        CommonButtonText,
        CommonButtonShadow,
        Icon,
        ToggleButtonBase,
        ToggleButtonText,
        TabButtonText
    };
    enum class eDecideObjState { Each, DecideOnly, NotDecideOnly };
    enum class eState { Default, Press, Disable };

    /// Takes the graphics below it and their present colours as the default look, and applies the preset.
    void Prepare();
    void ChangeState(eState state);
    /// Whether the button is toggled on.
    void SetDecide(bool flag);
    void ResetState() { ChangeState(m_CurrentState); }

private:
    void OnStart() override;
    void OnDisable() override;
    void ApplyPreset();
    bool PassesDecideFilter() const;
    /// None leaves the graphic's colour alone.
    std::optional<Color> ColorOf(int graphicIndex) const;
    bool IsRendered() const;

    std::vector<Handle<Graphic>> m_Graphics;
    std::vector<Color> m_DefaultColors;
    ePreset m_Preset = ePreset::None;
    bool m_RenderDefault = true;
    bool m_FixDefaultColor = false;
    Color m_FixedDefaultColor = Color::White();
    /// Also covers the decided look.
    bool m_RenderPress = true;
    Color m_PressColor = Color::White();
    bool m_RenderDisable = true;
    Color m_DisableColor = Color::Gray();
    Color m_DecidedColor = Color::White();
    eDecideObjState m_RenderDecideState = eDecideObjState::Each;
    /// Its first clip plays on a press.
    Handle<ClipPlayer> m_PressedAnim;
    bool m_IsDecide = false;
    eState m_CurrentState = eState::Default;
    bool m_IsDonePrepare = false;
};
