#pragma once

#include "gacha/GachaData.h"
#include "ui/framework/UIGroup.h"

class CharaIcon;
class ColorGroup;
class CustomButton;
class TemplateCloner;
class Text;

/// Asks before draw points buy a character: its icon and name, the points before and after, and a warning when the
/// player already has it.
class GachaDrawPointConfirmWindow : public UIGroup {
    COMPONENT(GachaDrawPointConfirmWindow, UIGroup);

public:
    void Setup(const DrawPointReward& chara, int currentPoint, Callback<> onClickOK);
    int SelectCharaID() const { return m_SelectCharaID; }

    void OnClickDecide();
    void OnClickCancel() { Close(); }

private:
    /// The window's height with the warning and without, in pixels.
    int WINDOW_HEIGHT_WARNING = 520;
    int WINDOW_HEIGHT_NOWARNING = 440;
    Handle<Node> m_WindowRect;
    Handle<Text> m_TitleText, m_Message, m_NameText, m_WarningText;
    Handle<ColorGroup> m_CharaIconColorGroup;
    Handle<CharaIcon> m_CharaIcon;
    /// Holds the icon's frame.
    Handle<TemplateCloner> m_CharaIconFrame;
    Handle<Node> m_PossessionObj;
    Handle<Text> m_DecideButtonText, m_CancelButtonText;
    Handle<CustomButton> m_CancelButton, m_DecideButton;
    Callback<> m_OnClickOK;
    int m_SelectCharaID = -1;
};
