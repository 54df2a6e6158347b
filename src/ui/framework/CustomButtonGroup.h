#pragma once

#include "platform/scene/Component.h"

/// Hands the input and usable switches to every button on and below its node.
class CustomButtonGroup : public Component {
    COMPONENT(CustomButtonGroup, Component);

public:
    bool IsEnableInput() const { return m_IsEnableInput && m_IsEnableInputParent; }
    void SetIsEnableInput(bool flag);
    /// Takes effect with the next UpdateInput.
    void SetIsEnableInputParent(bool flag) { m_IsEnableInputParent = flag; }
    void UpdateInput();

    bool Interactable() const { return m_IsInteractable; }
    void SetInteractable(bool flag);
    /// Whether any of its buttons has a press pending.
    bool ExistHoldButton() const;

private:
    void OnStart() override;

    bool m_IsEnableInput = true;
    bool m_IsInteractable = true;
    bool m_IsEnableInputParent = true;
};
