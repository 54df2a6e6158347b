#pragma once

#include "platform/scene/Component.h"

/// Gives the text on its node one of the interface's fixed colours, and its outline the opposite one.
class FixFontText : public Component {
    COMPONENT(FixFontText, Component);

public:
    enum class eColorType { None, Black, White, Warning, Blue };

    void Apply();
    bool GetEnableChangeOutlineColor() const { return m_EnableChangeOutlineColor; }
    void SetEnableChangeOutlineColor(bool flg) { m_EnableChangeOutlineColor = flg; }

private:
    void OnCreate() override { Apply(); }
    void SetColors(const Color& textColor, std::optional<Color> outlineColor = {});

    Color m_BlackColor = Color::FromBytes(110, 65, 53);
    Color m_WhiteColor = Color::FromBytes(255, 255, 255);
    Color m_WarningColor = Color::FromBytes(255, 12, 12);
    Color m_BlueColor = Color::FromBytes(55, 149, 250);
    eColorType m_TextColorType = eColorType::Black;
    bool m_EnableChangeOutlineColor = true;
};
