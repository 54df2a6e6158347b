#pragma once

class CustomButton;
class ImageNumbers;

/// A number between a minus and a plus button. A held button repeats ever faster, in ever larger steps.
class NumberSelect : public Component {
    COMPONENT(NumberSelect, Component);

public:
    static constexpr float HOLD_START_WAIT = 0.4f;
    /// After one second of holding; it is divided by the time held.
    static constexpr float HOLD_REPEAT_WAIT = 0.075f;

    NumberSelect();

    /// A negative bound is none. The maximum is cut to what three digits show.
    void SetRange(int min, int max);
    int GetCurrentNum() const { return m_CurrentNum; }
    void SetCurrentNum(int value, bool enableCallback);

    /// Whether the owner allows the button.
    bool AddInteractable() const { return m_AddInteractable; }
    void SetAddInteractable(bool flag);
    bool SubInteractable() const { return m_SubInteractable; }
    void SetSubInteractable(bool flag);
    /// Applies the buttons' tints now.
    void UpdateColor();

    Event<>& OnChangeCurrentNum() { return m_OnChangeCurrentNum; }
    /// In place of every other subscriber.
    void SetChangeCurrentNumCallBack(Callback<> callback);

    // Bound to the press and the release of the buttons; a click itself changes nothing.
    void StartHoldAdd();
    void StartHoldSub();
    void EndHoldAdd();
    void EndHoldSub();
    void OnClickAddButton() {}
    void OnClickSubButton() {}

private:
    void OnStart() override;
    void Update() override;

    /// The curve's step after so long a hold.
    int Accel(float holdTime) const;

    Handle<CustomButton> m_AddButton;
    Handle<CustomButton> m_SubButton;
    Handle<ImageNumbers> m_ImageNumbers;
    /// The step by the seconds held.
    Curve m_CurveNumberAccel;

    int m_CurrentNum = 0;
    int m_Min = -1;
    int m_Max = -1;
    bool m_HoldSub = false;
    bool m_HoldAdd = false;
    /// Seconds to the next repeat.
    float m_SubWait = 0;
    float m_AddWait = 0;
    float m_SubHoldTime = 0;
    float m_AddHoldTime = 0;
    bool m_AddInteractable = true;
    bool m_SubInteractable = true;
    Event<> m_OnChangeCurrentNum;
};
