#pragma once

#include "party/ui/EditTopUI.h"

class CustomButton;

/// One button of the edit top's menu; the layout gives its kind.
class EditTopTransitEditChildSceneButtonController : public Component {
    COMPONENT(EditTopTransitEditChildSceneButtonController, Component);

public:
    void Setup(const Handle<EditTopUI>& parent) { m_Parent = parent; }
    EditTopUI::eButton GetButtonType() const { return m_ButtonType; }
    void SetActive(bool active);
    /// Bound to the button's click.
    void OnClickButton();

private:
    Handle<CustomButton> m_Button;
    EditTopUI::eButton m_ButtonType = EditTopUI::eButton::None;
    Handle<EditTopUI> m_Parent;
};
