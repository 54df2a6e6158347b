#pragma once

#include "platform/ui/controls/Control.h"

/// A check box: a click switches it, and its mark is shown while it is on.
class Toggle : public Control, public IPointerClickHandler {
    COMPONENT(Toggle, Control);

public:
    bool IsOn() const { return m_IsOn; }
    /// Raises OnValueChanged if that is a change.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Event<bool>& OnValueChanged() { return m_OnValueChanged; }

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void OnEnable() override;

private:
    bool m_IsOn = false;
    Handle<Node> m_Mark;
    Event<bool> m_OnValueChanged;
};
