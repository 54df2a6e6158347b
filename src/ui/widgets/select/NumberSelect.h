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

    /// A negative bound is none. The maximum is cut to what three digits show.
    void SetRange(int min, int max);
    int GetCurrentNum() const { return m_CurrentNum; }
    void SetCurrentNum(int value, bool enableCallback);

    /// Whether the owner allows the button.
    bool AddInteractable() const { return m_Add.isAllowed; }
    void SetAddInteractable(bool flag) { Allow(m_Add, flag); }
    bool SubInteractable() const { return m_Sub.isAllowed; }
    void SetSubInteractable(bool flag) { Allow(m_Sub, flag); }
    /// Applies the buttons' tints now.
    void UpdateColor();

    Event<>& OnChangeCurrentNum() { return m_OnChangeCurrentNum; }
    /// In place of every other subscriber.
    void SetChangeCurrentNumCallBack(Callback<> callback);

    void StartHoldAdd() { StartHold(m_Add, *m_AddButton); }
    void StartHoldSub() { StartHold(m_Sub, *m_SubButton); }
    void EndHoldAdd() { m_Add.isHeld = false; }
    void EndHoldSub() { m_Sub.isHeld = false; }

private:
    /// The state of one button.
    struct Side {
        int sign = 1;
        bool isAllowed = true;
        bool isHeld = false;
        float wait = 0;
        float holdTime = 0;
    };

    void OnStart() override;
    void Update() override;

    void Allow(Side& side, bool flag);
    void StartHold(Side& side, const CustomButton& button);
    void Repeat(Side& side);
    void Step(const Side& side);

    Handle<CustomButton> m_AddButton;
    Handle<CustomButton> m_SubButton;
    Handle<ImageNumbers> m_ImageNumbers;

    int m_CurrentNum = 0;
    int m_Min = -1;
    int m_Max = -1;
    Side m_Add{.sign = 1};
    Side m_Sub{.sign = -1};
    Event<> m_OnChangeCurrentNum;
};
